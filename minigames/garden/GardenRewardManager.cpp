/*
 * Draws the loot for a harvest and passes it on. GetReward generates one reward, tells the garden
 * at once if it is a garden action, queues it with the level rewards and then waits for the
 * presenter. Missing services are tolerated: without the rewards service the loot is logged as
 * lost, and without the opener it stays queued but is not presented here.
 */
#include "minigames/garden/GardenRewardManager.h"

#include <exception>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "foundation/utils/random/RandomObjectGenerator.h"
#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewardConversions.h"
#include "contracts/sdk/config/data/FoodType.h"

namespace Game::MiniGames::Garden {

using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig;
using Configs::RemoteConfig::Data::LevelsRewards::RewardType;

namespace {
// A drawn number is cast straight to FoodType, so this count has to change together with that
// enum.
constexpr int FoodKinds = 12;

LevelRewardConfig Reward(RewardType type, std::string value) {
    LevelRewardConfig reward;
    reward.type = type;
    reward.SetValue(value);
    return reward;
}
}  // namespace

void GardenRewardManager::Inject(engine::Injector& in) {
    in.TryResolve(_levelsRewardsService);
    in.TryResolve(_presenterOpener);
}

LevelRewardConfig GardenRewardManager::GenerateLoot(engine::Random& source) {
    // The factor and the food are drawn before the kind of reward is known, so a call uses these
    // draws in the same order whichever reward wins. A factor of 2 makes the coins 200.
    const int factor = source.Range(1, 4);
    const auto food = static_cast<Configs::RemoteConfig::Data::Foods::FoodType>(source.Range(0, FoodKinds));
    Utils::Random::RandomObjectGenerator<LevelRewardConfig> table;
    table.AddRandomObject(Reward(RewardType::Coins, std::to_string(100 * factor)), CoinsWeight);
    table.AddRandomObject(Reward(RewardType::Food, std::string(Configs::RemoteConfig::Data::Foods::ToString(food))),
                          FoodWeight);
    table.AddRandomObject(Reward(RewardType::GardenAction, "1"), GardenActionWeight);
    return table.GetRandomObject(source);
}

LevelRewardConfig GardenRewardManager::GenerateLoot() { return GenerateLoot(engine::Random::Shared()); }

engine::Task<> GardenRewardManager::GetReward() {
    LevelRewardConfig loot = GenerateLoot();
    // This comes before the checks below, so listeners get the action even when the reward cannot
    // be queued.
    if (loot.type == RewardType::GardenAction) _onActionRewardEvent.Invoke(1);
    auto reward = Game::Progression::LevelRewards::ToLevelReward(loot);
    if (!_levelsRewardsService || !reward) {
        engine::Log::Error("garden: no level rewards to hand the harvest's reward to; it is lost");
        co_return;
    }
    Game::Progression::LevelRewards::LevelRewards rewards;
    rewards.freeRewards.push_back(std::move(reward));
    _levelsRewardsService->EnqueueRewardConfigFromCustomRewards(rewards);
    // The opener outlives the garden scene, so the presentation ends even if the player leaves meanwhile.
    std::shared_ptr<Game::Services::Customization::IPresenterScreenOpener> opener = _presenterOpener;
    if (!opener) co_return;
    try {
        // Open may return nothing to wait for. A failure is logged and goes no further, and the
        // reward was queued before this point.
        if (auto presented = opener->Open()) co_await *presented;
    } catch (const std::exception& e) {
        engine::Log::Error("garden: the harvest's reward could not be presented: {}", e.what());
    }
}

}  // namespace Game::MiniGames::Garden
