#pragma once
#include <memory>

#include "engine/async/Task.h"
#include "pet/statemachine/AbstractState.h"

namespace Game::Quorbeline::StateMachine::States {

// Awake and free; the idle pose follows the needs (NewAnimationsManager).
class IdleState final : public AbstractInitialState {
public:
    using AbstractInitialState::AbstractInitialState;

    void Initialize() override;
    void Enter() override;
    std::shared_ptr<AbstractState> HandleInput(const Inputs::AbstractStateMachineInput* input) override;

private:
    engine::Task<> StartNextFrame();
};

}  // namespace Game::Quorbeline::StateMachine::States
