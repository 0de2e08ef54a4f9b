#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace TirvelSdk::Analytics {

// The text form the SDKs that take only text get: texts as they are, numbers in decimal, booleans as
// "true" or "false", null as "", objects and arrays as JSON.
class ValueText {
public:
    ValueText() = delete;
    static std::string Of(const nlohmann::ordered_json& value);
};

}  // namespace TirvelSdk::Analytics
