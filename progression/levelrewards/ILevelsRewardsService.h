#pragma once
#include <deque>
#include <vector>

#include "engine/async/Task.h"
#include "progression/levelrewards/LevelRewards.h"
#include "sdk/config/data/LevelRewardConfig.h"

namespace Game::Services::LevelsRewards {

class ILevelsRewardsService {
public:
    virtual ~ILevelsRewardsService() = default;

    // The level table: entry n holds the rewards of level n + 1. Empty until the service has started,
    // and for a stand-in that has no table.
    virtual const std::vector<Game::Progression::LevelRewards::LevelRewards>& Rewards() const {
        static const std::vector<Game::Progression::LevelRewards::LevelRewards> kNone;
        return kNone;
    }

    // The game bootstrap waits for it before starting the services after it.
    virtual engine::Task<> Bootstrap() = 0;
    // Rewards queued by level-ups, waiting to be presented.
    virtual const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>&
    RewardConfigsQueue() const = 0;
    // Queues every free reward in order, then orders the queue by reward type for the presenter screen.
    virtual void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) = 0;
};

}  // namespace Game::Services::LevelsRewards
