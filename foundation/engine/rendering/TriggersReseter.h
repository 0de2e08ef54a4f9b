#pragma once
#include "engine/anim/StateMachineBehaviour.h"

namespace Services::Rendering {

// On a state whose triggers must not carry over: while the state plays, every trigger set is cleared in
// the state's update, so none can fire a transition out of a later state.
class TriggersReseter final : public engine::StateMachineBehaviour {
public:
    void OnStateUpdate(engine::Animator& animator, const engine::AnimatorStateInfo& state, int layerIndex) override;
};

}  // namespace Services::Rendering
