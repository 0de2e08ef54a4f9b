#pragma once
#include <deque>
#include <vector>

#include "engine/async/Task.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "contracts/sdk/config/data/LevelRewardConfig.h"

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
    // Rewards waiting to be presented, ordered by type; saved with the game.
    virtual const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>&
    RewardConfigsQueue() const = 0;
    // The game bootstrap waits for it before starting the services after it. It takes up the saved queue
    // and queues the levels reached since the last start.
    virtual engine::Task<> Bootstrap() = 0;
    // Queues the free, then the premium rewards of every level reached and not yet queued, up to the
    // table's end, and orders the queue by type. Nothing before bootstrap, nor for a stand-in.
    virtual void EnqueueRewardConfigFromLevelRewards() {}
    // Queues every free reward in order, then orders the queue by reward type for the presenter screen.
    // Works before bootstrap too: what is queued then is kept beside the saved queue.
    virtual void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) = 0;
    // Takes the head of the queue off and applies it; nothing on an empty queue. A config that makes no
    // reward, or a reward of a kind without an applier, is dropped with its error logged; an applier's
    // failure reaches the caller (its config has left the queue). A stand-in without appliers applies
    // nothing.
    virtual engine::Task<> DequeueRewardConfigAndApply() { co_return; }
    // Applies the queue until it is empty, going on past a failing applier (logged).
    virtual engine::Task<> ApplyRewardConfigQueue() { co_return; }
};

}  // namespace Game::Services::LevelsRewards
