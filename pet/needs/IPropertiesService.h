#pragma once
// The pet's needs at run time: the one property set and the one modifier list, applied every frame.
#include <concepts>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/DateTime.h"
#include "engine/di/TypeId.h"
#include "pet/needs/AbstractPropertyModifier.h"
#include "pet/needs/IPropertyModifier.h"
#include "pet/needs/PropertiesSet.h"

namespace Game::Services::Properties {

class IPropertiesService {
public:
    virtual ~IPropertiesService() = default;

    // Both exist from the end of Bootstrap on and are never replaced; before it they throw std::logic_error.
    virtual const Game::Properties::PropertiesSet& PropertiesSet() const = 0;
    // Callers may iterate it and apply stretches of time to its members (time skips).
    virtual const Game::Properties::PropertyModifiers& PropertiesModifiers() const = 0;

    // Once, by the game's bootstrap, after the food and washing services.
    virtual void Bootstrap() = 0;

    // Binds the modifier to the set's property of its class and appends it to the list.
    virtual IPropertiesService& AddPropertyModifier(
        std::shared_ptr<Game::Properties::IPropertyModifier> modifier) = 0;
    template <class M>
    requires std::derived_from<M, Game::Properties::AbstractPropertyModifier<typename M::PropertyClass>>
        IPropertiesService& AddPropertyModifier(std::shared_ptr<M> modifier) {
        return AddPropertyModifier(std::shared_ptr<Game::Properties::IPropertyModifier>(std::move(modifier)));
    }
    // Removes that very modifier; false when it was not in the list.
    virtual bool RemovePropertyModifier(
        const std::shared_ptr<Game::Properties::IPropertyModifier>& modifier) = 0;
    // A snapshot, in list order, of the modifiers that carry every one of the tags (all of them for no
    // tags); removing its members from the service while walking it is safe.
    virtual Game::Properties::PropertyModifiers GetPropertyModifiers(
        const std::vector<std::string_view>& tags) const = 0;

    // When the need of that class empties (drain) or fills (fill) at the current total rate of its
    // modifiers. False, with date set to now, when the need is not moving that way.
    virtual bool TryGetPropertyDrainingTime(engine::TypeId propertyClass, engine::DateTime& date) const = 0;
    virtual bool TryGetPropertyFillingTime(engine::TypeId propertyClass, engine::DateTime& date) const = 0;
    template <class T>
    bool TryGetPropertyDrainingTime(engine::DateTime& date) const {
        return TryGetPropertyDrainingTime(engine::TypeIdOf<T>(), date);
    }
    template <class T>
    bool TryGetPropertyFillingTime(engine::DateTime& date) const {
        return TryGetPropertyFillingTime(engine::TypeIdOf<T>(), date);
    }
};

}  // namespace Game::Services::Properties
