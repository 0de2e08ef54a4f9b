#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "sdk/config/IVarnothConfig.h"
#include "sdk/config/Parameter.h"

namespace TirvelSdk {

// The activated configuration: each parameter's selected variant, by key.
class VarnothConfig final : public IVarnothConfig {
public:
    // Throws engine::JsonError when two parameters share a key.
    explicit VarnothConfig(std::vector<Parameter> parameters);

    ParameterVariant GetValue(std::string_view key) const override;
    bool HasValue(std::string_view key) const override;

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view text) const { return std::hash<std::string_view>{}(text); }
    };
    std::unordered_map<std::string, Parameter, Hash, std::equal_to<>> parametersMap;
};

}  // namespace TirvelSdk
