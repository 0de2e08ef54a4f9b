#pragma once
#include "pet/statemachine/AbstractState.h"

namespace Game::Quorbeline::StateMachine::States {

// The pet listens while the player records; lasts until an input moves it on.
class ListeningState final : public AbstractState {
public:
    using AbstractState::AbstractState;

    void Enter() override;
    void Exit() override;
    std::shared_ptr<AbstractState> HandleInput(const Inputs::AbstractStateMachineInput* input) override;
};

}  // namespace Game::Quorbeline::StateMachine::States
