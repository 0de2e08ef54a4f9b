/*
 * Sleeping counterpart of IdleState, which shares its base class, so a pet can start out asleep as
 * well as fall asleep later.
 */
#pragma once
#include <memory>

#include "engine/async/Task.h"
#include "pet/statemachine/AbstractState.h"

namespace Game::Quorbeline::StateMachine::States {

class SleepState final : public AbstractInitialState {
public:
    using AbstractInitialState::AbstractInitialState;

    void Initialize() override;
    void Enter() override;
    void Exit() override;
    std::shared_ptr<AbstractState> HandleInput(const Inputs::AbstractStateMachineInput* input) override;

private:
    // Started by Initialize, which does not wait for it to finish.
    engine::Task<> StartNextFrame();
};

}  // namespace Game::Quorbeline::StateMachine::States
