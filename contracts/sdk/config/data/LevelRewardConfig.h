#pragma once
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "contracts/sdk/config/data/RewardType.h"

namespace Configs::RemoteConfig::Data::LevelsRewards {

// One reward as configured: its kind and its value in text form (an amount, a type name or an item id),
// which the reward of that kind parses when it is created.
class LevelRewardConfig {
public:
    bool isPremium = false;
    RewardType type = RewardType::Coins;

    const std::optional<std::string>& value() const { return _presettedValue; }
    // Keeps the value's text form ("300", "Apple", "True"); null keeps nothing.
    void SetValue(const nlohmann::json& value);

    bool operator==(const LevelRewardConfig&) const = default;

private:
    std::optional<std::string> _presettedValue;
};

// Reads "isPremium", "type" (its name or its number; a number outside the enumeration is kept) and the value
// from "_presettedValue" or "value" (a text or a number; "value" wins when both are given).
void from_json(const nlohmann::json& json, LevelRewardConfig& out);
// The stored form: "type" as its number, "value" as its text (null when it has none), "isPremium".
void to_json(nlohmann::json& json, const LevelRewardConfig& config);

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
