#pragma once
#include "pet/statemachine/inputs/AbstractStateMachineInput.h"

namespace Game::Quorbeline::StateMachine::Inputs {

class EatInput final : public AbstractStateMachineInput {
public:
    explicit EatInput(float duration) : duration(duration) {}

    float duration;  // seconds of real time the pet eats
};

}  // namespace Game::Quorbeline::StateMachine::Inputs
