#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/config/conditions/ConditionsChecker.h"

namespace TirvelSdk {

// A group of users that parameters give values for; the highest priority that fits wins.
class Condition {
public:
    // Throws engine::JsonError on a missing member or one of the wrong type.
    explicit Condition(const nlohmann::ordered_json& json);

    int Id() const { return id; }
    const std::string& Name() const { return name; }
    int Priority() const { return priority; }
    bool IsFit(DeviceProps& deviceProps, const UserProps& userProps) const {
        return checker.IsFit(deviceProps, userProps);
    }

private:
    int id = 0;
    std::string name;
    int priority = 0;
    ConditionsChecker checker;
};

}  // namespace TirvelSdk
