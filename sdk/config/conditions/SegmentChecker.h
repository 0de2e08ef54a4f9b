#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "sdk/config/conditions/BaseConditionChecker.h"

namespace TirvelSdk {

class DeviceProps;
class UserProps;

// A test on one device or user property. "set" and "not_set" ask only whether the property exists
// (every device property always does, null or not); other operators compare its value.
class SegmentChecker final : public BaseConditionChecker {
public:
    // Throws engine::JsonError on a missing member, a "value" that is not an array, or a null or
    // out-of-range value in a "string" or "version" segment.
    explicit SegmentChecker(const nlohmann::ordered_json& json);

    bool IsFit(DeviceProps& deviceProps, const UserProps& userProps) const;
    // The test over a property map already built.
    bool IsFit(const nlohmann::ordered_json& properties) const;

    // The property map a test sees: the device properties, then the user properties over them.
    static nlohmann::ordered_json BuildProperties(DeviceProps& deviceProps, const UserProps& userProps);

private:
    int id = 0;
    std::string valueType;
    nlohmann::ordered_json values;
    std::string option;
    std::string condition;
};

}  // namespace TirvelSdk
