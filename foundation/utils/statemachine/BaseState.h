#pragma once
// A state of a frame-driven state machine. Each transition makes a fresh state through the container, so a
// state's fields start anew on every entry and its dependencies are injected like any other object's.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/di/Container.h"

namespace Utils::StateMachine {

class BaseState;

// Makes the state to enter; it is called with the machine's container before the old state is left.
using StateCreator = std::function<std::shared_ptr<BaseState>(engine::Container&)>;

class BaseState {
public:
    virtual ~BaseState() = default;

    virtual void Enter() {}
    virtual void Update() {}
    virtual void Exit() {}

    // The creator that makes a T through the container, one per T, made on first use and then shared.
    template <class T>
    static const StateCreator& GetStateCreator() {
        static_assert(std::is_base_of_v<BaseState, T>, "GetStateCreator<T>(): T must derive from BaseState");
        static const StateCreator creator = [](engine::Container& container) -> std::shared_ptr<BaseState> {
            return container.Instantiate<T>();
        };
        return creator;
    }

protected:
    BaseState() = default;
};

}  // namespace Utils::StateMachine
