#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/conditions/PerformedEventChecker.h"
#include "sdk/config/conditions/SegmentChecker.h"

namespace TirvelSdk {

class DeviceProps;
class UserProps;

// Fits when every segment and every performed event fits; with neither, it fits every user.
class ConditionsChecker {
public:
    // Both throw engine::JsonError when the member is not an array or an element is malformed.
    void SetupSegmentsCheckers(const nlohmann::ordered_json& array);
    void SetupPerformedEventCheckers(const nlohmann::ordered_json& array);

    bool IsFit(DeviceProps& deviceProps, const UserProps& userProps) const;

private:
    std::vector<SegmentChecker> segments;
    std::vector<PerformedEventChecker> performedEvents;
};

}  // namespace TirvelSdk
