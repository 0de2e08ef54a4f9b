#include "foundation/app/tutorial/TutorialService.h"

#include <algorithm>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <unistd.h>

#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/tutorial/GameFlowTutorialCompleted.h"
#include "foundation/app/tutorial/TutorialServiceInstaller.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/app/tutorial/TutorialStepNames.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"

namespace Services::Tutorial {
namespace {

using Game::Services::Bootstrap::GameBootstrappedSignal;


// A remote config that is ready at once and carries one meaningful value, the skip switch given to
// it.
class SwitchConfig final : public RemoteConfig::IRemoteConfigService {
public:
    explicit SwitchConfig(bool skip) : skip_(skip) {}
    engine::SharedTask<> InitializationAwaiter() override { return engine::Task<>::CompletedTask().Share(); }
    engine::Task<> Bootstrap() override { co_return; }
    TirvelSdk::ParameterVariant GetValue(std::string_view key) const override {
        // Other keys answer with the number 0 rather than a boolean.
        return TirvelSdk::ParameterVariant(key == "skipTutorial" ? nlohmann::ordered_json(skip_)
                                                                 : nlohmann::ordered_json(0));
    }
    // Denies every key, even the one GetValue answers, so code that asks here first would not see
    // the switch.
    bool HasValue(std::string_view) const override { return false; }

private:
    bool skip_;
};

// One start of the game over a store file that outlives it: the tutorial is bootstrapped, and the game
// bootstrap's signal comes when the test says.
class GameStart {
public:
    GameStart(const std::filesystem::path& storePath, bool skip)
        : store(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(storePath))) {
        engine::SignalBusInstaller::Install(*container);
        container->Bind<engine::KeyValueStore>().FromInstance(store);
        container->Bind<Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<Analytics::IAnalyticsService>(analytics));
        container->Bind<RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<RemoteConfig::IRemoteConfigService>(std::make_shared<SwitchConfig>(skip)));
        // Declared here because the tutorial installer declares only its own two signals, while
        // the service also deals with this one.
        container->DeclareSignal<GameBootstrappedSignal>();
        container->Install<TutorialServiceInstaller>();
        container->Start();
        service = container->Resolve<ITutorialService>();
        bus = container->Resolve<engine::SignalBus>();
        // Subscribed before Bootstrap, so that a signal fired from within it would be counted too.
        // The handlers capture this, so a GameStart must stay at one address.
        bus->Subscribe<TutorialStepCompleted>([this](const TutorialStepCompleted& s) { stepSignals.push_back(s.step); });
        bus->Subscribe<GameFlowTutorialCompleted>([this] { ++gameFlowSignals; });
        service->Bootstrap();
    }
    // The container goes first, so whatever its services still write while being disposed of is in
    // the store when it is saved. The next GameStart on this path reads that file.
    ~GameStart() {
        container->Dispose();
        store->Save();
    }

    void GameBootstrapped() { bus->Fire<GameBootstrappedSignal>(); }
    // Returns the reported actions in order and checks on the way that each event has the
    // "tutorial" category and no parameters, so every test that calls it checks the event's shape
    // as well.
    std::vector<std::string> Actions() const {
        std::vector<std::string> out;
        for (const auto& e : analytics->Events()) {
            EXPECT_EQ(e.category, "tutorial");
            EXPECT_TRUE(e.parameters.is_null());
            out.push_back(e.action);
        }
        return out;
    }

    // Declared first, so it is built before the store, container and service and destroyed after
    // them.
    engine::testing::TestApp testApp;
    std::shared_ptr<engine::KeyValueStore> store;
    std::shared_ptr<Analytics::InMemoryAnalyticsService> analytics = std::make_shared<Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<ITutorialService> service;
    std::shared_ptr<engine::SignalBus> bus;
    std::vector<TutorialStep> stepSignals;
    int gameFlowSignals = 0;
};

// Gives each test an empty folder of its own for the store file, removed again afterwards.
class TutorialServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A parameterised name holds a '/', which would leave its parent folder behind.
        std::string name = info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        // The process id keeps test processes running side by side apart, and the name keeps the
        // tests within one process apart.
        directory = std::filesystem::temp_directory_path() / ("pet_tutorial_" + std::to_string(::getpid()) + "_" + name);
        // Clears what an interrupted run with the same process id may have left, since an old
        // store would make steps look completed.
        std::filesystem::remove_all(directory);
        std::filesystem::create_directories(directory);
    }
    void TearDown() override { std::filesystem::remove_all(directory); }
    std::filesystem::path StorePath() const { return directory / "store.db"; }

    std::filesystem::path directory;
};

