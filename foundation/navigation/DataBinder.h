/*
 * An update reads the getter once and compares that value with the previous read, not with the
 * value last shown.
 */
#pragma once
// Copies a model value into a view: once at construction, then whenever the comparator of (previous,
// current) says the view is stale.
#include <functional>
#include <stdexcept>
#include <utility>

#include "foundation/navigation/IDataBinder.h"

namespace Navigation {

template <class T>
class DataBinder final : public IDataBinder {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;
    using Comparator = std::function<bool(const T& previous, const T& current)>;

    // _prevValue is declared before the functions, so its initialiser checks all three and calls
    // the getter while the parameters are intact. Declared after them, it would use functions
    // already moved from.
    DataBinder(Getter getter, Setter setter, Comparator comparator)
        : _prevValue(Checked(getter, setter, comparator)()),
          _getter(std::move(getter)),
          _setter(std::move(setter)),
          _comparator(std::move(comparator)) {
        _setter(_prevValue);
    }

    void UpdateBindingData() override {
        T current = _getter();
        if (_comparator(_prevValue, current)) _setter(current);
        _prevValue = std::move(current);
    }

private:
    // Returns the getter so that the check and the first read fit into one member initialiser.
    static const Getter& Checked(const Getter& getter, const Setter& setter, const Comparator& comparator) {
        if (!getter || !setter || !comparator)
            throw std::invalid_argument("DataBinder needs a getter, a setter and a comparator");
        return getter;
    }

    T _prevValue;
    Getter _getter;
    Setter _setter;
    Comparator _comparator;
};

}  // namespace Navigation
