#include "sdk/config/Parameter.h"

#include "engine/data/JsonError.h"
#include "sdk/config/DocumentMembers.h"

namespace TirvelSdk {

Parameter::Parameter(const nlohmann::ordered_json& json)
    : id_(DocumentMembers::Int(json, "id")),
      key_(DocumentMembers::Text(json, "key")),
      defaultValue_(DocumentMembers::Optional(json, "value")),
      description_(DocumentMembers::Text(json, "description")),
      selectedVariant_(defaultValue_) {
    const auto& conditions = DocumentMembers::Required(json, "conditions");
    if (!conditions.is_array())
        throw engine::JsonError("parameter \"" + key_ + "\": member \"conditions\" is not an array");
    for (const auto& element : conditions) {
        try {
            ParameterValueByCondition value(element);
            const int id = value.ConditionId;
            if (!valuesByConditions_.emplace(id, std::move(value)).second)
                throw engine::JsonError("condition id " + std::to_string(id) + " occurs twice");
        } catch (const engine::JsonError& e) {
            throw engine::JsonError("parameter \"" + key_ + "\": " + e.what());
        }
    }
}

}  // namespace TirvelSdk
