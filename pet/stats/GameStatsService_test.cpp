/*
 * Runs the real stats, currency, saving and event installers in one container, with doubles for
 * the clock, app info, session number, experience and analytics. Each StatsRun is one app start;
 * two runs over the same store act as a restart. A test fires signals on the bus or calls the
 * services, then checks the getters, the analytics journal or the stored text. Data reaches the
 * next run only if LoseFocus was called before the first one ended.
 */
#include "pet/stats/GameStatsService.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/data/TypeRegistry.h"
#include "engine/platform/IAppInfo.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/saving/ISavingService.h"
#include "foundation/saving/SavingInstaller.h"
#include "foundation/saving/SavingService.h"
#include "foundation/saving/migrations/Migrator.h"
#include "foundation/saving/testdata/SaveTestRecords.h"
#include "pet/currency/CurrencyServiceInstaller.h"
#include "contracts/pet/customization/configs/generic/BodyConfig.h"
#include "contracts/pet/customization/configs/generic/HatConfig.h"
#include "pet/events/CustomizationCategoryOpened.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "pet/events/InGameEventsInstaller.h"
#include "pet/events/MiniGameStartedEvent.h"
#include "pet/experience/IExperienceService.h"
#include "pet/experience/LevelUpSignal.h"
#include "pet/stats/CustomizationGameStatsTracker.h"
#include "pet/stats/GameContextChange.h"
#include "pet/stats/GameStatsServiceInstaller.h"
#include "pet/stats/MinigamesStatsTracker.h"
#include "pet/testing/EconomyTestRun.h"
#include "pet/testing/FakeExperienceService.h"
#include "pet/testing/SavedSessionDoubles.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"

namespace Game::Services::GameStats {
namespace {

using Customization::CustomizationType;
using Economy::Testing::AppVersion;
using Economy::Testing::EconomyTestRun;
using Economy::Testing::SessionAt;
using MiniGames::MiniGameType;
using Journal = std::vector<std::string>;
namespace Configs = Quorbeline::View::Customization::Configs;

// One app start as the project container makes it: the game stats service exists from the container's
// start, before the migrations run and the saving service loads.
struct StatsRun : EconomyTestRun {
    // The session and level are fixed for the whole run, so a test can tell which start a saved
    // session number came from.
    StatsRun(std::shared_ptr<engine::KeyValueStore> keptStore, int session, int level)
        : EconomyTestRun(std::move(keptStore)) {
        container->Bind<engine::IClock>().FromInstance(std::make_shared<engine::FakeClock>());
        container->Bind<engine::IAppInfo>().FromInstance(std::make_shared<AppVersion>());
        container->DeclareSignal<::Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
        container->DeclareSignal<::Services::Bootstrap::AppBootstrappedSignal>().OptionalSubscriber();
        container->Install<::Services::Saving::SavingInstaller>();
        // Registered before the saving load, so the migration test can read its food records as
        // SaveTest::FoodItem.
        SaveTest::RegisterKinds(
            *container->Resolve<engine::TypeRegistry>(::Services::Saving::SavingService::kTypeRegistryId));
        container->Bind<::Services::AppSession::IAppSessionService>().FromInstance(
            std::static_pointer_cast<::Services::AppSession::IAppSessionService>(
                std::make_shared<SessionAt>(session)));
        // The member initializers have run before this body, so analytics already exists and the
        // service reports to the very object the tests read.
        container->Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        container->Bind<Experience::IExperienceService>().FromInstance(
            std::static_pointer_cast<Experience::IExperienceService>(
                std::make_shared<Economy::Testing::FakeExperienceService>(level)));
        container->DeclareSignal<Experience::LevelUpSignal>().OptionalSubscriber();
        container->Install<InGameEvents::InGameEventsInstaller>();
        container->Install<Currency::CurrencyServiceInstaller>();
        container->Install<GameStatsServiceInstaller>();
        // Comes after the bindings because the eager stats service is made here and resolves its
        // dependencies at once. The bus member is null until this call.
        Start();
        stats = container->Resolve<IGameStatsService>();
        coins = container->Resolve<Currency::ICurrencyService>();
        saving = container->Resolve<::Services::Saving::ISavingService>();
    }

    // The app bootstrap's part that matters here: migrations, the saving load, then the signal.
    StatsRun& Bootstrapped() {
        // Migrations go first so that the load finds data in the current layout. The signal goes
        // last because it makes the trackers take their packages from the saving service.
        container->Resolve<Migrations::Migrator>()->Run(7);
        saving->Bootstrap();
        coins->Bootstrap();
        bus->Fire<::Services::Bootstrap::AppBootstrappedSignal>();
        return *this;
    }
    // False means that focus is lost, which is when the saving service writes its packages.
    void LoseFocus() { bus->Fire(::Services::AppState::AppStateChangeSignal{false}); }

