#pragma once
#include "engine/core/Vector3.h"
#include "ui/kit/animations/BaseComponentAnimation.h"

namespace UI::Kit::Animations {

// Slides the object in from an offset to where it was made.
class ComponentOffsetAnimation final : public BaseComponentAnimation {
public:
    engine::Vector3 fromOffset;

    void Awake() override;

protected:
    void OnAnimationSetup() override;
    engine::TweenHandle GetTween() override;

private:
    engine::Vector3 _initialLocalPos;
};

}  // namespace UI::Kit::Animations
