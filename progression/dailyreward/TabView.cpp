/*
 * Draws a tab's selected and unselected looks and turns button clicks into a press event that
 * carries the tab itself. Select and Unselect both go through Apply, which sets colour, width and
 * label opacity either at once or by tweens. Whoever listens to the event decides which tab is
 * selected; a click alone changes nothing here.
 */
#include "progression/dailyreward/TabView.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"

namespace Game::Services::DailyReward {

void TabView::Start() {
    if (engine::Button* button = _button.Get())
        _clickListener = button->OnClick().Add([this] {
            // Checked at click time, so the content may be assigned after Start.
            if (ContentRectTransform.Get()) _onPress.Invoke(this);
        });
}

void TabView::OnDestroy() {
    if (engine::Button* button = _button.Get(); button && _clickListener) button->OnClick().Remove(_clickListener);
    // The tweens act on the image, its rect and the label, so they are stopped together with the
    // tab.
    _color.Kill();
    _width.Kill();
    _alpha.Kill();
}

void TabView::Select(bool animated) { Apply(_activeColor, _activeWidth, 1, animated); }
void TabView::Unselect(bool animated) { Apply(_inactiveColor, _inactiveWidth, 0, animated); }

void TabView::Apply(engine::Color color, float width, float labelAlpha, bool animated) {
    // Stops a running change first, also for an instant one; otherwise an older tween would go on
    // overwriting the new values.
    _color.Kill();
    _width.Kill();
    _alpha.Kill();
    engine::Image* image = _tabImage.Get();
    engine::Text* label = _label.Get();
    engine::RectTransform* rect = image ? image->GetRectTransform() : nullptr;
    if (!animated) {
        if (image) image->SetColor(color);
        // Only the width changes; the height delta is read back, which keeps a face that stretches
        // with its parent intact.
        if (rect) rect->SetSizeDelta({width, rect->GetSizeDelta().y});
        if (label) {
            engine::Color c = label->GetColor();
            // Replaces the opacity alone, so the label keeps its text colour.
            c.a = labelAlpha;
            label->SetColor(c);
        }
        return;
    }
    if (image) _color = engine::Tweens::GraphicColor(image, color, ANIMATION_SECONDS);
    if (rect)
        _width = engine::Tweens::SizeDelta(rect, {width, rect->GetSizeDelta().y}, ANIMATION_SECONDS);
    if (label) _alpha = engine::Tweens::Fade(label, labelAlpha, ANIMATION_SECONDS);
}

}  // namespace Game::Services::DailyReward
