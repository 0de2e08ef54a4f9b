/*
 * Sets one scale on all three axes and tweens to toScale, which is an absolute value: the scale
 * the object had before Play is not kept.
 */
#include "ui/kit/animations/ComponentScaleAnimation.h"

#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"

namespace UI::Kit::Animations {

void ComponentScaleAnimation::OnAnimationSetup() {
    GetTransform()->SetLocalScale(engine::Vector3(fromScale, fromScale, fromScale));
}

engine::TweenHandle ComponentScaleAnimation::GetTween() {
    return engine::Tweens::Scale(GetTransform(), toScale, duration).SetEase(ease);
}

}  // namespace UI::Kit::Animations
