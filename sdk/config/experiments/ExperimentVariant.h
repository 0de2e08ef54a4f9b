#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/Parameter.h"
#include "sdk/config/experiments/ExperimentVariantParameter.h"

namespace TirvelSdk {

class ExperimentVariant {
public:
    // Throws engine::JsonError on a missing member or one of the wrong type; a null percentage is 0.
    explicit ExperimentVariant(const nlohmann::ordered_json& json);

    // Sets each listed key's first parameter to the variant's value, or back to its default.
    void Apply(std::vector<Parameter>& parameters) const;

    int Id = 0;
    std::string Name;
    float Percentage = 0;
    std::vector<ExperimentVariantParameter> Parameters;
};

}  // namespace TirvelSdk
