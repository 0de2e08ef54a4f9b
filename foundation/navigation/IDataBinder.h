/*
 * Lets a screen keep bindings of different value types in one list.
 */
#pragma once

namespace Navigation {

class IDataBinder {
public:
    virtual ~IDataBinder() = default;
    virtual void UpdateBindingData() = 0;
};

}  // namespace Navigation
