#pragma once
// A value that tells its listeners (new, old) when Set changes it. Listeners run inside Set, in the order
// they were added; one that sets the value again runs a nested notification first, and the outer one then
// goes on with its own pair. Adding and removing listeners is safe from any thread; Set and Value are for
// the main thread.
#include <cmath>
#include <type_traits>
#include <utility>

#include "contracts/foundation/utils/events/ListenerList.h"
#include "foundation/utils/observable/ISettableObservableValue.h"

namespace Utils::Observable {

template <class T>
class ObservableValue : public ISettableObservableValue<T> {
public:
    // Stores the value without notifying anybody.
    explicit ObservableValue(T initialValue = T{}) : _value(std::move(initialValue)) {}

    // The value is stored also when it equals the old one; only a change notifies. For floating-point
    // values +0 equals -0 and a NaN equals a NaN, so a NaN set over a NaN is no change.
    void Set(T newValue) override {
        T oldValue = std::move(_value);
        _value = std::move(newValue);
        if (OnValueChange.IsEmpty()) return;
        if (AreEqual(oldValue, _value)) return;
        const T storedValue = _value;
        OnValueChange.Invoke(storedValue, oldValue);
    }

    const T& Value() const override { return _value; }

    // The same listener added twice is called twice.
    void AddOnChangeListener(ValueChangeListener<T> listener) override {
        OnValueChange.Add(std::move(listener));
    }
    // Removes the last-added registration equal to the listener.
    void RemoveOnChangeListener(const ValueChangeListener<T>& listener) override {
        OnValueChange.Remove(listener);
    }

private:
    static bool AreEqual(const T& a, const T& b) {
        if constexpr (std::is_floating_point_v<T>)
            return a == b || (std::isnan(a) && std::isnan(b));
        else
            return a == b;
    }

    Utils::Events::ListenerList<T, T> OnValueChange;
    T _value;
};

}  // namespace Utils::Observable
