#pragma once
#include <cstdint>

#include "contracts/progression/levelrewards/LevelReward.h"

namespace Game::Progression::LevelRewards {

// Experience points, which may level the player up.
class ExperienceLevelReward final : public LevelReward {
public:
    std::int32_t experience = 0;

    RewardType type() const override { return RewardType::Experience; }
    void Fill(const LevelRewardConfig& data) override { FillNumber(data, experience); }
};

}  // namespace Game::Progression::LevelRewards
