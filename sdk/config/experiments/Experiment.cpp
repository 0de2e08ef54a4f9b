/*
 * Builds an experiment from its JSON object, including its variants and the conditions a user must
 * meet. Parsing either completes or throws, so no half-read experiment is left behind.
 */
#include "sdk/config/experiments/Experiment.h"

#include "engine/data/JsonError.h"
#include "sdk/config/DocumentMembers.h"

namespace TirvelSdk {

// Id is read before the try block because the handler needs it for the message; an error in "id"
// itself therefore carries no prefix.
Experiment::Experiment(const nlohmann::ordered_json& json) : Id(DocumentMembers::Int(json, "id")) {
    try {
        Name = DocumentMembers::Text(json, "name");
        Description = DocumentMembers::Text(json, "description");
        const auto& status = DocumentMembers::Required(json, "status");
        // A numeric status is turned into text so that one parser serves both forms: 1 becomes "1"
        // and gives collecting, while 5 is refused.
        const auto parsed = status.is_number_integer()
                                ? ParseExperimentStatus(std::to_string(status.get<std::int64_t>()))
                                : ParseExperimentStatus(DocumentMembers::Text(json, "status"));
        if (!parsed) throw engine::JsonError("member \"status\" names no experiment status");
        Status = *parsed;
        IsNewUsersOnly = DocumentMembers::Bool(json, "new_users_only");
        Percentage = DocumentMembers::Float(json, "percentage");
        for (const auto& element : DocumentMembers::Array(json, "variants")) Variants.emplace_back(element);
        checker.SetupSegmentsCheckers(DocumentMembers::Required(json, "segments"));
        checker.SetupPerformedEventCheckers(DocumentMembers::Required(json, "performed_events"));
    } catch (const engine::JsonError& e) {
        // Errors from variants and checkers pass through here too, so they also name the
        // experiment.
        throw engine::JsonError("experiment " + std::to_string(Id) + ": " + e.what());
    }
}

}  // namespace TirvelSdk
