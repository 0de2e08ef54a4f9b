#pragma once
#include <string>

#include "contracts/progression/levelrewards/LevelReward.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace Game::Progression::LevelRewards {

// One piece of this food for the food inventory.
class FoodLevelReward final : public LevelReward {
public:
    Configs::RemoteConfig::Data::Foods::FoodType foodType = Configs::RemoteConfig::Data::Foods::FoodType::Apple;

    Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig ToRewardConfig() const override {
        Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig config;
        config.type = Configs::RemoteConfig::Data::LevelsRewards::RewardType::Food;
        // Food kinds are written as their numbers.
        config.SetValue(std::to_string(static_cast<int>(foodType)));
        return config;
    }
};

}  // namespace Game::Progression::LevelRewards
