#pragma once
#include <vector>

#include <nlohmann/json.hpp>

#include "contracts/sdk/config/data/LevelRewardConfig.h"

namespace Configs::RemoteConfig::Data::LevelsRewards {

// The rewards given together, for one level, one wheel slot or one day.
struct LevelRewardsConfig {
    std::vector<LevelRewardConfig> rewards;

    bool operator==(const LevelRewardsConfig&) const = default;
};

void from_json(const nlohmann::json& json, LevelRewardsConfig& out);

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
