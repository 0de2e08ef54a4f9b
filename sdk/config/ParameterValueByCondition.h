#pragma once
#include <nlohmann/json.hpp>

namespace TirvelSdk {

// One value of a parameter that applies while its condition fits the user.
struct ParameterValueByCondition {
    ParameterValueByCondition() = default;
    // Throws engine::JsonError when "condition_id" is missing or not an integer; "value" may be absent.
    explicit ParameterValueByCondition(const nlohmann::ordered_json& json);

    nlohmann::ordered_json Value;
    int ConditionId = 0;
};

}  // namespace TirvelSdk
