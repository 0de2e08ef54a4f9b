#include "home/screens/satiety/FoodBox.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/screens/SatietyScreen.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewards.h"

namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems {
namespace {

class CountingRewards final : public Game::Services::LevelsRewards::ILevelsRewardsService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue()
        const override {
        return queue;
    }
    void EnqueueRewardConfigFromCustomRewards(
        const Game::Progression::LevelRewards::LevelRewards& rewards) override {
        queued += static_cast<int>(rewards.freeRewards.size());
    }
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
    int queued = 0;
};

class StripFoodBoxTest : public ::testing::Test {
protected:
    StripFoodBoxTest() {
        bed.remote->values["adsBoxFoods"] = R"([{"type": 0, "count": 2}, {"type": 2, "count": 1}])";
        bed.ads->holdRewarded = true;
        bed.LoadHome([this](engine::Container& c) {
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
            c.Bind<Game::Services::LevelsRewards::ILevelsRewardsService>().FromInstance(rewards);
        });
        bed.Frames(3);
        EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplySatietyContext>(), "");
        bed.Frames(30);
        auto* screen = bed.Need<Feeding::SatietyScreen>();
        box = screen ? screen->FoodBox() : nullptr;
    }
    void Tap() {
        box->_takeItButton->OnClick().Invoke();
        bed.Frames(2);
    }

    Game::Home::Testing::ContextsTestBed bed{{.withPet = false}};
    std::shared_ptr<Game::Home::Testing::FakeFoodService> foods =
        std::make_shared<Game::Home::Testing::FakeFoodService>();
    std::shared_ptr<CountingRewards> rewards = std::make_shared<CountingRewards>();
    FoodBox* box = nullptr;
};

TEST_F(StripFoodBoxTest, ATapOffersOneVideoAndTapsWhileItPlaysAreDropped) {
    ASSERT_NE(box, nullptr);
    Tap();
    Tap();
    EXPECT_EQ(bed.ads->rewarded, std::vector<std::string>{"foodBox"});
    EXPECT_TRUE(box->IsOffering());
    bed.ads->FinishRewarded(false);
    bed.Frames(2);
    EXPECT_FALSE(box->IsOffering());
    EXPECT_EQ(rewards->queued, 0) << "a declined video gives nothing";
    Tap();
    EXPECT_EQ(bed.ads->rewarded.size(), 2u) << "the box offers again";
}

TEST_F(StripFoodBoxTest, AVideoWatchedAfterTheStripWentStillGivesTheFoods) {
    ASSERT_NE(box, nullptr);
    Tap();
    EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyMoodContext>(), "");
    bed.Frames(30);
    bed.ads->FinishRewarded(true);
    bed.Frames(5);
    EXPECT_EQ(rewards->queued, 3) << "two apples and a cake";
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems
