/*
 * Keeps the needs in a plain vector in the order they were added and answers lookups by scanning
 * it from the front. Null entries are tolerated: class lookup and the serializable list skip them.
 */
#include "pet/needs/PropertiesSet.h"

#include <algorithm>
#include <stdexcept>

#include "pet/needs/CombinedProperty.h"

namespace Game::Properties {

PropertiesSet& PropertiesSet::Add(std::shared_ptr<AbstractProperty> property) {
    _list.push_back(std::move(property));
    return *this;
}

// Compares pointers, not values, and drops just the first match, so an object added twice stays in
// once. The rest keep their order.
bool PropertiesSet::Remove(const std::shared_ptr<AbstractProperty>& property) {
    const auto it = std::find(_list.begin(), _list.end(), property);
    if (it == _list.end()) return false;
    _list.erase(it);
    return true;
}

const std::shared_ptr<AbstractProperty>& PropertiesSet::operator[](int index) const {
    // The check comes before the cast, since -1 as std::size_t would become a huge index.
    if (index < 0 || index >= Count())
        throw std::out_of_range("PropertiesSet: index " + std::to_string(index) + " outside [0, " +
                                std::to_string(Count()) + ")");
    return _list[static_cast<std::size_t>(index)];
}

std::shared_ptr<AbstractProperty> PropertiesSet::Get(engine::TypeId propertyClass) const {
    for (const auto& property : _list)
        if (property && property->GetPropertyClass() == propertyClass) return property;
    return nullptr;
}

PropertiesSet::List PropertiesSet::GetSerializable() const {
    List out;
    // The cast also matches classes derived from CombinedProperty, so a new combined need is left
    // out without a change here.
    for (const auto& property : _list)
        if (property && !dynamic_cast<const CombinedProperty*>(property.get())) out.push_back(property);
    return out;
}

std::string PropertiesSet::ToString() const {
    std::string out;
    for (const auto& property : _list) {
        // A null entry still yields an empty line, which keeps line numbers equal to indexes.
        if (property) out += property->ToString();
        out += "\n";
    }
    return out;
}

}  // namespace Game::Properties
