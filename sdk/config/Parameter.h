#pragma once
#include <string>
#include <unordered_map>

#include <nlohmann/json.hpp>

#include "sdk/config/ParameterValueByCondition.h"
#include "contracts/sdk/config/ParameterVariant.h"

namespace TirvelSdk {

// One element of the configuration document's "parameters". Its selected variant starts as the default
// value; conditions and experiments replace it during activation.
class Parameter {
public:
    // Throws engine::JsonError on a missing member (only "value" members may be absent), a member of the
    // wrong JSON type, or a condition id that occurs twice.
    explicit Parameter(const nlohmann::ordered_json& json);

    int Id() const { return id_; }
    const std::string& Key() const { return key_; }
    const nlohmann::ordered_json& DefaultValue() const { return defaultValue_; }
    const std::string& Description() const { return description_; }
    const std::unordered_map<int, ParameterValueByCondition>& ValuesByConditions() const {
        return valuesByConditions_;
    }
    const ParameterVariant& SelectedVariant() const { return selectedVariant_; }

    void SelectValueVariant(nlohmann::ordered_json value) {
        selectedVariant_ = ParameterVariant(std::move(value));
    }

private:
    int id_ = 0;
    std::string key_;
    nlohmann::ordered_json defaultValue_;
    std::string description_;
    std::unordered_map<int, ParameterValueByCondition> valuesByConditions_;
    ParameterVariant selectedVariant_;
};

}  // namespace TirvelSdk
