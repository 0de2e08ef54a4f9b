/*
 * Runs the gift box inside a loaded home scene with fake ads, foods and rewards, and checks what a
 * tap leads to. The fixture opens the satiety context and takes the box from its screen; tests
 * then tap, finish the held video by hand and advance frames so that routines can run. One fixture
 * uses a fixed box content, the derived one uses the content from the bundled configuration.
 */
#include "home/screens/satiety/FoodBox.h"

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/Button.h"
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/screens/SatietyScreen.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "pet/food/FoodConfigSet.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
#include "contracts/progression/levelrewards/FoodLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "sdk/config/BundledRemoteConfig.h"
#include "contracts/sdk/config/data/LevelRewardConfig.h"
#include "contracts/sdk/config/data/RewardType.h"

namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig;
using Configs::RemoteConfig::Data::LevelsRewards::RewardType;

// Records rewards instead of presenting them. The queue holds the converted configurations, while
// the running total is kept apart and stays as it is when a test clears the queue.
class CountingRewards final : public Game::Services::LevelsRewards::ILevelsRewardsService {
public:
    engine::Task<> Bootstrap() override { co_return; }
    const std::deque<LevelRewardConfig>& RewardConfigsQueue() const override { return queue; }
    void EnqueueRewardConfigFromCustomRewards(
        const Game::Progression::LevelRewards::LevelRewards& rewards) override {
        queued += static_cast<int>(rewards.freeRewards.size());
        for (const auto& reward : rewards.freeRewards) queue.push_back(Game::Progression::LevelRewards::ToRewardConfig(*reward));
    }
    std::deque<LevelRewardConfig> queue;
    int queued = 0;
};

// Two entries but three pieces: 2 of type 0 and 1 of type 2. The tests count pieces.
constexpr const char* kTwoApplesAndACake = R"([{"type": 0, "count": 2}, {"type": 2, "count": 1}])";

// The box as the game ships it: the bundled configuration's "adsBoxFoods", as the configuration service
// hands it over.
std::string ShippedBox() {
    const auto bundled = Configs::RemoteConfig::BundledRemoteConfig::Load(
        std::filesystem::path(PET_ASSETS_DIR) / Configs::RemoteConfig::BundledRemoteConfig::kAssetPath);
    if (!bundled.Document()) return "";
    // The parameters are a list, so the key is searched for; dump() turns its value back into JSON
    // text, the form the fixture takes.
    for (const auto& parameter : bundled.Document()->at("remote_config").at("parameters"))
        if (parameter.at("key") == "adsBoxFoods") return parameter.at("value").dump();
    return "";
}

class StripFoodBoxTest : public ::testing::Test {
protected:
    explicit StripFoodBoxTest(const std::string& foodsInTheBox = kTwoApplesAndACake) {
        // Set before the home scene loads, so the box content is already in place for whatever
        // reads it during loading.
        bed.remote->values["adsBoxFoods"] = foodsInTheBox;
        // Keeps a rewarded video open until FinishRewarded is called, which lets a test act while
        // it plays.
        bed.ads->holdRewarded = true;
        bed.LoadHome([this](engine::Container& c) {
            // Bound as instances, so the tests inspect the same objects that the commands change.
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
            c.Bind<Game::Services::LevelsRewards::ILevelsRewardsService>().FromInstance(rewards);
        });
        bed.Frames(3);
        EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplySatietyContext>(), "");
        bed.Frames(30);
        auto* screen = bed.Need<Feeding::SatietyScreen>();
        // Stays null when the screen did not come up, which is why each test asserts on it before
        // tapping.
        box = screen ? screen->FoodBox() : nullptr;
    }
    void Tap() {
        box->_takeItButton->OnClick().Invoke();
        bed.Frames(2);
    }

    // Declared first and so destroyed last, after the fixture's own pointers to the fakes. All the
    // members are initialised before the constructor body binds them.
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
    // Two taps leave a single entry, because the second arrived while the first video was still
    // held.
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
    // Switching to the mood context takes the strip away while the video is still open.
    EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyMoodContext>(), "");
    bed.Frames(30);
    bed.ads->FinishRewarded(true);
    bed.Frames(5);
    // The count is 2 + 1, reached although the component that started the offer is no longer on
    // screen.
    EXPECT_EQ(rewards->queued, 3) << "two apples and a cake";
}

class ShippedFoodBoxTest : public StripFoodBoxTest {
protected:
    // ShippedBox is a free function, so it can be called here before the base fixture exists.
    ShippedFoodBoxTest() : StripFoodBoxTest(ShippedBox()) {}
    // What the reward presenter does with each food it shows.
    void Present() {
        // Each queue entry is worth one piece, so a food with a count of 2 needs two entries.
        // Rewards that are not food are skipped.
        for (const LevelRewardConfig& config : rewards->queue)
            if (const auto food = std::dynamic_pointer_cast<Game::Progression::LevelRewards::FoodLevelReward>(
                    Game::Progression::LevelRewards::ToLevelReward(config)))
                foods->AddFood(food->foodType, 1);
        rewards->queue.clear();
    }
};

TEST_F(ShippedFoodBoxTest, ItsVideoGivesThreeFoodsThatHavePictures) {
    ASSERT_NE(box, nullptr);
    const auto configured = nlohmann::json::parse(ShippedBox()).get<std::vector<Game::Services::Food::FoodRecord>>();
    ASSERT_EQ(configured.size(), 3u) << "three foods in the box";
    const auto pictured = Game::Services::Food::FoodConfigSet::Load(
        std::filesystem::path(PET_ASSETS_DIR) / Game::Services::Food::FoodConfigSet::kAssetPath);
    int pieces = 0;
    for (const auto& record : configured) {
        const auto& all = pictured.FoodConfigs();
        const auto it = std::find_if(all.begin(), all.end(), [&](const auto& c) { return c->Type() == record.type; });
        // Fatal on purpose: the next line dereferences the iterator.
        ASSERT_NE(it, all.end()) << "food " << static_cast<int>(record.type) << " has a configuration";
        EXPECT_TRUE((*it)->FoodSprite()) << "and a picture";
        EXPECT_GT(record.count, 0);
        // With none held beforehand, the counts compared at the end come from the box alone.
        EXPECT_EQ(foods->GetFoodRecordByType(record.type), nullptr) << "not yet held";
        pieces += record.count;
    }

    Tap();
    bed.ads->FinishRewarded(true);
    bed.Frames(5);
    // Checked before Present, which empties the queue.
    ASSERT_EQ(static_cast<int>(rewards->queue.size()), pieces) << "one food reward per piece, queued for the presenter";
    for (const LevelRewardConfig& config : rewards->queue) EXPECT_EQ(config.type, RewardType::Food);
    Present();
    for (const auto& record : configured) {
        const auto held = foods->GetFoodRecordByType(record.type);
        ASSERT_NE(held, nullptr) << static_cast<int>(record.type);
        EXPECT_EQ(held->count, record.count);
    }
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems
