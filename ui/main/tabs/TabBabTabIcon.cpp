/*
 * Moves and resizes the icon's rectangle between an inactive and an active pose, given by
 * Configure or the header's defaults. Awake finds the image and rectangle, and SetActive then
 * jumps or tweens to the pose for the new state. Without a rectangle SetActive records the state
 * and moves nothing.
 */
#include "ui/main/tabs/TabBabTabIcon.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

void TabBabTabIcon::Configure(engine::Vector2 inactivePos, engine::Vector2 activePos,
                              engine::Vector2 inactiveSize, engine::Vector2 activeSize) {
    _inactivePos = inactivePos;
    _activePos = activePos;
    _inactiveSize = inactiveSize;
    _activeSize = activeSize;
}

void TabBabTabIcon::Awake() {
    _icon = GetComponent<engine::Image>();
    _rect = engine::RectTransform::Ensure(GetGameObject());
}

void TabBabTabIcon::SetActive(bool isActive, bool isAnimated, float duration) {
    if (_isActive == isActive) return;
    _isActive = isActive;
    engine::RectTransform* rect = _rect.Get();
    if (!rect) return;
    // A quick change back would otherwise leave the old tweens pulling the same rectangle the
    // other way.
    engine::Tweens::Kill(rect);
    const engine::Vector2 position = isActive ? _activePos : _inactivePos;
    const engine::Vector2 size = isActive ? _activeSize : _inactiveSize;
    if (isAnimated) {
        // OutBack overshoots before settling, so the icon briefly passes its target height.
        engine::Tweens::AnchorPos(rect, position, duration).SetEase(engine::Ease::OutBack);
        engine::Tweens::SizeDelta(rect, size, duration).SetEase(engine::Ease::OutBack);
    } else {
        rect->SetAnchoredPosition(position);
        rect->SetSizeDelta(size);
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
