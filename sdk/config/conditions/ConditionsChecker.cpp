/*
 * Builds a condition's two lists of tests and joins their results with a logical and, stopping at
 * the first that does not fit.
 */
#include "sdk/config/conditions/ConditionsChecker.h"

#include "engine/data/JsonError.h"

namespace TirvelSdk {
namespace {

void RequireArray(const nlohmann::ordered_json& array, const char* what) {
    if (!array.is_array()) throw engine::JsonError(std::string(what) + " is not an array");
}

}  // namespace

void ConditionsChecker::SetupSegmentsCheckers(const nlohmann::ordered_json& array) {
    RequireArray(array, "\"segments\"");
    // A second call replaces the list instead of extending it. If an element throws, those read
    // before it remain.
    segments.clear();
    for (const auto& element : array) segments.emplace_back(element);
}

void ConditionsChecker::SetupPerformedEventCheckers(const nlohmann::ordered_json& array) {
    RequireArray(array, "\"performed_events\"");
    performedEvents.clear();
    for (const auto& element : array) performedEvents.emplace_back(element);
}

bool ConditionsChecker::IsFit(DeviceProps& deviceProps, const UserProps& userProps) const {
    if (!segments.empty()) {
        // Merged once and shared by all segments of the condition; one that has performed events
        // alone skips this work.
        const nlohmann::ordered_json properties = SegmentChecker::BuildProperties(deviceProps, userProps);
        for (const auto& segment : segments)
            if (!segment.IsFit(properties)) return false;
    }
    for (const auto& event : performedEvents)
        if (!event.IsFit(userProps)) return false;
    return true;
}

}  // namespace TirvelSdk
