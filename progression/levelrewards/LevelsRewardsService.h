#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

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
    engine::Task<> DequeueRewardConfigAndApply() override;
    engine::Task<> ApplyRewardConfigQueue() override;

    static constexpr const char* kLevelsRewardsKey = "levelsRewards";

private:
    void ParseLevelRewards();

    // The appliers are made in it, so that they get the services they credit.
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::vector<Game::Progression::LevelRewards::LevelRewards> _levelRewards;
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> _rewardConfigsQueue;
};

}  // namespace Game::Services::LevelsRewards
