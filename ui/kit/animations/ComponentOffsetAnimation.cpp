/*
 * Takes the resting position once, in Awake, so that a replay cut short can't shift where later
 * slides end.
 */
#include "ui/kit/animations/ComponentOffsetAnimation.h"

#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Kit::Animations {

void ComponentOffsetAnimation::Awake() {
    _initialLocalPos = GetTransform()->GetLocalPosition();
}

void ComponentOffsetAnimation::OnAnimationSetup() {
    // A rest at y 20 with an offset of -100 starts at -80.
    GetTransform()->SetLocalPosition(_initialLocalPos + fromOffset);
}

engine::TweenHandle ComponentOffsetAnimation::GetTween() {
    return engine::Tweens::LocalMove(GetTransform(), _initialLocalPos, duration).SetEase(ease);
}

}  // namespace UI::Kit::Animations
