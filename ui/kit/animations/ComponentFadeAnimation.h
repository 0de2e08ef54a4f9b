/*
 * Puts a pair of alpha values on top of the base entrance; they are read at each Play, so changes
 * show from the next enable.
 */
#pragma once
#include "engine/core/Object.h"
#include "ui/kit/animations/BaseComponentAnimation.h"

namespace engine {
class CanvasGroup;
}

namespace UI::Kit::Animations {

// Fades the object's canvas group in.
class ComponentFadeAnimation final : public BaseComponentAnimation {
public:
    float fromAlpha = 0;
    float toAlpha = 1;

    void Awake() override;

protected:
    void OnAnimationSetup() override;
    engine::TweenHandle GetTween() override;

private:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
};

}  // namespace UI::Kit::Animations
