#include "sdk/config/ParameterValueByCondition.h"

#include "sdk/config/DocumentMembers.h"

namespace TirvelSdk {

ParameterValueByCondition::ParameterValueByCondition(const nlohmann::ordered_json& json)
    : Value(DocumentMembers::Optional(json, "value")),
      ConditionId(DocumentMembers::Int(json, "condition_id")) {}

}  // namespace TirvelSdk
