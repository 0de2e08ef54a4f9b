#include "sdk/config/conditions/ConditionsResolver.h"

#include <algorithm>

#include "engine/data/JsonError.h"
#include "sdk/studio/Tirvel.h"

namespace TirvelSdk {

ConditionsResolver::ConditionsResolver(const nlohmann::ordered_json& array) {
    if (!array.is_array()) throw engine::JsonError("\"conditions\" is not an array");
    for (const auto& element : array) conditions.emplace_back(element);
    std::stable_sort(conditions.begin(), conditions.end(),
                     [](const Condition& a, const Condition& b) { return a.Priority() < b.Priority(); });
    std::reverse(conditions.begin(), conditions.end());
}

void ConditionsResolver::ResolveConditions(std::vector<Parameter>& parameters) const {
    DeviceProps& device = Tirvel::DeviceProps();
    const UserProps& user = Tirvel::UserProps();
    for (auto& parameter : parameters) {
        const auto& values = parameter.ValuesByConditions();
        for (const auto& condition : conditions) {
            const auto it = values.find(condition.Id());
            if (it == values.end() || !condition.IsFit(device, user)) continue;
            parameter.SelectValueVariant(it->second.Value);
            break;
        }
    }
}

}  // namespace TirvelSdk
