#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/config/conditions/BaseConditionChecker.h"

namespace TirvelSdk {

class UserProps;

// A test on how often the user has sent one event. There is no "set": it reaches the numeric test,
// which does not know it.
class PerformedEventChecker final : public BaseConditionChecker {
public:
    // Throws engine::JsonError on a missing member or one of the wrong type.
    explicit PerformedEventChecker(const nlohmann::ordered_json& json);

    bool IsFit(const UserProps& userProps) const;

private:
    int id = 0;
    std::string eventName;
    int eventCountValue = 0;
    std::string condition;
};

}  // namespace TirvelSdk
