#pragma once
#include <deque>
#include <memory>
#include <vector>

#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "foundation/saving/ISaveContainer.h"
#include "progression/levelrewards/QueuedRewardConfigs.h"

namespace engine {
class KeyValueStore;
}
namespace Services::Saving {
class ISavingService;
}
namespace Game::Services::Experience {
class IExperienceService;
}

namespace Game::Services::LevelsRewards {

// Holds the level table read at start and the saved queue of rewards earned and not yet presented: the
// rewards of every level reached, and whatever other features hand over.
class LevelsRewardsService final : public ILevelsRewardsService {
public:
    static constexpr const char* LAST_FREE_APPLIED_LVL_KEY = "LEVELS_REWARDS/LAST_FREE_APPLIED_LVL";
    static constexpr const char* LAST_PREMIUM_APPLIED_LVL_KEY = "LEVELS_REWARDS/LAST_PREMIUM_APPLIED_LVL";
    static constexpr const char* REWARDS_CONFIG_QUEUE_KEY = "LEVELS_REWARDS/REWARD_CONFIGS_QUEUE";
    static constexpr const char* kLevelsRewardsKey = "levelsRewards";

    // The saving service, the store and the experience service may be missing in a test bed: then the
    // queue is not saved and no level is queued.
    void Inject(engine::Injector& in);

    const std::vector<Game::Progression::LevelRewards::LevelRewards>& Rewards() const override {
        return _levelRewards;
    }
    const QueuedRewardConfigs& RewardConfigsQueue() const override { return *_rewardConfigsQueue; }
    engine::Task<> Bootstrap() override;
    void EnqueueRewardConfigFromLevelRewards() override;
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) override;
    engine::Task<> DequeueRewardConfigAndApply() override;
    engine::Task<> ApplyRewardConfigQueue() override;

private:
    void ParseLevelRewards();
    void TakeUpSavedQueue();
    // Queues one list of every level from the stored counter up to the current level, storing the counter
    // after each level.
    void EnqueueLevels(const char* counterKey, bool isPremium, int level);
    void SortByType();

    // The appliers are made in it, so that they get the services they credit.
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    std::shared_ptr<::Services::Saving::ISavingService> _savingService;
    std::shared_ptr<engine::KeyValueStore> _store;
    bool _isBootstrapped = false;
    std::vector<Game::Progression::LevelRewards::LevelRewards> _levelRewards;
    QueuedRewardConfigsItem _rewardConfigsQueue = std::make_shared<QueuedRewardConfigs>();
    std::shared_ptr<::Services::Saving::ISaveContainer<QueuedRewardConfigsItem>> _rewardConfigsContainer;
};

}  // namespace Game::Services::LevelsRewards
