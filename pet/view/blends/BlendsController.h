#pragma once
// The face blends as animator floats. It writes floats only: the animator's face layers turn them into
// blend-shape weights, so nothing else fights over the weights it animates.
#include <unordered_map>

#include "engine/anim/Animator.h"
#include "engine/async/Task.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "pet/view/blends/BlendType.h"

namespace Game::Quorbeline::View::Blends {

class BlendsController {
public:
    explicit BlendsController(engine::Ref<engine::Animator> animator);

    void SetBlendWeight(BlendType type, float value);
    float GetBlendWeight(BlendType type) const;
    // Moves the float to toValue over duration seconds of game time, through the curve when given. A
    // cancellation seen between frames leaves the last value and completes; one during the wait ends the
    // task as cancelled. A duration of 0 or less sets the value at once.
    engine::Task<> AnimateBlendWeight(BlendType type, float toValue, float duration,
                                      const engine::AnimationCurve* withCurve = nullptr,
                                      engine::CancellationToken cancellationToken = {});

private:
    std::unordered_map<BlendType, int> _animatorPropertiesIds;
    engine::Ref<engine::Animator> _animator;
};

}  // namespace Game::Quorbeline::View::Blends
