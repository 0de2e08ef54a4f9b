#include "progression/levelrewards/LevelsRewardsService.h"

#include <algorithm>

namespace Game::Services::LevelsRewards {

void LevelsRewardsService::EnqueueRewardConfigFromCustomRewards(
    const Game::Progression::LevelRewards::LevelRewards& rewards) {
    for (const auto& reward : rewards.freeRewards)
        if (reward) _rewardConfigsQueue.push_back(reward->ToRewardConfig());
    // Stable: rewards of one type keep their order.
    std::stable_sort(_rewardConfigsQueue.begin(), _rewardConfigsQueue.end(),
                     [](const auto& a, const auto& b) { return a.type < b.type; });
}

engine::Task<> LevelsRewardsService::Bootstrap() {
    co_return;
}

}  // namespace Game::Services::LevelsRewards
