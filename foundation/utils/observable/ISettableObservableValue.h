/*
 * Adds Set to the read side, for code allowed to change the value.
 */
#pragma once
#include "foundation/utils/observable/IObservableValue.h"

namespace Utils::Observable {

template <class T>
class ISettableObservableValue : public IObservableValue<T> {
public:
    virtual void Set(T newValue) = 0;
};

}  // namespace Utils::Observable
