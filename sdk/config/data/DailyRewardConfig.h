/*
 * Holds the daily rewards as an ordered list of reward sets; two configs are equal only when their
 * sets match in the same order.
 */
#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "sdk/config/data/LevelRewardsConfig.h"

namespace Configs::RemoteConfig::Data::LevelsRewards {

// One reward set per day.
struct DailyRewardConfig {
    std::vector<LevelRewardsConfig> rewardsConfig;

    bool operator==(const DailyRewardConfig&) const = default;
};

void from_json(const nlohmann::json& json, DailyRewardConfig& out);

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
