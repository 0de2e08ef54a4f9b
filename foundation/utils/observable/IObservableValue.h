#pragma once
// The read side of an observable value. Owners hand this out so that only they can set the value.
#include "contracts/foundation/utils/events/Listener.h"

namespace Utils::Observable {

// Called with (newValue, oldValue).
template <class T>
using ValueChangeListener = Utils::Events::Listener<T, T>;

template <class T>
class IObservableValue {
public:
    virtual ~IObservableValue() = default;
    // Reading never notifies.
    virtual const T& Value() const = 0;
    virtual void AddOnChangeListener(ValueChangeListener<T> listener) = 0;
    virtual void RemoveOnChangeListener(const ValueChangeListener<T>& listener) = 0;
};

}  // namespace Utils::Observable
