#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/Parameter.h"
#include "sdk/config/conditions/Condition.h"

namespace TirvelSdk {

// Gives each parameter the value of its highest-priority condition that fits the user.
class ConditionsResolver {
public:
    // Throws engine::JsonError when the member is not an array or a condition is malformed.
    explicit ConditionsResolver(const nlohmann::ordered_json& array);

    void ResolveConditions(std::vector<Parameter>& parameters) const;
    const std::vector<Condition>& Conditions() const { return conditions; }

private:
    std::vector<Condition> conditions;  // highest priority first
};

}  // namespace TirvelSdk
