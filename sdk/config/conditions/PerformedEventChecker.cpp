/*
 * Compares how often the user has sent one event with the count in the condition.
 */
#include "sdk/config/conditions/PerformedEventChecker.h"

#include "sdk/config/DocumentMembers.h"
#include "sdk/studio/UserProps.h"

namespace TirvelSdk {

PerformedEventChecker::PerformedEventChecker(const nlohmann::ordered_json& json)
    : id(DocumentMembers::Int(json, "id")),
      eventName(DocumentMembers::Text(json, "name")),
      eventCountValue(DocumentMembers::Int(json, "count")),
      condition(DocumentMembers::Text(json, "condition")) {}

bool PerformedEventChecker::IsFit(const UserProps& userProps) const {
    const auto& counters = userProps.EventCounters();
    const auto it = counters.find(eventName);
    // Must come before the next check: a missing counter is what this operator asks for, and what
    // makes the others fail.
    if (condition == "not_set") return it == counters.end();
    if (condition.empty() || it == counters.end()) return false;
    // The count becomes a list of one, so ordering and equality operators use the same value.
    return TestNumeric(static_cast<float>(it->second), condition, {static_cast<float>(eventCountValue)});
}

}  // namespace TirvelSdk
