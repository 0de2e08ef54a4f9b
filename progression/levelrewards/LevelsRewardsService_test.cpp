#include "progression/levelrewards/LevelsRewardsService.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"

namespace Game::Services::LevelsRewards {
namespace {

using Configs::RemoteConfig::Data::LevelsRewards::RewardType;
using Game::Progression::LevelRewards::CoinsLevelReward;
using Game::Progression::LevelRewards::FoodLevelReward;

TEST(LevelsRewardsServiceTest, CustomRewardsAreQueuedInOrderThenGroupedByType) {
    auto coins = [](int amount) {
        auto reward = std::make_shared<CoinsLevelReward>();
        reward->amount = amount;
        return reward;
    };
    auto food = std::make_shared<FoodLevelReward>();
    food->foodType = Configs::RemoteConfig::Data::Foods::FoodType::Banana;
    Game::Progression::LevelRewards::LevelRewards rewards;
    rewards.freeRewards = {food, coins(50), nullptr, coins(20)};
    LevelsRewardsService service;
    service.EnqueueRewardConfigFromCustomRewards(rewards);
    std::vector<std::string> queued;
    for (const auto& config : service.RewardConfigsQueue())
        queued.push_back(std::to_string(static_cast<int>(config.type)) + ":" + config.value().value_or("-"));
    EXPECT_EQ(queued, (std::vector<std::string>{"0:50", "0:20", "1:7"})) << "coins first, each type in its order";
}

}  // namespace
}  // namespace Game::Services::LevelsRewards