TEST_F(TutorialServiceTest, AStepCompletedTwiceIsReportedOnceAndReadBackAfterARestart) {
    {
        GameStart start(StorePath(), false);
        EXPECT_FALSE(start.service->IsStepCompleted(TutorialStep::Feeding));
        start.service->SetStepCompleted(TutorialStep::Feeding);
        // The repeat must add neither an event nor a signal to the lists checked below.
        start.service->SetStepCompleted(TutorialStep::Feeding);
        start.service->SetStepCompleted(TutorialStep::MiniGameScreenShownAfterGameOpening);
        EXPECT_EQ(start.Actions(), (std::vector<std::string>{"feeding_completed",
                                                             "minigamescreenshownaftergameopening_completed"}));
        EXPECT_EQ(start.stepSignals, (std::vector<TutorialStep>{TutorialStep::Feeding,
                                                               TutorialStep::MiniGameScreenShownAfterGameOpening}));
        // Only one of the three game flow steps is done.
        EXPECT_EQ(start.gameFlowSignals, 0);
    }
    GameStart again(StorePath(), false);
    EXPECT_TRUE(again.service->IsStepCompleted(TutorialStep::Feeding));
    EXPECT_TRUE(again.service->IsStepCompleted(TutorialStep::MiniGameScreenShownAfterGameOpening));
    EXPECT_FALSE(again.service->IsStepCompleted(TutorialStep::Washing));
    // The stored format: one integer per step under its name, and the dictionary's key list.
    EXPECT_EQ(again.store->GetInt("TUTORIAL/Feeding", -1), 1);
    EXPECT_EQ(again.store->GetInt("TUTORIAL/MiniGameScreenShownAfterGameOpening", -1), 1);
    // Washing was asked about a few lines up. With the switch off, asking must not create an
    // entry.
    EXPECT_FALSE(again.store->HasKey("TUTORIAL/Washing"));
    // A comma stands before each name, the first included, and the names follow the order of
    // completion.
    EXPECT_EQ(again.store->GetString("TUTORIAL/__dic_keys__", ""), ",Feeding,MiniGameScreenShownAfterGameOpening");
    // The service has to find the stored entry here, as this run's own lists start out empty.
    again.service->SetStepCompleted(TutorialStep::Feeding);
    EXPECT_TRUE(again.Actions().empty()) << "completed in an earlier run";
    EXPECT_TRUE(again.stepSignals.empty());
}

TEST(TutorialStepNamesTest, EveryStepHasItsOwnNameAndReadsBack) {
    std::set<std::string_view> seen;
    // Relies on GardenTutorial being the last step and on the values running from 0 without gaps.
    // A step added after it would not be covered.
    for (int i = 0; i <= static_cast<int>(TutorialStep::GardenTutorial); ++i) {
        const auto step = static_cast<TutorialStep>(i);
        const std::string_view name = TutorialStepNames::NameOf(step);
        ASSERT_FALSE(name.empty()) << i;
        // The insertion reports false for a name already seen, which catches two steps sharing one
        // stored key.
        EXPECT_TRUE(seen.insert(name).second) << name;
        EXPECT_EQ(TutorialStepNames::FromName(name), step);
    }
    EXPECT_EQ(TutorialStepNames::NameOf(TutorialStep::MiniGameOpening), "MiniGameOpening");
    // One past GardenTutorial, which is 21: the index equals the size of the name table and fails
    // its bounds check.
    EXPECT_EQ(TutorialStepNames::NameOf(static_cast<TutorialStep>(22)), "");
    // The lookup is case-sensitive, so the lower-case form used in analytics actions does not read
    // back.
    EXPECT_EQ(TutorialStepNames::FromName("feeding"), std::nullopt);
}

// A step to complete, or a restart of the game followed by its bootstrap's signal.
constexpr std::optional<TutorialStep> kRestart = std::nullopt;

// Positions in firedAfter count from 0 and include restarts: in {MoodContext, kRestart, Feeding},
// Feeding is position 2.
struct FlowCase {
    const char* name;
    std::vector<std::optional<TutorialStep>> script;
    std::vector<int> firedAfter;  // script positions after which GameFlowTutorialCompleted came
};

class GameFlowTest : public TutorialServiceTest, public ::testing::WithParamInterface<FlowCase> {};

// Plays the script one entry at a time and notes the positions at which the game flow signal
// arrived, then compares them with the expected ones.
TEST_P(GameFlowTest, CompletesTheGameFlowOnceWhateverTheOrder) {
    const FlowCase& c = GetParam();
    std::vector<int> firedAfter;
    auto start = std::make_unique<GameStart>(StorePath(), false);
    start->GameBootstrapped();
    for (std::size_t i = 0; i < c.script.size(); ++i) {
        const int before = start->gameFlowSignals;
        if (c.script[i]) {
            start->service->SetStepCompleted(*c.script[i]);
        } else {
            // Destroyed before the new one is made, because a plain assignment would build the new
            // start first, and that would open the file before the old start had saved it.
            start.reset();
            start = std::make_unique<GameStart>(StorePath(), false);
            start->GameBootstrapped();
        }
        // After a restart the new GameStart counts from 0, so a signal fired while it starts up is
        // noted at the restart's position.
        if (start->gameFlowSignals > before) firedAfter.push_back(static_cast<int>(i));
        EXPECT_LE(start->gameFlowSignals - before, 1);
    }
    EXPECT_EQ(firedAfter, c.firedAfter);
    // The stored state has to agree with the signal: completed exactly when the script made it
    // fire.
    EXPECT_EQ(start->service->IsGameFlowTutorialCompleted(), !c.firedAfter.empty());
}

