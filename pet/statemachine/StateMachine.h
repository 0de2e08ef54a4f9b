#pragma once
// The pet's behaviour: one current state, replaced on inputs or by the state itself. Only the pet
// instance's tick updates the states, so each gets one Update per frame.
#include <memory>

#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "pet/statemachine/AbstractState.h"
#include "pet/statemachine/QuorbelineStateChangeData.h"
#include "pet/statemachine/inputs/AbstractStateMachineInput.h"

namespace Game::Quorbeline::StateMachine {

class StateMachine final : public std::enable_shared_from_this<StateMachine> {
public:
    explicit StateMachine(QuorbelineInstance& instance);

    QuorbelineInstance& Instance() const { return *_instance; }
    const std::shared_ptr<AbstractState>& CurrentState() const { return _state; }
    bool IsRunning() const { return _isRunning; }
    Utils::Events::Event<QuorbelineStateChangeData>& OnStateChange() { return _onStateChange; }

    void Start(const std::shared_ptr<AbstractInitialState>& initialState);
    void SetNewState(const std::shared_ptr<AbstractState>& newState);
    // Asks the current state; works whether or not the machine runs.
    void ProcessInput(const Inputs::AbstractStateMachineInput* input);
    void ProcessInput(const Inputs::AbstractStateMachineInput& input) { ProcessInput(&input); }
    void Stop() { _isRunning = false; }
    void Tick();

private:
    QuorbelineInstance* _instance;  // owns this machine
    std::shared_ptr<AbstractState> _state;
    bool _isRunning = false;
    Utils::Events::InvokableEvent<QuorbelineStateChangeData> _onStateChange;
};

}  // namespace Game::Quorbeline::StateMachine
