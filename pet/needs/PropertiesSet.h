#pragma once
// The pet's needs in a fixed order, one object per class. Lookups match the exact class: asking for a base
// class finds nothing.
#include <memory>
#include <string>
#include <vector>

#include "engine/di/TypeId.h"
#include "pet/needs/AbstractProperty.h"

namespace Game::Properties {

class PropertiesSet {
public:
    using List = std::vector<std::shared_ptr<AbstractProperty>>;

    PropertiesSet() = default;

    // Returns the set, so adds chain.
    PropertiesSet& Add(std::shared_ptr<AbstractProperty> property);
    bool Remove(const std::shared_ptr<AbstractProperty>& property);

    int Count() const { return static_cast<int>(_list.size()); }
    // Throws std::out_of_range outside [0, Count).
    const std::shared_ptr<AbstractProperty>& operator[](int index) const;
    List::const_iterator begin() const { return _list.begin(); }
    List::const_iterator end() const { return _list.end(); }

    // The first element of exactly that class, or null.
    std::shared_ptr<AbstractProperty> Get(engine::TypeId propertyClass) const;
    template <class T>
    std::shared_ptr<T> Get() const {
        return std::static_pointer_cast<T>(Get(engine::TypeIdOf<T>()));
    }

    // What is stored: the elements in order without the combined ones, which are derived from the rest.
    List GetSerializable() const;
    // Every element's text, each followed by "\n".
    std::string ToString() const;

private:
    List _list;
};

}  // namespace Game::Properties
