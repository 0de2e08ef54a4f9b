#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace TirvelSdk {

// One queued user-property change; the value is any JSON value, null included.
struct UserPropData {
    std::string Name;
    nlohmann::ordered_json Value;
};

}  // namespace TirvelSdk
