/*
 * Reads a need's band from JSON. The keys start with capitals, unlike "type" in the other property
 * records, and matching is case-sensitive.
 */
#include "sdk/config/data/PropertyMinMax.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::Bubble {

void from_json(const nlohmann::json& json, PropertyMinMax& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "Min", out.Min);
    JsonFields::Member(json, "Max", out.Max);
    JsonFields::Member(json, "Type", out.Type);
}

}  // namespace Configs::RemoteConfig::Data::Bubble
