/*
 * Reads a food's type and need changes from JSON, and notes whether the list of changes was there.
 */
#include "sdk/config/data/FoodImpact.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::Foods {

void from_json(const nlohmann::json& json, FoodImpact& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "type", out.type);
    JsonFields::Member(json, "properties", out.properties);
    // The vector alone cannot tell an absent list from an empty one; null counts as absent.
    const auto properties = json.find("properties");
    out.hasProperties = properties != json.end() && !properties->is_null();
}

}  // namespace Configs::RemoteConfig::Data::Foods
