/*
 * Moves the resolved parameters into a map and answers lookups by key.
 */
#include "sdk/config/varnoth/VarnothConfig.h"

#include "engine/data/JsonError.h"

namespace TirvelSdk {

VarnothConfig::VarnothConfig(std::vector<Parameter> parameters) {
    for (auto& parameter : parameters) {
        // A copy, because the parameter may already be moved from when the error message needs the
        // key.
        std::string key = parameter.Key();
        if (!parametersMap.emplace(key, std::move(parameter)).second)
            throw engine::JsonError("the parameter key \"" + key + "\" occurs twice");
    }
}

ParameterVariant VarnothConfig::GetValue(std::string_view key) const {
    const auto it = parametersMap.find(key);
    // An unknown key gives 0; HasValue tells it from a real 0.
    return it == parametersMap.end() ? ParameterVariant(0) : it->second.SelectedVariant();
}

bool VarnothConfig::HasValue(std::string_view key) const {
    return parametersMap.find(key) != parametersMap.end();
}

}  // namespace TirvelSdk
