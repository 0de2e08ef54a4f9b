/*
 * Reads one parameter change of a variant from JSON; "value" is optional because a change may ask
 * for the default instead.
 */
#include "sdk/config/experiments/ExperimentVariantParameter.h"

#include "sdk/config/DocumentMembers.h"

namespace TirvelSdk {

ExperimentVariantParameter::ExperimentVariantParameter(const nlohmann::ordered_json& json)
    : Key(DocumentMembers::Text(json, "key")),
      Value(DocumentMembers::Optional(json, "value")),
      UseDefaultValue(DocumentMembers::Bool(json, "use_default_value")) {}

}  // namespace TirvelSdk
