#pragma once
// The subscriber side of an event: listeners can be added and removed, not fired. Event<> takes
// parameterless listeners, Event<T> listeners of one argument. A holder keeps the InvokableEvent in a
// private _on... member and hands out this side as On...(), so only the holder fires it:
//   Utils::Events::InvokableEvent<int> _onScoreChange;
//   Utils::Events::Event<int>& OnScoreChange() { return _onScoreChange; }
// An event does not watch its receivers' lifetime: a receiver removes its listeners in its teardown step.
// Main thread only.
#include <type_traits>
#include <utility>

#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/foundation/utils/events/ListenerList.h"

namespace Utils::Events {

namespace detail {
template <class T>
struct EventTraits {
    using ListenerType = Listener<T>;
    using List = ListenerList<T>;
};
template <>
struct EventTraits<void> {
    using ListenerType = Listener<>;
    using List = ListenerList<>;
};
}  // namespace detail

template <class T = void>
class Event {
public:
    using ListenerType = typename detail::EventTraits<T>::ListenerType;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    void AddListener(ListenerType listener) { listeners.Add(std::move(listener)); }
    void RemoveListener(const ListenerType& listener) { listeners.Remove(listener); }

protected:
    ~Event() = default;

    typename detail::EventTraits<T>::List listeners;
};

}  // namespace Utils::Events
