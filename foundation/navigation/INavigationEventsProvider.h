/*
 * The subscribing side of a navigator's active-screen changes: listeners are added and removed
 * here, while raising the event is left to the implementing class.
 */
#pragma once
#include "foundation/navigation/NavigationEvent.h"
#include "contracts/foundation/utils/events/Listener.h"

namespace Navigation {

template <class T>
class INavigationEventsProvider {
public:
    using ActiveScreenChangeListener = Utils::Events::Listener<NavigationEvent<T>>;

    virtual ~INavigationEventsProvider() = default;
    virtual void AddOnActiveScreenChangeListener(ActiveScreenChangeListener listener) = 0;
    virtual void RemoveOnActiveScreenChangeListener(const ActiveScreenChangeListener& listener) = 0;
};

}  // namespace Navigation
