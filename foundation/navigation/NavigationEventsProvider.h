/*
 * Keeps the listeners in one event object and turns a navigator's call into an event for them.
 * Code that sees only the interface can subscribe but cannot raise the event.
 */
#pragma once
#include <utility>

#include "foundation/navigation/INavigationEventsProvider.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Navigation {

template <class T>
class NavigationEventsProvider final : public INavigationEventsProvider<T> {
public:
    using typename INavigationEventsProvider<T>::ActiveScreenChangeListener;

    void AddOnActiveScreenChangeListener(ActiveScreenChangeListener listener) override {
        _onActiveScreenChange.AddListener(std::move(listener));
    }
    void RemoveOnActiveScreenChangeListener(const ActiveScreenChangeListener& listener) override {
        _onActiveScreenChange.RemoveListener(listener);
    }

    // Listeners run in the order they were added.
    void HandleActiveScreenChange(T* activeScreen) {
        // A null screen is passed on like any other, so a listener must check the event's screen
        // before using it.
        _onActiveScreenChange.Invoke(NavigationEvent<T>{activeScreen});
    }

private:
    Utils::Events::InvokableEvent<NavigationEvent<T>> _onActiveScreenChange;
};

}  // namespace Navigation
