#pragma once
// A per-frame state machine whose states are made by the container at each transition. Bind the concrete
// machine in the container that owns its states: the container ticks it every frame and late-disposes it.
//
// SetState(creator): the creator makes the new state (injection happens before the old state is left), the
// old state gets Exit(), the new one becomes current and gets Enter(), then OnStateChanged fires with the
// state current at that moment. A state may call SetState from its Enter() or Update(): the nested
// transition runs to its end at once and the outer one then finishes. SetState from inside an Exit(), or
// once the machine is disposed, is refused with an error: the container may be gone, and a transition out
// of a state that is being left would recurse.
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/core/Log.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/ITickable.h"
#include "contracts/foundation/utils/events/Event.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "foundation/utils/statemachine/BaseState.h"

namespace Utils::StateMachine {

template <class T>
class BaseStateMachine : public engine::ITickable, public engine::ILateDisposable {
    static_assert(std::is_base_of_v<BaseState, T>, "BaseStateMachine<T>: T must derive from BaseState");

public:
    ~BaseStateMachine() override = default;

    void Tick() override {
        if (!_isRunning || !_currentState) return;
        // Kept alive through its own Update, which may replace it.
        const std::shared_ptr<T> state = _currentState;
        state->Update();
    }

    void LateDispose() override {
        _isRunning = false;
        if (!_currentState) return;
        const std::shared_ptr<T> state = _currentState;
        ExitState(*state);
    }

    const std::shared_ptr<T>& CurrentState() const { return _currentState; }
    bool IsRunning() const { return _isRunning; }

    void SetState(const StateCreator& stateCreator) {
        if (!_isRunning) {
            engine::Log::Error("State machine: a transition after disposal is refused");
            return;
        }
        if (_exiting) {
            engine::Log::Error("State machine: a transition from inside a state's Exit() is refused");
            return;
        }
        if (!stateCreator) throw std::invalid_argument("State machine: SetState without a state creator");
        const std::shared_ptr<engine::Container> container = Container();
        if (!container) {
            engine::Log::Error(
                "State machine: the container that makes the states is gone; transition refused");
            return;
        }
        std::shared_ptr<BaseState> made = stateCreator(*container);
        auto next = std::dynamic_pointer_cast<T>(made);
        if (!next)
            throw std::invalid_argument("State machine: the creator made no state of this machine's kind");

        if (_currentState) {
            const std::shared_ptr<T> previous = _currentState;
            ExitState(*previous);
        }
        _currentState = next;
        next->Enter();
        _onStateChanged.Invoke(_currentState);
    }

    Utils::Events::Event<std::shared_ptr<BaseState>>& OnStateChanged() { return _onStateChanged; }

protected:
    BaseStateMachine() = default;

    // The container that makes the states; null once it is gone.
    virtual std::shared_ptr<engine::Container> Container() = 0;
    // Enters the initial state; each machine calls it from its own initialisation.
    virtual void SetDefault() = 0;

private:
    void ExitState(T& state) {
        _exiting = true;
        try {
            state.Exit();
        } catch (...) {
            _exiting = false;
            throw;
        }
        _exiting = false;
    }

    std::shared_ptr<T> _currentState;
    Utils::Events::InvokableEvent<std::shared_ptr<BaseState>> _onStateChanged;
    bool _isRunning = true;
    bool _exiting = false;
};

}  // namespace Utils::StateMachine
