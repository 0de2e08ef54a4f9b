/*
 * Reads one need requirement from JSON: the need under "type" and its minimum under "level", which
 * may be fractional.
 */
#include "sdk/config/data/PropertyRestriction.h"

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::Properties {

void from_json(const nlohmann::json& json, PropertyRestriction& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "type", out.type);
    JsonFields::Member(json, "level", out.level);
}

}  // namespace Configs::RemoteConfig::Data::Properties
