#pragma once
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"

namespace Game::Services::LevelsRewards {

// No level rewards are configured yet: it starts at once and nothing is ever queued.
class LevelsRewardsService final : public ILevelsRewardsService {
public:
    engine::Task<> Bootstrap() override;
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue()
        const override {
        return _rewardConfigsQueue;
    }
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) override;

private:
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> _rewardConfigsQueue;
};

}  // namespace Game::Services::LevelsRewards
