/*
 * Carries a coin amount read from the config's text: "250" gives 250, no text gives 0, and "25x"
 * is logged and leaves the amount unchanged.
 */
#pragma once
#include <cstdint>

#include "contracts/progression/levelrewards/LevelReward.h"

namespace Game::Progression::LevelRewards {

// Coins added to the balance.
class CoinsLevelReward final : public LevelReward {
public:
    std::int32_t amount = 0;

    RewardType type() const override { return RewardType::Coins; }
    void Fill(const LevelRewardConfig& data) override { FillNumber(data, amount); }
};

}  // namespace Game::Progression::LevelRewards
