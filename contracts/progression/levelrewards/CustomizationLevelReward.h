/*
 * Takes the config's text as the item id, unparsed and not checked against any list of items.
 * Without text an error is logged and the id keeps its earlier value, empty in a new reward.
 */
#pragma once
#include <string>

#include "contracts/progression/levelrewards/LevelReward.h"

namespace Game::Progression::LevelRewards {

// A customization item, unlocked as new.
class CustomizationLevelReward final : public LevelReward {
public:
    std::string itemId;

    RewardType type() const override { return RewardType::Customization; }
    void Fill(const LevelRewardConfig& data) override {
        if (data.value())
            itemId = *data.value();
        else
            engine::Log::Error("Reward of a customization item has no value");
    }
};

}  // namespace Game::Progression::LevelRewards
