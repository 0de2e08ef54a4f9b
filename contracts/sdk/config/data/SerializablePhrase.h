/*
 * Holds one phrase as a key with its list of translations, and declares its JSON reader.
 */
#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/sdk/config/data/SerializableEntry.h"

namespace Configs::RemoteConfig::Data::Localization {

struct SerializablePhrase {
    std::string Key;
    // In the configured order; repeated languages are all kept.
    std::vector<SerializableEntry> Entries;

    bool operator==(const SerializablePhrase&) const = default;
};

void from_json(const nlohmann::json& json, SerializablePhrase& out);

}  // namespace Configs::RemoteConfig::Data::Localization
