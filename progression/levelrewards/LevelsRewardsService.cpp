#include "progression/levelrewards/LevelsRewardsService.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "foundation/saving/ISavingService.h"
#include "pet/experience/IExperienceService.h"
#include "progression/levelrewards/appliers/RewardAppliers.h"
#include "sdk/config/RemoteConfigJson.h"
#include "sdk/config/data/LevelRewardsConfig.h"

namespace Game::Services::LevelsRewards {

using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardsConfig;
using Configs::RemoteConfig::Data::LevelsRewards::RewardType;
namespace Rewards = Game::Progression::LevelRewards;

void LevelsRewardsService::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.Resolve(_remoteConfigService);
    in.TryResolve(_experienceService);
    in.TryResolve(_savingService);
    in.TryResolve(_store);
}

void LevelsRewardsService::EnqueueRewardConfigFromLevelRewards() {
    if (!_isBootstrapped || !_experienceService || !_store) return;
    const int level = _experienceService->Level();
    EnqueueLevels(LAST_FREE_APPLIED_LVL_KEY, false, level);
    // Apart from the free counter: a save whose premium counter lags behind still gets those levels.
    EnqueueLevels(LAST_PREMIUM_APPLIED_LVL_KEY, true, level);
    SortByType();
}

void LevelsRewardsService::EnqueueLevels(const char* counterKey, bool isPremium, int level) {
    // A counter below 0 (a damaged store) reads as none queued yet, not as entry -1.
    const int last = std::max(0, _store->GetInt(counterKey, 0));
    const int tableEnd = static_cast<int>(_levelRewards.size());
    for (int n = last + 1; n <= level && n <= tableEnd; ++n) {
        const Rewards::LevelRewards& entry = _levelRewards[static_cast<std::size_t>(n - 1)];
        for (const auto& reward : isPremium ? entry.premiumRewards : entry.freeRewards)
            if (reward) _rewardConfigsQueue->push_back(Rewards::ToRewardConfig(*reward, isPremium));
        // Level by level: a level whose rewards are queued is never queued again.
        _store->SetInt(counterKey, n);
    }
}

void LevelsRewardsService::EnqueueRewardConfigFromCustomRewards(const Rewards::LevelRewards& rewards) {
    for (const auto& reward : rewards.freeRewards)
        if (reward) _rewardConfigsQueue->push_back(Rewards::ToRewardConfig(*reward, false));
    SortByType();
}

void LevelsRewardsService::SortByType() {
    // Stable: rewards of one type keep their order. In place, so the saved package still holds the queue.
    std::stable_sort(_rewardConfigsQueue->begin(), _rewardConfigsQueue->end(),
                     [](const auto& a, const auto& b) { return a.type < b.type; });
}

engine::Task<> LevelsRewardsService::DequeueRewardConfigAndApply() {
    if (_rewardConfigsQueue->empty()) co_return;
    const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig config = _rewardConfigsQueue->front();
    _rewardConfigsQueue->pop_front();
    // Its error is logged by the conversion.
    const std::shared_ptr<Rewards::LevelReward> reward = Rewards::ToLevelReward(config);
    if (!reward) co_return;
    const std::shared_ptr<engine::Container> container = _container.lock();
    if (!container) throw std::logic_error("The level rewards' container is gone; a reward is lost");
    const auto applier = Rewards::Appliers::CreateRewardApplier(*container, reward);
    if (!applier) {
        engine::Log::Error("No applier for rewards of type {}; the reward is dropped", static_cast<int>(config.type));
        co_return;
    }
    co_await applier->Apply();
}

engine::Task<> LevelsRewardsService::ApplyRewardConfigQueue() {
    while (!_rewardConfigsQueue->empty()) {
        try {
            co_await DequeueRewardConfigAndApply();
        } catch (const engine::OperationCanceledException&) {
            throw;
        } catch (const std::exception& e) {
            // Its config has left the queue; the rest is still the player's.
            engine::Log::Error("A queued reward could not be applied: {}", e.what());
        }
    }
}

engine::Task<> LevelsRewardsService::Bootstrap() {
    if (_isBootstrapped) co_return;
    ParseLevelRewards();
    TakeUpSavedQueue();
    _isBootstrapped = true;
    EnqueueRewardConfigFromLevelRewards();
    co_return;
}

void LevelsRewardsService::TakeUpSavedQueue() {
    if (!_savingService) return;
    _rewardConfigsContainer = _savingService->GetPackage<QueuedRewardConfigsItem>(REWARDS_CONFIG_QUEUE_KEY);
    // The queue an earlier run saved goes first; rewards handed over before the start (a food box, squishing
    // coins) stay after it rather than being dropped. The live queue stays the same object, so a reference
    // taken before the start still holds it.
    if (const QueuedRewardConfigsItem saved = _rewardConfigsContainer->GetItem();
        saved && saved != _rewardConfigsQueue)
        _rewardConfigsQueue->insert(_rewardConfigsQueue->begin(), saved->begin(), saved->end());
    _rewardConfigsContainer->SetItem(_rewardConfigsQueue);
}

void LevelsRewardsService::ParseLevelRewards() {
    _levelRewards.clear();
    std::vector<LevelRewardsConfig> table;
    try {
        std::string error;
        const auto parsed = Configs::RemoteConfig::TryParseJson<std::vector<LevelRewardsConfig>>(
            _remoteConfigService->GetValue(kLevelsRewardsKey).StringValue(), &error);
        if (!error.empty()) {
            engine::Log::Error("Level rewards \"{}\" cannot be read: {}", kLevelsRewardsKey, error);
            return;
        }
        if (parsed) table = *parsed;
    } catch (const std::exception& e) {
        engine::Log::Error("Level rewards \"{}\" cannot be read: {}", kLevelsRewardsKey, e.what());
        return;
    }
    for (const auto& level : table) {
        Rewards::LevelRewards rewards;
        for (const auto& config : level.rewards) {
            // Only these kinds are granted per level; the rest are left out without a word.
            switch (config.type) {
                case RewardType::Coins:
                case RewardType::Food:
                case RewardType::Soap:
                case RewardType::Customization:
                case RewardType::MiniGame:
                    break;
                default:
                    continue;
            }
            auto reward = Rewards::ToLevelReward(config);
            if (!reward) continue;
            (config.isPremium ? rewards.premiumRewards : rewards.freeRewards).push_back(std::move(reward));
        }
        _levelRewards.push_back(std::move(rewards));
    }
}

}  // namespace Game::Services::LevelsRewards
