#pragma once
#include <string_view>

#include "contracts/sdk/config/ParameterVariant.h"

namespace TirvelSdk {

// The activated configuration: each parameter's selected variant, by key.
class IVarnothConfig {
public:
    virtual ~IVarnothConfig() = default;

    // A key that is not configured gives a variant holding the integer 0.
    virtual ParameterVariant GetValue(std::string_view key) const = 0;
    virtual bool HasValue(std::string_view key) const = 0;
};

}  // namespace TirvelSdk
