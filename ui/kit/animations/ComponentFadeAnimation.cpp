/*
 * Fades a canvas group that Awake looks up before OnEnable starts Play, so that both the setup and
 * the tween have it to work on.
 */
#include "ui/kit/animations/ComponentFadeAnimation.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"

namespace UI::Kit::Animations {

void ComponentFadeAnimation::Awake() {
    // A group already on the object is reused, keeping its other settings.
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    _canvasGroup = group ? group : GetGameObject()->AddComponent<engine::CanvasGroup>();
}

void ComponentFadeAnimation::OnAnimationSetup() {
    if (engine::CanvasGroup* group = _canvasGroup.Get()) group->SetAlpha(fromAlpha);
}

engine::TweenHandle ComponentFadeAnimation::GetTween() {
    return engine::Tweens::Fade(_canvasGroup.Get(), toAlpha, duration).SetEase(ease);
}

}  // namespace UI::Kit::Animations
