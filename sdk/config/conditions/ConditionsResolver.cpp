/*
 * Orders the conditions once at construction, then gives each parameter the value of the first one
 * that it lists and that fits.
 */
#include "sdk/config/conditions/ConditionsResolver.h"

#include <algorithm>

#include "engine/data/JsonError.h"
#include "sdk/studio/Tirvel.h"

namespace TirvelSdk {

ConditionsResolver::ConditionsResolver(const nlohmann::ordered_json& array) {
    if (!array.is_array()) throw engine::JsonError("\"conditions\" is not an array");
    for (const auto& element : array) conditions.emplace_back(element);
    // Ascending and then reversed, so among equal priorities the later element comes first:
    // priorities 5a, 5b, 1 sort to 1, 5a, 5b and end as 5b, 5a, 1.
    std::stable_sort(conditions.begin(), conditions.end(),
                     [](const Condition& a, const Condition& b) { return a.Priority() < b.Priority(); });
    std::reverse(conditions.begin(), conditions.end());
}

void ConditionsResolver::ResolveConditions(std::vector<Parameter>& parameters) const {
    DeviceProps& device = Tirvel::DeviceProps();
    const UserProps& user = Tirvel::UserProps();
    // Fitting has no side effects and nothing changes during one resolution, so each condition is
    // tested once, when a parameter first asks.
    std::vector<signed char> fits(conditions.size(), -1);
    for (auto& parameter : parameters) {
        const auto& values = parameter.ValuesByConditions();
        for (std::size_t i = 0; i < conditions.size(); ++i) {
            const auto it = values.find(conditions[i].Id());
            if (it == values.end()) continue;
            // -1 means untested, 0 no fit and 1 a fit.
            if (fits[i] < 0) fits[i] = conditions[i].IsFit(device, user) ? 1 : 0;
            if (fits[i] == 0) continue;
            // Without a fitting condition this is not reached and the parameter keeps its present
            // variant.
            parameter.SelectValueVariant(it->second.Value);
            break;
        }
    }
}

}  // namespace TirvelSdk
