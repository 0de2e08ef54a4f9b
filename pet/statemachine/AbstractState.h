#pragma once
// A state of the pet's behaviour. States are made afresh at every transition and decide by themselves
// which input leads where; asynchronous entry steps keep their state alive by shared ownership.
#include <memory>

#include "pet/statemachine/inputs/AbstractStateMachineInput.h"

namespace Game::Quorbeline {
class QuorbelineInstance;
}
namespace Game::Quorbeline::View {
class QuorbelineView;
}

namespace Game::Quorbeline::StateMachine {

class StateMachine;

class AbstractState : public std::enable_shared_from_this<AbstractState> {
public:
    explicit AbstractState(const std::shared_ptr<StateMachine>& stateMachine);
    virtual ~AbstractState() = default;
    AbstractState(const AbstractState&) = delete;
    AbstractState& operator=(const AbstractState&) = delete;

    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}
    // The next state, or nullptr to stay. The base rule: reset leads to idle, sleep to sleep.
    virtual std::shared_ptr<AbstractState> HandleInput(const Inputs::AbstractStateMachineInput* input);

protected:
    // Null once the machine is gone (its scene unloaded while a step was waiting).
    std::shared_ptr<StateMachine> Machine() const { return stateMachine.lock(); }
    // The pet's view while machine, instance and view all exist.
    View::QuorbelineView* GetView() const;
    // Whether this state is still the machine's current one.
    bool IsCurrent() const;
    // Replaces this state, if it is still current, by a new idle state.
    void ReturnToIdle();

    std::weak_ptr<StateMachine> stateMachine;
};

// A state the machine may start in; Initialize runs once, before its Enter.
class AbstractInitialState : public AbstractState {
public:
    using AbstractState::AbstractState;
    virtual void Initialize() = 0;
};

}  // namespace Game::Quorbeline::StateMachine
