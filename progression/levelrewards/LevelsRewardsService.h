#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/di/Injector.h"
#include "progression/levelrewards/ILevelsRewardsService.h"
#include "sdk/config/IRemoteConfigService.h"

namespace Game::Services::LevelsRewards {

// Holds the level table read at start; rewards handed over are queued for the presenter screen.
class LevelsRewardsService final : public ILevelsRewardsService {
public:
    void Inject(engine::Injector& in);

    const std::vector<Game::Progression::LevelRewards::LevelRewards>& Rewards() const override {
        return _levelRewards;
    }
    engine::Task<> Bootstrap() override;
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue()
        const override {
        return _rewardConfigsQueue;
    }
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) override;

    static constexpr const char* kLevelsRewardsKey = "levelsRewards";

private:
    void ParseLevelRewards();

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::vector<Game::Progression::LevelRewards::LevelRewards> _levelRewards;
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> _rewardConfigsQueue;
};

}  // namespace Game::Services::LevelsRewards
