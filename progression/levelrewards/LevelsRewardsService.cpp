#include "progression/levelrewards/LevelsRewardsService.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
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
}

void LevelsRewardsService::EnqueueRewardConfigFromCustomRewards(const Rewards::LevelRewards& rewards) {
    for (const auto& reward : rewards.freeRewards)
        if (reward) _rewardConfigsQueue.push_back(Rewards::ToRewardConfig(*reward, false));
    // Stable: rewards of one type keep their order.
    std::stable_sort(_rewardConfigsQueue.begin(), _rewardConfigsQueue.end(),
                     [](const auto& a, const auto& b) { return a.type < b.type; });
}

engine::Task<> LevelsRewardsService::DequeueRewardConfigAndApply() {
    if (_rewardConfigsQueue.empty()) co_return;
    const Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig config = _rewardConfigsQueue.front();
    _rewardConfigsQueue.pop_front();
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
    while (!_rewardConfigsQueue.empty()) {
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
    ParseLevelRewards();
    co_return;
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
