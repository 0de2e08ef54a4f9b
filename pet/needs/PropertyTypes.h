#pragma once
// From the need numbers of remote records and commands to the property classes and their modifiers.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/di/TypeId.h"
#include "pet/needs/IPropertyModifier.h"
#include "sdk/config/data/PropertyType.h"

namespace Game::Properties {

class PropertyTypes {
public:
    using PropertyType = Configs::RemoteConfig::Data::Properties::PropertyType;

    // The class of each of the six values, hygiene included; nullopt for any other number.
    static std::optional<engine::TypeId> ClassOf(PropertyType type);
    // A continuous modifier of that need; null for hygiene, which has none, for unknown numbers, and (with an
    // error) for a rate that is not finite.
    static std::shared_ptr<IPropertyModifier> CreateContinuousModifier(PropertyType type, float diffBySecond,
                                                                       std::vector<std::string> tags = {});
    // "Energy"; the number for a value without a name.
    static std::string NameOf(PropertyType type);
};

}  // namespace Game::Properties
