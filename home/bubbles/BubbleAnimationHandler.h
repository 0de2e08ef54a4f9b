#pragma once
// The bubble's pop: fade in, swell to just over its size, then breathe; and its shrink away.
#include "engine/async/Task.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/tween/SequenceHandle.h"

namespace engine {
class CanvasGroup;
}

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles {

class BubbleAnimationHandler final : public engine::Component {
public:
    static constexpr float kAppearScale = 1.05f;
    static constexpr float kIdleScale = 0.95f;
    static constexpr float kIdleDuration = 0.55f;
    static constexpr int kIdleLoops = 100;

    void Configure(float appearDuration, float disappearDuration, engine::CanvasGroup* animatedBubbleBase);

    // Ends when the pop finishes or is cut short; the idle breathing then goes on by itself.
    engine::Task<> AnimateShow();
    engine::Task<> AnimateHide();
    void OnDestroy() override;

    bool IsIdling() const { return _isIdling; }

private:
    void Kill();

    float _appearDuration = 0.3f;
    float _disappearDuration = 0.2f;
    engine::Ref<engine::CanvasGroup> _animatedBubbleBase;
    engine::SequenceHandle _currentSequence;
    bool _isIdling = false;
};

}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles
