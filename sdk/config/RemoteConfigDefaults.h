#pragma once
// The built-in value of every key the game reads through the remote configuration, used whenever the
// fetched configuration lacks the key or nothing could be fetched.
#include <filesystem>
#include <string_view>

#include <nlohmann/json.hpp>

#include "contracts/sdk/config/ParameterVariant.h"

namespace Configs::RemoteConfig {

class RemoteConfigDefaults {
public:
    // Where the table lives below the asset directory.
    static constexpr std::string_view kAssetPath = "config/RemoteConfigDefaults.json";

    RemoteConfigDefaults() = default;  // an empty table
    // Anything but a JSON object gives an empty table.
    explicit RemoteConfigDefaults(nlohmann::ordered_json table);
    // A missing or unreadable file logs one error and gives an empty table, so every read is "nothing".
    static RemoteConfigDefaults Load(const std::filesystem::path& file);

    // One member per key, in the table's order.
    const nlohmann::ordered_json& GetDefaults() const { return table_; }

    // A variant holding the member's text form: texts as they are, numbers in decimal ("30", "0.1"),
    // booleans as "True" and "False", lists and records as JSON text, null as "". Holding text, a
    // default such as 2.5 reads as the long 0, as it would from the fetched configuration's text.
    // Lookup is case-sensitive; an unknown key gives a variant holding nothing.
    TirvelSdk::ParameterVariant GetValue(std::string_view key) const;

private:
    nlohmann::ordered_json table_ = nlohmann::ordered_json::object();
};

}  // namespace Configs::RemoteConfig
