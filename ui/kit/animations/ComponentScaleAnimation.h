#pragma once
#include "ui/kit/animations/BaseComponentAnimation.h"

namespace UI::Kit::Animations {

// Grows the object from one uniform scale to another.
class ComponentScaleAnimation final : public BaseComponentAnimation {
public:
    float fromScale = 0;
    float toScale = 1;

protected:
    void OnAnimationSetup() override;
    engine::TweenHandle GetTween() override;
};

}  // namespace UI::Kit::Animations
