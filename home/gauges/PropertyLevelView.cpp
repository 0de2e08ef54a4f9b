/*
 * Displays one need as a set of coloured fills and animates the gauge's size, jump and fade. Level
 * changes arrive through a listener on the bound property and are reduced to a whole percent
 * before any fill is touched. A highlight plays a jump sequence and, when gaze is set up,
 * registers a target provider for as long as it lasts; EndHighlight is the common way out, whether
 * the jump finishes or the gauge is destroyed.
 */
#include "home/gauges/PropertyLevelView.h"

#include <cmath>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/UiTweens.h"
#include "pet/usertarget/UserTargetManager.h"
#include "pet/usertarget/providers/UITargetProvider.h"

namespace UI::Scenes::Quorbeline::Components::PropertyLevel {

void PropertyLevelView::Setup(std::vector<LevelColorIndication> colorIndications, engine::Vector2 fillMinMax,
                              engine::Image* icon) {
    _colorIndications = std::move(colorIndications);
    _progressBarFillMinMax = fillMinMax;
    _iconImage = icon;
}

void PropertyLevelView::SetGaze(std::shared_ptr<Game::UserTarget::UserTargetManager> userTargetManager,
                                engine::Camera* uiCamera, engine::Camera* gameplayCamera) {
    _userTargetManager = std::move(userTargetManager);
    _userTargetProvider.reset();
    // Without a gameplay camera no provider exists, and Highlight then jumps without claiming the
    // gaze.
    if (!gameplayCamera) return;
    _userTargetProvider = std::make_shared<Game::UserTarget::Providers::UITargetProvider>(
        engine::Ref<engine::Camera>(uiCamera), engine::Ref<engine::Camera>(gameplayCamera));
    // Before Awake the rect is still unset, so Awake hands it to the provider again; either order
    // of the two calls works.
    _userTargetProvider->SetTargetUIElement(_rectTransform.Get());
}

void PropertyLevelView::Inject(engine::Injector& in) {
    std::shared_ptr<Game::UserTarget::UserTargetManager> manager;
    // The cameras serve the gaze alone, so without a manager they are not looked up.
    if (!in.TryResolve(manager)) return;
    std::shared_ptr<engine::Camera> ui, gameplay;
    in.TryResolveId(ui, "UICamera");
    in.TryResolveId(gameplay, "GameplayCamera");
    SetGaze(std::move(manager), ui.get(), gameplay.get());
}

void PropertyLevelView::Awake() {
    _rectTransform = GetComponent<engine::RectTransform>();
    _canvasGroup = GetComponent<engine::CanvasGroup>();
    _button = GetComponent<engine::Button>();
    if (_userTargetProvider) _userTargetProvider->SetTargetUIElement(_rectTransform.Get());
}

void PropertyLevelView::OnDestroy() {
    if (_property)
        _property->Level().RemoveOnChangeListener({this, &PropertyLevelView::HandleLevelPropertyChange});
    _sizeTween.Kill();
    // The pet must not keep staring at a gauge that is gone.
    _highlight.Kill();
    // Clears the claim flag too, so the provider is not removed twice if the sequence's finish
    // callback also gets here.
    EndHighlight();
}

void PropertyLevelView::SetIcon(std::shared_ptr<engine::Sprite> icon) {
    if (engine::Image* image = _iconImage.Get()) image->SetSprite(std::move(icon));
}

void PropertyLevelView::SetProperty(std::shared_ptr<Game::Properties::AbstractProperty> property) {
    if (_property || !property) return;
    _property = std::move(property);
    // Draws the current level before listening. The handler ignores both arguments and reads the
    // property itself.
    HandleLevelPropertyChange(_property->Level().Value(), _property->Level().Value());
    _property->Level().AddOnChangeListener({this, &PropertyLevelView::HandleLevelPropertyChange});
}

void PropertyLevelView::HandleLevelPropertyChange(float, float) {
    // The needs drain every frame: only a new whole percent moves the fills.
    const int percent = static_cast<int>(std::ceil(_property->Progress() * 100.0f));
    // The initial -1 matches no level from 0 up, so the first call draws even at 0 %.
    if (percent == _prevValue) return;
    _prevValue = percent;
    const float t = static_cast<float>(percent) / 100.0f;
    // With a range of 6 to 100, 43 % gives 0.06 + 0.94 * 0.43 = 0.4642.
    const float fill = std::lerp(_progressBarFillMinMax.x / 100.0f, _progressBarFillMinMax.y / 100.0f, t);
    for (const LevelColorIndication& indication : _colorIndications) {
        engine::Image* image = indication.levelValueImage.Get();
        if (!image) continue;
        // Bounds are not exclusive: with 0, 35 and 65, a level of 43 shows the first two fills
        // together. Hidden ones are tweened as well, so a fill that appears later already has the
        // right amount.
        image->GetGameObject()->SetActive(static_cast<float>(percent) >= indication.lowerBound);
        engine::Tweens::FillAmount(image, fill, kFillDuration);
    }
}

void PropertyLevelView::SetActive(bool isActive) {
    if (_isActive == isActive) return;
    // Drops the unfinished size tween, so the new one starts from the size reached so far.
    _sizeTween.Kill();
    _isActive = isActive;
    _sizeTween = engine::Tweens::SizeDelta(_rectTransform.Get(), isActive ? ACTIVE_SIZE : NOT_ACTIVE_SIZE,
                                           kSizeDuration);
}

void PropertyLevelView::Highlight() {
    if (_isHighlighted) return;
    engine::RectTransform* rect = _rectTransform.Get();
    if (!rect) return;
    _isHighlighted = true;
    // Taken as the resting height. The guard above keeps a second call from reading it in
    // mid-jump, which would shift the gauge for good.
    const float y = rect->GetAnchoredPosition().y;
    _highlight = engine::Tweens::Sequence();
    // Each round takes 0.25 + 0.5 + 0.3 s, so three last 3.15 s.
    for (int i = 0; i < 3; ++i) {
        _highlight.Append(engine::Tweens::AnchorPosY(rect, y + kJumpHeight, 0.25f).SetEase(engine::Ease::OutQuad));
        _highlight.Append(engine::Tweens::AnchorPosY(rect, y, 0.5f).SetEase(engine::Ease::OutBounce));
        _highlight.AppendInterval(0.3f);
    }
    if (_userTargetManager && _userTargetProvider) {
        _userTargetManager->AddProvider(_userTargetProvider);
        // Remembers that the provider was really added, so that EndHighlight removes nothing it
        // did not register.
        _gazeClaimed = true;
    }
    engine::Ref<PropertyLevelView> self(this);
    _highlight.WhenFinished([self] {
        if (PropertyLevelView* view = self.Get()) view->EndHighlight();
    });
}

void PropertyLevelView::EndHighlight() {
    if (_gazeClaimed && _userTargetManager) _userTargetManager->RemoveProvider(_userTargetProvider);
    _gazeClaimed = false;
    _isHighlighted = false;
}

engine::Task<> PropertyLevelView::FadeIn(float duration) {
    // Without a canvas group the task completes at once, with no wait for the duration.
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        group->SetAlpha(0);
        co_await engine::Tweens::Fade(group, 1, duration).AwaitCompletion();
    }
}

engine::Task<> PropertyLevelView::FadeOut(float duration) {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) {
        // Starts from fully opaque whatever the alpha was, so a fade-out during a fade-in jumps to
        // 1 first.
        group->SetAlpha(1);
        co_await engine::Tweens::Fade(group, 0, duration).AwaitCompletion();
    }
}

}  // namespace UI::Scenes::Quorbeline::Components::PropertyLevel
