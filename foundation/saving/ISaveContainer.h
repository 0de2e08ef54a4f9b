#pragma once

namespace Services::Saving {

// One save package: the owner keeps the container and changes its item in place; whatever the item holds
// at the next focus loss is saved.
template <class T>
class ISaveContainer {
public:
    virtual ~ISaveContainer() = default;
    virtual T& GetItem() = 0;
    virtual const T& GetItem() const = 0;
    virtual void SetItem(T item) = 0;
};

}  // namespace Services::Saving
