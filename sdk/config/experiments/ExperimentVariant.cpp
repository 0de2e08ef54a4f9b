/*
 * Reads a variant from JSON and applies its changes to the caller's parameter list. A percentage
 * of 0 or null does not close the variant: ExperimentsResolver::PickVariant gives it part of the
 * unassigned share.
 */
#include "sdk/config/experiments/ExperimentVariant.h"

#include <algorithm>

#include "sdk/config/DocumentMembers.h"

namespace TirvelSdk {

ExperimentVariant::ExperimentVariant(const nlohmann::ordered_json& json)
    : Id(DocumentMembers::Int(json, "id")),
      Name(DocumentMembers::Text(json, "name")),
      Percentage(DocumentMembers::Float(json, "percentage", true)) {
    for (const auto& element : DocumentMembers::Array(json, "parameters")) Parameters.emplace_back(element);
}

void ExperimentVariant::Apply(std::vector<Parameter>& parameters) const {
    for (const auto& change : Parameters) {
        const auto it = std::find_if(parameters.begin(), parameters.end(),
                                     [&](const Parameter& p) { return p.Key() == change.Key; });
        // A key with no matching parameter is passed over; nothing is added to the list.
        if (it == parameters.end()) continue;
        // The default flag wins even when the change also carries a value.
        it->SelectValueVariant(change.UseDefaultValue ? it->DefaultValue() : change.Value);
    }
}

}  // namespace TirvelSdk
