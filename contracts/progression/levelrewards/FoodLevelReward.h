/*
 * Turns the config's text into a food kind, given either as the member's name or as its number.
 */
#pragma once
#include "contracts/progression/levelrewards/LevelReward.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace Game::Progression::LevelRewards {

// One piece of this food for the food inventory.
class FoodLevelReward final : public LevelReward {
public:
    // Remains Apple when the text is missing or names no food, so a bad config still yields a
    // usable reward.
    Configs::RemoteConfig::Data::Foods::FoodType foodType = Configs::RemoteConfig::Data::Foods::FoodType::Apple;

    RewardType type() const override { return RewardType::Food; }
    void Fill(const LevelRewardConfig& data) override {
        FillEnum(
            data, foodType, [](auto kind) { return Configs::RemoteConfig::Data::Foods::ToString(kind); },
            "food");
    }
};

}  // namespace Game::Progression::LevelRewards
