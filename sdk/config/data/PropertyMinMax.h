#pragma once
#include <nlohmann/json.hpp>

#include "sdk/config/data/PropertyType.h"

namespace Configs::RemoteConfig::Data::Bubble {

// The band of a need in which a requirement bubble shows.
struct PropertyMinMax {
    float Min = 0;
    float Max = 0;
    Properties::PropertyType Type = Properties::PropertyType::Mood;

    bool operator==(const PropertyMinMax&) const = default;
};

void from_json(const nlohmann::json& json, PropertyMinMax& out);

}  // namespace Configs::RemoteConfig::Data::Bubble
