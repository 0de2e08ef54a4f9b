#pragma once
#include <nlohmann/json.hpp>

#include "sdk/config/data/PropertyType.h"

namespace Configs::RemoteConfig::Data::Properties {

// The minimum level of one need, in percent, that an action requires.
struct PropertyRestriction {
    PropertyType type = PropertyType::Mood;
    float level = 0;

    bool operator==(const PropertyRestriction&) const = default;
};

void from_json(const nlohmann::json& json, PropertyRestriction& out);

}  // namespace Configs::RemoteConfig::Data::Properties
