#pragma once
#include "engine/async/Task.h"

namespace Game::Progression::LevelRewards::Appliers {

// Gives one reward to the player. Made anew for every reward; its work is done when Apply returns, the
// task only reports it.
class IRewardApplier {
public:
    virtual ~IRewardApplier() = default;
    virtual engine::Task<> Apply() = 0;
};

}  // namespace Game::Progression::LevelRewards::Appliers
