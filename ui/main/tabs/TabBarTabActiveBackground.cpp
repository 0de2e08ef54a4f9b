/*
 * Shows or hides the plate behind a tab by scaling and fading it, or by setting the end values at
 * once when not animated. The object is switched on before it appears and switched off only after
 * it has faded. One sequence is kept in _tween, and each change of state kills it before going on.
 */
#include "ui/main/tabs/TabBarTabActiveBackground.h"

#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTweens.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs {

void TabBarTabActiveBackground::Awake() { TakeParts(); }

// Activating the object below may bring on Awake and a second call; parts already found are kept.
void TabBarTabActiveBackground::TakeParts() {
    if (!_rect.Get()) _rect = engine::RectTransform::Ensure(GetGameObject());
    if (!_canvasGroup.Get()) {
        engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
        _canvasGroup = group ? group : GetGameObject()->AddComponent<engine::CanvasGroup>();
    }
}

void TabBarTabActiveBackground::SetActive(bool isActive, bool isAnimated, float duration) {
    if (_isActive == isActive) return;
    _isActive = isActive;
    // The plate starts switched off, so the selection may come before its Awake.
    TakeParts();
    // The callback of an old fade-out could otherwise switch off a plate that has just been chosen
    // again.
    if (_tween.IsActive()) _tween.Kill();
    const float alpha = isActive ? 1.0f : 0.0f;
    const float scale = isActive ? _activeScale : _inactiveScale;
    // Showing runs from scale 0.01 and alpha 0 to 1 and 1, hiding the reverse, even when it
    // interrupts a change halfway.
    const float startAlpha = 1.0f - alpha;
    const float startScale = isActive ? _inactiveScale : _activeScale;
    engine::GameObject* object = GetGameObject();
    engine::Transform* transform = GetTransform();
    engine::CanvasGroup* group = _canvasGroup.Get();
    if (isActive) object->SetActive(true);
    if (isAnimated) {
        transform->SetLocalScale(engine::Vector3(startScale, startScale, startScale));
        group->SetAlpha(startAlpha);
        engine::Ref<engine::GameObject> self(object);
        _tween = engine::Tweens::Sequence();
        _tween.Append(engine::Tweens::Scale(transform, scale, duration).SetEase(engine::Ease::OutBack))
            .Join(engine::Tweens::Fade(group, alpha, duration).SetEase(engine::Ease::OutBack))
            .AppendCallback([self, isActive] {
                if (!isActive && self) self->SetActive(false);
            });
    } else {
        transform->SetLocalScale(engine::Vector3(scale, scale, scale));
        group->SetAlpha(alpha);
        if (!isActive) object->SetActive(false);
    }
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs
