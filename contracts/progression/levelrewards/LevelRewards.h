#pragma once
#include <memory>
#include <vector>

#include "contracts/progression/levelrewards/LevelReward.h"

namespace Game::Progression::LevelRewards {

struct LevelRewards {
    std::vector<std::shared_ptr<LevelReward>> freeRewards;
};

}  // namespace Game::Progression::LevelRewards
