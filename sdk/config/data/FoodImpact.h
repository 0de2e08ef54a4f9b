#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/sdk/config/data/FoodType.h"
#include "sdk/config/data/PropertyModificationData.h"

namespace Configs::RemoteConfig::Data::Foods {

// The need changes of feeding one kind of food.
struct FoodImpact {
    FoodType type = FoodType::Apple;
    std::vector<Properties::PropertyModificationData> properties;
    // Whether the record carried a "properties" list: a missing list is a broken entry, an empty one a
    // food that changes nothing.
    bool hasProperties = false;

    bool operator==(const FoodImpact&) const = default;
};

void from_json(const nlohmann::json& json, FoodImpact& out);

}  // namespace Configs::RemoteConfig::Data::Foods
