#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace TirvelSdk {

struct ExperimentVariantParameter {
    ExperimentVariantParameter() = default;
    // Throws engine::JsonError on a missing member or one of the wrong type; "value" may be absent.
    explicit ExperimentVariantParameter(const nlohmann::ordered_json& json);

    std::string Key;
    nlohmann::ordered_json Value;
    bool UseDefaultValue = false;
};

}  // namespace TirvelSdk
