/*
 * Tests one user or device property against a segment's operator and values. The constructor
 * rejects unusable string and version values, while numeric ones are judged when tested. IsFit
 * works on a merged property object from BuildProperties, which a caller with several segments can
 * build once and share. The presence operators look at the key alone; the others convert both
 * sides to the segment's type and pass them to the base class.
 */
#include "sdk/config/conditions/SegmentChecker.h"

#include "engine/data/JsonError.h"
#include "sdk/config/DocumentMembers.h"
#include "contracts/sdk/config/NumberText.h"
#include "contracts/sdk/config/ParameterVariant.h"
#include "sdk/studio/DeviceProps.h"
#include "sdk/studio/UserProps.h"

namespace TirvelSdk {
namespace {

// Numbers, and texts that are wholly a decimal number; anything else is no number and never fits.
std::optional<float> AsNumber(const nlohmann::ordered_json& value) {
    // Property and segment values both pass through here, so 0.1 on each side rounds to the same
    // float and stays equal.
    if (value.is_number()) return static_cast<float>(value.get<double>());
    if (value.is_string()) {
        if (const auto parsed = NumberText::ParseDecimal(value.get_ref<const std::string&>()))
            return static_cast<float>(*parsed);
    }
    return std::nullopt;
}

std::string AsText(const nlohmann::ordered_json& value) {
    // Both sides of a text or version comparison take their text from ParameterVariant, so equal
    // JSON values give equal texts.
    return ParameterVariant(value).StringValue();
}

}  // namespace

SegmentChecker::SegmentChecker(const nlohmann::ordered_json& json)
    : id(DocumentMembers::Int(json, "id")),
      valueType(DocumentMembers::Text(json, "type")),
      values(DocumentMembers::Array(json, "value")),
      option(DocumentMembers::Text(json, "option")),
      condition(DocumentMembers::Text(json, "condition")) {
    // An unknown type is accepted, so its document still loads; apart from "set" and "not_set"
    // such a segment does not fit.
    if (valueType != "string" && valueType != "version") return;
    for (const auto& value : values) {
        if (value.is_null())
            throw engine::JsonError("segment " + std::to_string(id) + ": a " + valueType + " value is null");
        // Text without digits passes, as it is normalised to 0.0.0; a part above 2147483647 does
        // not.
        if (valueType == "version" && !ParseVersion(AsText(value)))
            throw engine::JsonError("segment " + std::to_string(id) + ": a version number is out of range");
    }
}

nlohmann::ordered_json SegmentChecker::BuildProperties(DeviceProps& deviceProps, const UserProps& userProps) {
    nlohmann::ordered_json properties = deviceProps.GetPropsDictionary();
    // Written after the device properties, so the user's value replaces one of the same name.
    for (const auto& [name, value] : userProps.UserProperties().items()) properties[name] = value;
    return properties;
}

bool SegmentChecker::IsFit(DeviceProps& deviceProps, const UserProps& userProps) const {
    return IsFit(BuildProperties(deviceProps, userProps));
}

bool SegmentChecker::IsFit(const nlohmann::ordered_json& properties) const {
    const auto it = properties.find(option);
    if (condition == "set") return it != properties.end();
    if (condition == "not_set") return it == properties.end();
    // Has to follow the presence operators, which need no values and count a null property as set.
    if (condition.empty() || values.empty() || it == properties.end() || it->is_null()) return false;
    const nlohmann::ordered_json& property = *it;
    if (valueType == "numeric") {
        const auto p = AsNumber(property);
        if (!p) return false;
        std::vector<float> numbers;
        for (const auto& value : values) {
            const auto number = AsNumber(value);
            // One value that is no number fails the segment even for "!=", so {5, "x"} does not
            // fit.
            if (!number) return false;
            numbers.push_back(*number);
        }
        return TestNumeric(*p, condition, numbers);
    }
    if (valueType == "string" || valueType == "version") {
        std::vector<std::string> texts;
        for (const auto& value : values) texts.push_back(AsText(value));
        return valueType == "string" ? TestString(AsText(property), condition, texts)
                                     : TestVersion(AsText(property), condition, texts);
    }
    return false;
}

}  // namespace TirvelSdk