    // Lists the events first and the user properties after them, so the result keeps the order
    // within each group but not between the two.
    Journal Analytics() const {
        Journal out;
        for (const auto& e : analytics->Events())
            out.push_back(fmt::format("{}/{} {}", e.category, e.action, e.parameters.dump()));
        for (const auto& p : analytics->UserProperties())
            out.push_back(fmt::format("{}={}", p.key, p.value.dump()));
        return out;
    }

    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<IGameStatsService> stats;
    std::shared_ptr<Currency::ICurrencyService> coins;
    std::shared_ptr<::Services::Saving::ISavingService> saving;
};

class GameStatsServiceTest : public ::testing::Test {
protected:
    // The fixture is built anew for each test, so runs inside one test share this store and
    // separate tests don't.
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
};

TEST_F(GameStatsServiceTest, ContextSwitchesAreCountedForTheRunOnly) {
    {
        // The inner block destroys this run, and with it the container, before the next start
        // opens the same store.
        StatsRun run(store, 1, 1);
        run.Bootstrapped();
        // Needs a started run, since Record subscribes through the bus.
        run.Record<GameContextChange>(
            [](const GameContextChange& c) { return std::to_string(c.changesCount); });
        for (int i = 0; i < 3; ++i) run.stats->IncrementContextChangeCount();
        run.stats->SetActiveContext(ContextType::Satiety);
        EXPECT_EQ(run.stats->CurrentSessionContextChangeCount(), 3);
        EXPECT_EQ(run.stats->CurrentContextPropertyType(), ContextType::Satiety);
        EXPECT_EQ(run.journal, (Journal{"1", "2", "3"}));
        run.LoseFocus();
    }
    // Focus loss saved the first run, yet the count is back to 0 and the context to None: neither
    // goes through a save package.
    StatsRun next(store, 2, 1);
    next.Bootstrapped();
    EXPECT_EQ(next.stats->CurrentSessionContextChangeCount(), 0);
    EXPECT_EQ(next.stats->CurrentContextPropertyType(), ContextType::None);
}

TEST_F(GameStatsServiceTest, CoinsAndLevelUpsReachAnalyticsAsEventsThenUserProperties) {
    StatsRun run(store, 1, 4);
    run.Bootstrapped();
    // The run begins with 150 coins: 150 + 10 = 160, then 160 - 40 = 120. Both balances appear
    // below because the analytics double keeps each property update, not just the latest.
    run.coins->Add(10);
    ASSERT_TRUE(run.coins->TryToReduce(40, "soap"));
    // The fake experience service stays at level 4, so the 5 in the event and the property can
    // only come from the signal.
    run.bus->Fire(Experience::LevelUpSignal{5});
    EXPECT_EQ(run.Analytics(), (Journal{
                                   R"(coins/income {"amount":10,"player_lvl":4})",
                                   R"(coins/spend {"amount":40,"placement":"soap","player_lvl":4})",
                                   R"(level/up {"player_lvl":5})",
                                   "balance=160",
                                   "balance=120",
                                   "level=5",
                               }));
    // Numbers must be JSON integers: an amount sent as 10.0 would fail here. Text values such as
    // the placement are skipped.
    for (const auto& e : run.analytics->Events())
        for (const auto& [key, value] : e.parameters.items())
            if (value.is_number()) {
                EXPECT_TRUE(value.is_number_integer()) << key;
            }
}

TEST_F(GameStatsServiceTest, CategoryOpeningsWearingAndGameStartsAreCountedAndSurviveARestart) {
    using InGameEvents::CustomizationCategoryOpened;
    {
        // Session 5 is the number the trackers should store for what follows.
        StatsRun run(store, 5, 1);
        run.Bootstrapped();
        run.bus->Fire(CustomizationCategoryOpened{CustomizationType::Hat});
        run.bus->Fire(CustomizationCategoryOpened{CustomizationType::Hat});
        // The hat's configuration supplies the category, so this sets the last wear session of Hat
        // to 5 without adding to its openings.
        run.bus->Fire(InGameEvents::CustomizationItemDressedEvent{
            std::make_shared<Configs::Generic::HatConfig>("cat_hat")});
        run.bus->Fire(InGameEvents::MiniGameStartedEvent{MiniGameType::Snake});
        // An item without a category counts as the body.
        run.bus->Fire(InGameEvents::CustomizationItemDressedEvent{nullptr});
        run.LoseFocus();
    }
    // In session 6 only Snake is started again. The customization numbers must therefore stay at
    // 5, while Snake goes from 1 to 2 and its last session becomes 6.
    StatsRun run(store, 6, 1);
    run.Bootstrapped();
    run.bus->Fire(InGameEvents::MiniGameStartedEvent{MiniGameType::Snake});
    const auto customization = run.stats->GetTracker<CustomizationGameStatsTracker>();
    const auto games = run.stats->GetTracker<MinigamesStatsTracker>();
    ASSERT_TRUE(customization && games);
    EXPECT_EQ(customization->GetNumberOfCategoryOpening(CustomizationType::Hat), 2);
    EXPECT_EQ(customization->GetCategoryOpenSessionNumber(CustomizationType::Hat), 5);
    EXPECT_EQ(customization->GetLastWearSessionNumber(CustomizationType::Hat), 5);
    EXPECT_EQ(customization->GetLastWearSessionNumber(CustomizationType::Body), 5);
    EXPECT_EQ(customization->GetNumberOfCategoryOpening(CustomizationType::Eyes), 0);
    EXPECT_EQ(games->GetNumberOfMiniGameOpening(MiniGameType::Snake), 2);
    EXPECT_EQ(games->GetLastMiniGameLastOpenSessionNumber(MiniGameType::Snake), 6);
    // Reading a game that was never started adds it to the map, which is why Plank is stored with
    // 0 below.
    EXPECT_EQ(games->GetNumberOfMiniGameOpening(MiniGameType::Plank), 0);

    // A game the names table does not know would spoil the package's save; it is not counted.
    run.bus->Fire(InGameEvents::MiniGameStartedEvent{static_cast<MiniGameType>(99)});
    run.LoseFocus();
    // Compares the exact stored text, so a changed type tag or game name fails here. Snake has 2,
    // one start from each run, and the value 99 has left no entry.
    EXPECT_EQ(store->GetString("savedKeys/GAME_STATS/MINIGAMES_STATS/OPENINGS_NUMBER"),
              R"({"$type":"SaveContainer<Map<MiniGameType,Int>>","Item":{"$type":"Map<MiniGameType,Int>",)"
              R"("$values":{"Plank":0,"Snake":2}}})");
}

TEST_F(GameStatsServiceTest, AskingForAnotherTypeThanATrackerFindsNone) {
    StatsRun run(store, 1, 1);
    run.Bootstrapped();
    // Neither tracker derives from these types, so the dynamic cast fails for both and the search
    // ends in null.
    EXPECT_EQ(run.stats->GetTracker<GameStatsService>(), nullptr);
    EXPECT_EQ(run.stats->GetTracker<IGameStatsService>(), nullptr);
    // The base type fits any tracker, so the first in the list is returned.
    EXPECT_NE(run.stats->GetTracker<IGameStatsTracker>(), nullptr);
}

TEST_F(GameStatsServiceTest, AnOldSaveStillMigratesAndLoadsWithTheServiceMadeAtContainerStart) {
    std::ifstream in(std::filesystem::path(PET_ASSETS_DIR).parent_path() / "foundation" / "saving" /
                     "testdata" / "OldSave.json");
    std::stringstream text;
    text << in.rdbuf();
    // A file that could not be opened reads as empty text, and the test would then go on without
    // an old save to migrate.
    ASSERT_FALSE(text.str().empty());
    // Stored before the run is bootstrapped, since that is when the migrations look for it.
    store->SetString("Save", text.str());
    {
        StatsRun run(store, 7, 1);
        run.Bootstrapped();
        // Adds a new count beside the migrated data, so that both have to be written by the same
        // save.
        run.bus->Fire(InGameEvents::MiniGameStartedEvent{MiniGameType::Plank});
        using Foods = std::shared_ptr<std::vector<SaveTest::FoodItem>>;
        const auto foods = run.saving->GetPackage<Foods>("FOOD_SERVICE/FOOD_RECORDS")->GetItem();
        ASSERT_NE(foods, nullptr);
        EXPECT_EQ(foods->size(), 2u);
        run.LoseFocus();
    }
    // The saved key list must hold the migrated packages as well as the new statistics.
    const std::string keys = store->GetString("savedKeys/__dic_keys__");
    for (const char* key :
         {"Properties", "FOOD_SERVICE/FOOD_RECORDS", "GAME_STATS/MINIGAMES_STATS/OPENINGS_NUMBER"})
        EXPECT_NE(keys.find(key), std::string::npos) << key << " in " << keys;
    // A further start reads the migrated store back: Plank was started once in session 7 and not
    // in session 8, so 1 is expected.
    StatsRun next(store, 8, 1);
    next.Bootstrapped();
    EXPECT_EQ(
        next.stats->GetTracker<MinigamesStatsTracker>()->GetNumberOfMiniGameOpening(MiniGameType::Plank), 1);
}

}  // namespace
}  // namespace Game::Services::GameStats
