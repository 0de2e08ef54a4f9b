#pragma once
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace TirvelSdk {

// One queued analytics event: its name (category "_" action), the caller's parameters (an object or null)
// and the moment it was tracked, in Unix milliseconds.
struct EventData {
    std::string Name;
    nlohmann::ordered_json Params;
    std::int64_t Timestamp = 0;
};

}  // namespace TirvelSdk
