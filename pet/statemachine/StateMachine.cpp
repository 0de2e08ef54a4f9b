/*
 * Passes inputs and ticks to the one current state and replaces it through SetNewState, which
 * leaves the old state before it enters the new one.
 */
#include "pet/statemachine/StateMachine.h"

#include <utility>

namespace Game::Quorbeline::StateMachine {

StateMachine::StateMachine(QuorbelineInstance& instance) : _instance(&instance) {}

void StateMachine::Start(const std::shared_ptr<AbstractInitialState>& initialState) {
    initialState->Initialize();
    SetNewState(initialState);
    _isRunning = true;
}

void StateMachine::SetNewState(const std::shared_ptr<AbstractState>& newState) {
    std::shared_ptr<AbstractState> last = _state;
    if (last) last->Exit();
    _state = newState;
    if (_state) _state->Enter();
    // Listeners are told after Enter, so a change made inside Enter is announced before the one
    // that led to it.
    _onStateChange.Invoke(QuorbelineStateChangeData{newState, std::move(last)});
}

void StateMachine::ProcessInput(const Inputs::AbstractStateMachineInput* input) {
    if (!_state) return;
    // The current state may be replaced while it answers; keep it alive until then.
    const std::shared_ptr<AbstractState> current = _state;
    if (auto next = current->HandleInput(input)) SetNewState(next);
}

void StateMachine::Tick() {
    if (!_isRunning || !_state) return;
    // Update may replace the state; this copy keeps it alive until the call returns.
    const std::shared_ptr<AbstractState> current = _state;
    current->Update();
}

}  // namespace Game::Quorbeline::StateMachine
