#pragma once

namespace Game::Quorbeline::StateMachine::Inputs {

// What the pet is asked to do; a fresh object per send, recognised by its class.
class AbstractStateMachineInput {
public:
    virtual ~AbstractStateMachineInput() = default;
};

}  // namespace Game::Quorbeline::StateMachine::Inputs
