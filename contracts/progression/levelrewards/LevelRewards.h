#pragma once
#include <memory>
#include <vector>

#include "contracts/progression/levelrewards/LevelReward.h"
// Whoever hands rewards over also turns them into their stored form and back.
#include "contracts/progression/levelrewards/LevelRewardConversions.h"

namespace Game::Progression::LevelRewards {

// The rewards of one level, or a bundle another feature hands over (only its free list is queued then).
struct LevelRewards {
    std::vector<std::shared_ptr<LevelReward>> freeRewards;
    std::vector<std::shared_ptr<LevelReward>> premiumRewards;
};

}  // namespace Game::Progression::LevelRewards
