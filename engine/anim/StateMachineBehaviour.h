#pragma once
// Code attached to a state of an animator (Animator::AddBehaviour, by state name). Each animator update
// calls, per layer: OnStateExit and OnStateEnter as states stop and start playing, in the order that
// happened, then OnStateUpdate for the current state and, during a transition, for the next one. A
// state is playing from the start of the transition into it to the end of the transition out of it, so
// its first update comes in the frame it is entered.
#include "engine/anim/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                              int /*layerIndex*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/,
                               int /*layerIndex*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/, int /*layerIndex*/) {
    }
};

}  // namespace engine
