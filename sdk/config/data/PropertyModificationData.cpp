/*
 * Reads one need change from JSON: the need under "type" and the signed amount under "impact",
 * which may be fractional.
 */
#include "sdk/config/data/PropertyModificationData.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::Properties {

void from_json(const nlohmann::json& json, PropertyModificationData& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "type", out.type);
    JsonFields::Member(json, "impact", out.impact);
}

}  // namespace Configs::RemoteConfig::Data::Properties
