/*
 * Reads a condition's own members, then hands its two test lists to the checker.
 */
#include "sdk/config/conditions/Condition.h"

#include "engine/data/JsonError.h"
#include "sdk/config/DocumentMembers.h"

namespace TirvelSdk {

Condition::Condition(const nlohmann::ordered_json& json)
    : id(DocumentMembers::Int(json, "id")),
      name(DocumentMembers::Text(json, "name")),
      priority(DocumentMembers::Int(json, "priority")) {
    try {
        checker.SetupSegmentsCheckers(DocumentMembers::Required(json, "segments"));
        checker.SetupPerformedEventCheckers(DocumentMembers::Required(json, "performed_events"));
    } catch (const engine::JsonError& e) {
        // The id is set before the body runs, so errors from either list can name the condition.
        throw engine::JsonError("condition " + std::to_string(id) + ": " + e.what());
    }
}

}  // namespace TirvelSdk
