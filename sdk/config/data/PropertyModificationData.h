#pragma once
#include <nlohmann/json.hpp>

#include "sdk/config/data/PropertyType.h"

namespace Configs::RemoteConfig::Data::Properties {

// A change of one need in percent points; negative lowers it.
struct PropertyModificationData {
    PropertyType type = PropertyType::Mood;
    float impact = 0;

    bool operator==(const PropertyModificationData&) const = default;
};

void from_json(const nlohmann::json& json, PropertyModificationData& out);

}  // namespace Configs::RemoteConfig::Data::Properties
