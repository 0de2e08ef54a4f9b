#pragma once
// The typed value every reader of the remote configuration receives, also for the built-in defaults.
// Reads convert the held value and never fail: what cannot be converted reads as "", false or 0.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

namespace TirvelSdk {

class ParameterVariant {
public:
    // A text is held as a JSON string (the two read the same); null is "nothing"; a key that is not
    // configured gets the integer 0.
    explicit ParameterVariant(nlohmann::ordered_json value = nullptr) : Value(std::move(value)) {}

    bool BoolValue() const;
    std::string StringValue() const;
    double DoubleValue() const;
    std::int64_t LongValue() const;

    nlohmann::ordered_json Value;
};

}  // namespace TirvelSdk
