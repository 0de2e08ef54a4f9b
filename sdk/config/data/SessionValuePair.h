/*
 * Pairs a setting's value with the session it starts from, and reads such pairs from JSON for
 * whatever value type the setting has.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "contracts/sdk/config/data/JsonFields.h"

namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride {

// A value that applies from the given session number on.
template <class T>
struct SessionValuePair {
    int SessionNumber = 0;
    T Value{};

    bool operator==(const SessionValuePair&) const = default;
};

// Defined in the header so that it can be instantiated for each T, such as bool, int or a list of
// ints.
template <class T>
void from_json(const nlohmann::json& json, SessionValuePair<T>& out) {
    JsonFields::RequireObject(json);
    JsonFields::Member(json, "SessionNumber", out.SessionNumber);
    JsonFields::Member(json, "Value", out.Value);
}

}  // namespace Configs::RemoteConfig::Data::AdsSessionCappingOverride