// The restart cases pin down the catch-up: once MiniGameOpening is stored, the next game bootstrap
// completes the screen step by itself. With MoodContext at 0 and MiniGameOpening at 1, the restart
// at 2 therefore fires. Without MoodContext the restart only fills in the screen step, and the
// signal waits for MoodContext. In the split case the last missing step comes at 4, and neither
// the restart at 5 nor the repeated MoodContext at 6 fires again.
INSTANTIATE_TEST_SUITE_P(
    Orders, GameFlowTest,
    ::testing::Values(
        FlowCase{"InOrder",
                 {TutorialStep::MoodContext, TutorialStep::MiniGameOpening,
                  TutorialStep::MiniGameScreenShownAfterGameOpening},
                 {2}},
        FlowCase{"Reversed",
                 {TutorialStep::MiniGameScreenShownAfterGameOpening, TutorialStep::MiniGameOpening,
                  TutorialStep::MoodContext},
                 {2}},
        FlowCase{"OtherStepsDoNotCount",
                 {TutorialStep::Feeding, TutorialStep::MoodContext, TutorialStep::MiniGameOpening,
                  TutorialStep::Washing, TutorialStep::MiniGameScreenOpening},
                 {}},
        FlowCase{"LeftBeforeTheGamesScreenCaughtUpAtTheNextStart",
                 {TutorialStep::MoodContext, TutorialStep::MiniGameOpening, kRestart},
                 {2}},
        FlowCase{"CaughtUpWithoutTheMoodContextWaitsForIt",
                 {TutorialStep::MiniGameOpening, kRestart, TutorialStep::MoodContext},
                 {2}},
        FlowCase{"SplitOverRunsFiresOnceInTheRunThatFinishesIt",
                 {TutorialStep::MoodContext, kRestart, TutorialStep::MiniGameScreenShownAfterGameOpening, kRestart,
                  TutorialStep::MiniGameOpening, kRestart, TutorialStep::MoodContext},
                 {4}},
        FlowCase{"NoCatchUpBeforeTheFirstMiniGame", {TutorialStep::MoodContext, kRestart, kRestart}, {}}),
    [](const ::testing::TestParamInfo<FlowCase>& info) { return std::string(info.param.name); });

TEST_F(TutorialServiceTest, ASkippedTutorialCompletesSilentlyAndAnnouncesTheGameFlowOncePerInstall) {
    {
        GameStart first(StorePath(), true);
        EXPECT_TRUE(first.service->IsStepCompleted(TutorialStep::Feeding));
        // Asking about the game flow counts as asking about its steps, none of which was set
        // before.
        EXPECT_TRUE(first.service->IsGameFlowTutorialCompleted());
        first.service->SetStepCompleted(TutorialStep::Washing);
        EXPECT_EQ(first.gameFlowSignals, 0) << "not before the game services are up";
        first.GameBootstrapped();
        EXPECT_EQ(first.gameFlowSignals, 1);
        // Completing a step explicitly stays silent too while the switch is on.
        first.service->SetStepCompleted(TutorialStep::MiniGameOpening);
        EXPECT_TRUE(first.Actions().empty());
        EXPECT_TRUE(first.stepSignals.empty());
        EXPECT_EQ(first.store->GetInt("TUTORIAL/Feeding", 0), 1) << "asked steps are stored as completed";
        EXPECT_FALSE(first.store->HasKey("TUTORIAL/Cleaning")) << "steps never asked stay unstored";
    }
    // Same store file, so the announcement made in the first run is remembered and not repeated.
    GameStart second(StorePath(), true);
    second.GameBootstrapped();
    EXPECT_EQ(second.gameFlowSignals, 0);
    EXPECT_TRUE(second.Actions().empty());
}

// The player finishes the flow normally and gets its signal. When the switch comes on in a later
// run, the flow is already stored as completed, so there is nothing left to announce.
TEST_F(TutorialServiceTest, ASkipSwitchedOnAfterTheGameFlowWasPlayedAnnouncesNothing) {
    {
        GameStart played(StorePath(), false);
        played.GameBootstrapped();
        for (TutorialStep s : {TutorialStep::MoodContext, TutorialStep::MiniGameOpening,
                               TutorialStep::MiniGameScreenShownAfterGameOpening})
            played.service->SetStepCompleted(s);
        EXPECT_EQ(played.gameFlowSignals, 1);
    }
    GameStart skipped(StorePath(), true);
    skipped.GameBootstrapped();
    EXPECT_EQ(skipped.gameFlowSignals, 0);
}

// Steps are stored and reported by name, and 40 has none because the values end at 21. The call
// has to throw before any event is sent.
TEST_F(TutorialServiceTest, AStepOutsideTheEnumerationIsRefused) {
    GameStart start(StorePath(), false);
    EXPECT_THROW(start.service->SetStepCompleted(static_cast<TutorialStep>(40)), std::invalid_argument);
    EXPECT_TRUE(start.Actions().empty());
}

}  // namespace
}  // namespace Services::Tutorial
