#pragma once
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/TypeId.h"
#include "pet/needs/IPropertyModifier.h"
#include "pet/needs/PropertiesSet.h"

namespace Game::Properties {

// A modifier of the property class T. It acts on nothing until its owner binds it to the live property.
template <class T>
class AbstractPropertyModifier : public IPropertyModifier {
public:
    using PropertyClass = T;

    const std::vector<std::string>& Tags() const override { return _tags; }
    engine::TypeId PropertyType() const override { return engine::TypeIdOf<T>(); }
    // A property of another class leaves the modifier without one.
    void SetProperty(const std::shared_ptr<AbstractProperty>& value) override {
        property = std::dynamic_pointer_cast<T>(value);
    }
    void SetProperty(std::shared_ptr<T> value) { property = std::move(value); }
    void SetFromPropertySet(const PropertiesSet& set) { property = set.template Get<T>(); }

    const std::shared_ptr<T>& Property() const { return property; }

protected:
    explicit AbstractPropertyModifier(std::vector<std::string> initialTags = {})
        : _tags(std::move(initialTags)) {}

    std::shared_ptr<T> property;
    std::vector<std::string> _tags;
};

}  // namespace Game::Properties
