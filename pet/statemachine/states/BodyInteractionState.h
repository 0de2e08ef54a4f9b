#pragma once
#include <memory>

#include "pet/statemachine/AbstractState.h"

namespace Game::Quorbeline::StateMachine::States {

// Touches on the body: counted, and half a second after the last one ends the pet goes back to idle.
// Reset and sleep wait for that too.
class BodyInteractionState final : public AbstractState {
public:
    using AbstractState::AbstractState;

    void Enter() override;
    void Update() override;
    std::shared_ptr<AbstractState> HandleInput(const Inputs::AbstractStateMachineInput* input) override;

    int InteractionsCount() const { return _interactionsCount; }

private:
    void HandleInteraction();
    void HandleResetInput();

    int _interactionsCount = 0;
    bool _isStartDelay = false;
    float _timeDelay = 0.5f;
    float _currentTime = 0;
};

}  // namespace Game::Quorbeline::StateMachine::States
