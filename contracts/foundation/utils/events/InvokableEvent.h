#pragma once
// The owner side of an event: an Event that can also be fired. Listeners run in the order they were
// added, each with the same argument; one that throws ends the invocation and the failure reaches the caller.
#include <utility>

#include "contracts/foundation/utils/events/Event.h"

namespace Utils::Events {

template <class T = void>
class InvokableEvent final : public Event<T> {
public:
    void Invoke(T param) const { this->listeners.Invoke(param); }
};

template <>
class InvokableEvent<void> final : public Event<void> {
public:
    void Invoke() const { listeners.Invoke(); }
};

}  // namespace Utils::Events
