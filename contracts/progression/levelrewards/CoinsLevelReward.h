#pragma once
#include <string>

#include "contracts/progression/levelrewards/LevelReward.h"

namespace Game::Progression::LevelRewards {

class CoinsLevelReward final : public LevelReward {
public:
    int amount = 0;

    Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig ToRewardConfig() const override {
        Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig config;
        config.type = Configs::RemoteConfig::Data::LevelsRewards::RewardType::Coins;
        config.SetValue(std::to_string(amount));
        return config;
    }
};

}  // namespace Game::Progression::LevelRewards
