/*
 * Covers the energy rules first and the loot of a harvest after them. The energy tests drive the
 * manager directly with pot presses, clock changes and Tick, and read the result from the manager,
 * the recorded events and the store; one of them also runs the energy display and its video
 * button. The loot tests fix the random source by seed, so that a chosen roll or a long series of
 * harvests gives the same result in each run.
 */
#include "minigames/garden/GardenGamePlayManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiFactory.h"
#include "minigames/garden/GardenRewardManager.h"
#include "minigames/garden/GardenUI.h"
#include "minigames/garden/testing/GardenTestBed.h"

namespace Game::MiniGames::Garden {
namespace {

using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig;
using Configs::RemoteConfig::Data::LevelsRewards::RewardType;
using Testing::GardenTestBed;

// The three listeners write into these fields. last stays 0/0 until the first energy event, so a
// test has to press or Tick before it reads it.
struct EnergyTest : ::testing::Test {
    GardenTestBed bed;
    std::shared_ptr<GardenGamePlayManager> manager;
    EnergyReport last;
    int noAction = 0, acted = 0;

    // Initialize loads the stored energy, so a test that needs another count sets "USER_ENERGY"
    // before calling this.
    void Start() {
        manager = bed.container->Instantiate<GardenGamePlayManager>();
        manager->Initialize();
        manager->AddOnEnergyUpdateListener({this, &EnergyTest::Report});
        manager->AddOnUserInteractedWithNoActionListener({this, &EnergyTest::NoAction});
        manager->AddOnUserInteractedActionListener({this, &EnergyTest::Acted});
    }
    void Report(const EnergyReport& r) { last = r; }
    void NoAction() { ++noAction; }
    void Acted() { ++acted; }
    // The time is set as UTC on one fixed day, so two calls in a test differ only by their hours
    // and minutes.
    void SetLocalTime(int hour, int minute) {
        const auto day = engine::DateTime::FromParts(2026, 6, 1, hour, minute, 0, 0, engine::DateTimeKind::Utc);
        bed.app.clock().SetUtcNowUnixMs(day->ToUnixMs());
    }
};

TEST_F(EnergyTest, TheFirstActingPressOfAFirstVisitSpendsOneOfTwenty) {
    Start();
    GardenPlantBehaviour* pot = bed.Pot();
    EXPECT_EQ(manager->CurrentUserEnergy(), 20);
    EXPECT_FALSE(manager->GetLastUserActivitiesDate());
    manager->HandlePlantClick(pot);
    EXPECT_EQ(manager->CurrentUserEnergy(), 19);
    EXPECT_EQ(last.current, 19);
    EXPECT_EQ(last.maximum, 20);
    EXPECT_EQ(acted, 1);
    ASSERT_TRUE(manager->GetLastUserActivitiesDate());
    EXPECT_EQ(*manager->GetLastUserActivitiesDate(), GardenPlantBehaviour::Now());
    const std::string packed = bed.store->GetString(GardenGamePlayManager::LAST_USER_ACTIVITIES_DATE);
    // Checks that the moment is packed as a local one, the kind that GetLastUserActivitiesDate has
    // to convert back to UTC.
    EXPECT_EQ(packed.front(), '-') << "a local moment packs negative: " << packed;
    manager->LateDispose();
    EXPECT_EQ(bed.store->GetInt("USER_ENERGY"), 19);
}

TEST_F(EnergyTest, AUnitComesBackEverySeventyTwoMinutesFromTheLastActivity) {
    bed.store->SetInt("USER_ENERGY", 19);
    SetLocalTime(10, 0);
    Start();
    manager->SetUserActivitiesDate(GardenPlantBehaviour::Now());
    // After 71 minutes the gain is 1.183 hours times 0.833, about 0.986, which is cut to 0. The
    // minute after makes it 1.2 hours and a full unit.
    SetLocalTime(11, 11);
    manager->Tick();
    EXPECT_EQ(last.current, 19);
    SetLocalTime(11, 12);
    manager->Tick();
    EXPECT_EQ(last.current, 20);
    EXPECT_EQ(*manager->GetLastUserActivitiesDate(), GardenPlantBehaviour::Now()) << "the clock restarts at 11:12";
}

TEST_F(EnergyTest, ADayAndMoreAwayFillsUpToTwentyOnly) {
    bed.store->SetInt("USER_ENERGY", 0);
    Start();
    manager->SetUserActivitiesDate(GardenPlantBehaviour::Now());
    // 30 hours times 0.833 earns 25 units, but the gain is clamped to the 20 that are missing.
    bed.Hours(30);
    manager->Tick();
    EXPECT_EQ(last.current, 20) << "25 earned, 20 missing";
}

TEST_F(EnergyTest, APressWithNoEnergyLeftChangesNothingButTheFertilisedPotsBadge) {
    bed.store->SetInt("USER_ENERGY", 0);
    Start();
    // An activity moment must exist, otherwise the press would count as a first visit and fill the
    // energy up instead of being refused.
    manager->SetUserActivitiesDate(GardenPlantBehaviour::Now());
    GardenPlantBehaviour* pot = bed.Pot();
    manager->HandlePlantClick(pot);
    EXPECT_EQ(pot->GetOrderState(), 0) << "nothing planted";
    EXPECT_EQ(manager->CurrentUserEnergy(), 0);
    EXPECT_EQ(noAction, 1);
    EXPECT_TRUE(bed.ads->rewarded.empty());
}

TEST_F(EnergyTest, AFertilisedPotsPressIsFreeAndStartsItsVideo) {
    Start();
    GardenPlantBehaviour* pot = bed.Pot();
    manager->HandlePlantClick(pot);
    // The frame lets the planted pot move on, so that the second press acts on it and costs a
    // unit, from 19 to 18.
    bed.app.Frame();
    manager->HandlePlantClick(pot);
    EXPECT_EQ(manager->CurrentUserEnergy(), 18);
    // The third press gets false from the pot, so the manager returns before it spends anything.
    manager->HandlePlantClick(pot);
    EXPECT_EQ(manager->CurrentUserEnergy(), 18) << "the badge press costs nothing";
    EXPECT_EQ(bed.ads->rewarded, std::vector<std::string>{"gardenGetBadge"});
}

TEST_F(EnergyTest, AStoredEnergyOutsideItsRangeIsClampedAndABadMomentCountsAsAbsent) {
    // Each pair is the stored count and the one loaded: below the range, above it, and inside it,
    // where it stays unchanged.
    const std::pair<int, int> cases[] = {{-3, 0}, {99, 20}, {7, 7}};
    for (const auto& [stored, loaded] : cases) {
        bed.store->SetInt("USER_ENERGY", stored);
        Start();
        EXPECT_EQ(manager->CurrentUserEnergy(), loaded) << stored;
    }
    // Text that is not a number must read as no moment at all and leave a warning, not throw.
    bed.store->SetString(GardenGamePlayManager::LAST_USER_ACTIVITIES_DATE, "soon");
    engine::Log::Capture log;
    EXPECT_FALSE(manager->GetLastUserActivitiesDate());
    EXPECT_TRUE(log.Contains("unreadable"));
}

TEST_F(EnergyTest, TheTakeItVideoGivesFiveUnitsShownOnTheNextFrame) {
    bed.store->SetInt("USER_ENERGY", 0);
    Start();
    manager->SetUserActivitiesDate(GardenPlantBehaviour::Now());
    // The manager is bound before the canvas objects are injected, so the display works on this
    // instance and not on another one.
    bed.container->Bind<GardenGamePlayManager>().FromInstance(manager);
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Display");
    auto* button = engine::UiFactory::CreateButton("TakeIt", canvas->GetTransform(), "+5", engine::Color::White(),
                                                  engine::Color::White());
    engine::Text* counter = engine::UiFactory::CreateText("Count", canvas->GetTransform(), "", 40, engine::Color::White());
    engine::Image* fill = engine::UiFactory::CreateImage("Fill", canvas->GetTransform(), engine::Color::White());
    engine::GameObject* bar = engine::GameObject::Create("Bar", canvas->GetTransform());
    auto* ui = canvas->GetGameObject()->AddComponent<GardenUI>();
    ui->Setup({button, counter, fill, bar});
    engine::InjectGameObject(*bed.container, canvas->GetGameObject());
    bed.app.Frame();
    // The tick reports 0 of 20, and that report is what makes the display swap the bar for the
    // button.
    manager->Tick();
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf()) << "no energy: the button shows";
    EXPECT_FALSE(bar->ActiveSelf());
    // The ad stays unanswered while held, so the second click comes during the first video and
    // must not ask for another.
    bed.ads->hold = true;
    button->OnClick().Invoke();
    button->OnClick().Invoke();
    EXPECT_EQ(bed.ads->rewarded, std::vector<std::string>{"gardenTakeItButton"}) << "one video at a time";
    bed.ads->Answer(true);
    bed.app.Frame();
    EXPECT_EQ(manager->CurrentUserEnergy(), 5);
    // The count is already 5 before this tick, but the label and the bar follow the report it
    // sends: 5 of 20 is a fill of 0.25.
    manager->Tick();
    EXPECT_EQ(counter->GetText(), "5/20");
    EXPECT_FLOAT_EQ(fill->GetFillAmount(), 0.25f);
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    EXPECT_TRUE(bar->ActiveSelf());
}

TEST_F(EnergyTest, AHarvestedGardenActionAddsAUnitUpToTwenty) {
    Start();
    // The event is raised on the reward manager taken from the container, the same instance the
    // energy manager listens to. At 20 the extra unit is lost.
    bed.container->Resolve<GardenRewardManager>()->OnActionRewardEvent().Invoke(1);
    EXPECT_EQ(manager->CurrentUserEnergy(), 20);
    // Taking one unit away first shows that the next reward really adds: 19 becomes 20.
    manager->AddEnergy(-1);
    bed.container->Resolve<GardenRewardManager>()->OnActionRewardEvent().Invoke(1);
    EXPECT_EQ(manager->CurrentUserEnergy(), 20);
}

// Seeds whose first draws (coin factor, food, then the weighted roll) give the roll wanted.
std::uint64_t SeedRolling(int roll) {
    // The upper bounds are exclusive, so the third draw is 1..100. The draws must keep the order
    // and ranges of GenerateLoot, or the seed found would give another roll there. A roll outside
    // 1..100 would keep the loop going without end.
    for (std::uint64_t seed = 1;; ++seed) {
        engine::Random source(seed);
        source.Range(1, 4);
        source.Range(0, 12);
        if (source.Range(1, 101) == roll) return seed;
    }
}

TEST(GardenRewardManagerTest, TheRollPicksCoinsFoodOrAGardenActionByItsWeights) {
    // Both edges of each band are tried: 1..30 gives coins, 31..70 food and 71..100 a garden
    // action, which makes the weights 30, 40 and 30.
    const std::pair<int, RewardType> cases[] = {{1, RewardType::Coins},   {30, RewardType::Coins},
                                                {31, RewardType::Food},   {70, RewardType::Food},
                                                {71, RewardType::GardenAction}, {100, RewardType::GardenAction}};
    for (const auto& [roll, type] : cases) {
        engine::Random source(SeedRolling(roll));
        EXPECT_EQ(GardenRewardManager::GenerateLoot(source).type, type) << roll;
    }
}

TEST(GardenRewardManagerTest, ManyHarvestsShareOutAsTheTableSays) {
    engine::Random source(77);
    std::map<std::string, int> counts;
    int coins = 0, food = 0, actions = 0;
    constexpr int n = 10000;
    for (int i = 0; i < n; ++i) {
        const LevelRewardConfig loot = GardenRewardManager::GenerateLoot(source);
        const std::string value = loot.value().value_or("");
        // Coin amounts get a prefix and food is counted under its bare name, so one map holds both
        // without a clash.
        if (loot.type == RewardType::Coins) ++coins, ++counts["coins " + value];
        if (loot.type == RewardType::Food) ++food, ++counts[value];
        if (loot.type == RewardType::GardenAction) {
            ++actions;
            EXPECT_EQ(value, "1");
        }
    }
    // For 10000 draws at 0.3 the standard deviation is about 0.0046, so 0.02 leaves more than four
    // of them. The shares below rest on fewer draws, about 3000 for coins and 4000 for food.
    EXPECT_NEAR(coins / double(n), 0.3, 0.02);
    EXPECT_NEAR(food / double(n), 0.4, 0.02);
    EXPECT_NEAR(actions / double(n), 0.3, 0.02);
    for (const char* amount : {"coins 100", "coins 200", "coins 300"})
        EXPECT_NEAR(counts[amount] / double(coins), 1 / 3.0, 0.04) << amount;
    for (const char* kind : {"Apple", "Burger", "Cake", "Pepper", "Tomato", "Worm", "Bacon", "Banana", "Carrot",
                             "Chicken", "Hotdog", "Pancake"})
        EXPECT_NEAR(counts[kind] / double(food), 1 / 12.0, 0.02) << kind;
}

TEST(GardenRewardManagerTest, AHarvestQueuesItsRewardAndAGardenActionAlsoReachesTheGarden) {
    GardenTestBed bed;
    auto rewards = bed.container->Resolve<GardenRewardManager>();
    int actions = 0;
    auto listener = Utils::Events::Listener<int>(std::function<void(const int&)>([&](const int& n) { actions += n; }));
    rewards->OnActionRewardEvent().AddListener(listener);
    // GetReward draws from the shared source, so seeding it settles the result: 90 lies in the
    // garden action band, and 10 further down in the coin band.
    engine::Random::Shared().Seed(SeedRolling(90));
    rewards->GetReward().Forget();
    ASSERT_EQ(bed.rewards->queued.size(), 1u);
    EXPECT_EQ(bed.rewards->queued[0].type, RewardType::GardenAction);
    EXPECT_EQ(actions, 1);
    engine::Random::Shared().Seed(SeedRolling(10));
    rewards->GetReward().Forget();
    EXPECT_EQ(bed.rewards->queued[1].type, RewardType::Coins);
    // Still 1: the coin reward was queued like the first, but it did not raise the action event.
    EXPECT_EQ(actions, 1);
}

}  // namespace
}  // namespace Game::MiniGames::Garden
