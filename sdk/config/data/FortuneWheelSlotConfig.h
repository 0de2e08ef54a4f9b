/*
 * Describes one fortune wheel slot: the rewards it gives together and whether it is a jackpot. By
 * default it is neither jackpot nor rewarded.
 */
#pragma once
#include <nlohmann/json.hpp>

#include "sdk/config/data/LevelRewardsConfig.h"

namespace Configs::RemoteConfig::Data::LevelsRewards {

struct FortuneWheelSlotConfig {
    bool isJackpot = false;
    LevelRewardsConfig rewardsConfig;

    bool operator==(const FortuneWheelSlotConfig&) const = default;
};

void from_json(const nlohmann::json& json, FortuneWheelSlotConfig& out);

}  // namespace Configs::RemoteConfig::Data::LevelsRewards
