#include <climits>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/SignalBus.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "home/commands/navigation/MiniGameLoadCommand.h"
#include "home/commands/navigation/NavigateToCustomizationItem.h"
#include "home/commands/navigation/PlayGameTask.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "home/testing/ModifierListProperties.h"
#include "contracts/pet/customization/configs/generic/HatConfig.h"
#include "pet/events/InGameEventsInstaller.h"
#include "pet/events/MiniGameStartedEvent.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/tasks/EatFoodMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/FillPropertyToLevelTask.h"
#include "contracts/progression/gametasks/tasks/PlayMiniGameMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/TalkToPommiMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/UnlockNewCustomizationTask.h"
#include "contracts/progression/gametasks/tasks/UseSoapMultipleTimesTask.h"
#include "contracts/progression/gametasks/testing/InertGameTask.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"
#include "ui/loader/LoaderAlert.h"
#include "ui/main/MainScreen.h"
#include "ui/main/quorbeline/QuorbelineScreen.h"
#include "ui/main/testing/StandInOwnedScreens.h"
#include "ui/modals/NotEnoughEnergyModal.h"
#include "ui/modals/testing/ModalTestBed.h"
#include "ui/root/RootNavigatorsLayout.h"

namespace Game::Commands::Navigation {
namespace {

using Game::Contexts::ContextController::ContextType;
using Game::Services::MiniGames::MiniGameType;
using UI::Root::ScreensNavigator::Screens::Main::MainScreen;
// The screens bound under the keys by which the commands open them.
using CustomizationItemsScreen = UI::Root::ScreensNavigator::Screens::Main::Testing::StandInCustomizationItemsScreen;
using CustomizationScreen = UI::Root::ScreensNavigator::Screens::Main::Testing::StandInCustomizationScreen;
using MiniGamesScreen = UI::Root::ScreensNavigator::Screens::Main::Testing::StandInMiniGamesScreen;
using UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal;

// Records every load with the container its extra bindings went into; a game scene completes
// `gameLoadFrames` frames later or, with `fail`, fails then.
class RecordingScenes final : public ::Services::Scenes::IScenesService {
public:
    struct Load {
        std::string name;
        engine::LoadSceneMode mode = engine::LoadSceneMode::Additive;
        ::Services::Scenes::ContainerMode containerMode = ::Services::Scenes::ContainerMode::Child;
        std::shared_ptr<engine::Container> container;
        // Stays false while the load waits and for good when it throws, so a test can tell a
        // finished load from one that was merely asked for.
        bool done = false;
    };
    bool IsLoaded(const std::string&) const override { return false; }
    engine::Task<> LoadScene(std::string name, engine::LoadSceneMode mode, ::Services::Scenes::ExtraBindings extra,
                             ::Services::Scenes::ContainerMode containerMode,
                             ::Services::Scenes::ExtraBindings) override {
        // The bindings run at once, before the first wait, on a fresh container of this load's
        // own. A test can then resolve from it what the command bound for the scene.
        auto container = std::make_shared<engine::Container>();
        if (extra) extra(*container);
        // Recorded before the wait, so a load that breaks later still counts: a failing Snake
        // scene gives one entry with done still false.
        loads.push_back({name, mode, containerMode, container});
        // The index is kept instead of a reference because other loads can be pushed while this
        // coroutine waits, and a growing vector moves its elements.
        const std::size_t index = loads.size() - 1;
        // The home scene takes one frame whatever gameLoadFrames says, so a test that slows the
        // games down does not slow the pet tab.
        for (int i = 0; i < (IsHome(name) ? 1 : gameLoadFrames); ++i) co_await engine::NextFrame();
        // Thrown after the wait, so the failure reaches the command in the middle of a load and
        // not at the call. The home scene is exempt, since the main screen must still be able to
        // come back after a broken game.
        if (fail && !IsHome(name)) throw std::runtime_error("the scene \"" + name + "\" broke");
        loads[index].done = true;
    }
    engine::Task<> UnloadScene(std::string) override { co_return; }

    // The pet tab asks for the home scene; the rest are game loads.
    static bool IsHome(const std::string& name) {
        return name == UI::Root::ScreensNavigator::Screens::Quorbeline::QuorbelineScreen::SCENE_NAME;
    }
    // Gives copies in the order the loads were asked for. A list taken early does not see a later
    // change of done, so tests call this again after letting frames pass.
    std::vector<Load> GameLoads() const {
        std::vector<Load> out;
        for (const Load& l : loads)
            if (!IsHome(l.name)) out.push_back(l);
        return out;
    }

    std::vector<Load> loads;
    bool fail = false;
    int gameLoadFrames = 1;
};

// A task service that is initialized from the start, has no daily task and reports nothing as
// claimed or rewarded. Its one active part is TrackTaskEvent, which adds the action and the task
// at the same index of two lists, so the last entries of both come from the same call.
class RecordingTasks final : public Game::Services::GameTasks::IGameTasksService {
public:
    void Bootstrap() override {}
    bool IsInitialized() const override { return true; }
    const std::vector<std::shared_ptr<Game::GameTasks::GameTask>>& Tasks() const override { return tasks; }
    bool IsTaskRewardClaimed(const Game::GameTasks::GameTask&) const override { return false; }
    std::shared_ptr<Game::GameTasks::GameTask> DailyTask() const override { return nullptr; }
    bool IsDailyTaskRewarded() const override { return false; }
    void TrackTaskEvent(const std::string& action, const Game::GameTasks::GameTask* task) override {
        events.push_back(action);
        tracked.push_back(task);
    }
    std::vector<std::shared_ptr<Game::GameTasks::GameTask>> tasks;
    std::vector<std::string> events;
    // Compared by address and never dereferenced: a task made just for one PlayTask call may be
    // gone by the time the list is read.
    std::vector<const Game::GameTasks::GameTask*> tracked;
};

// A task class the navigation does not know.
template <class Kind = Game::GameTasks::GameTask>
using Inert = Game::GameTasks::Testing::InertGameTask<Kind>;
using UnknownTask = Inert<>;

// Something a game scene expects beyond the command's own bindings.
struct LevelSeed {
    int value = 0;
};

// Common ground of the command tests. The fakes are created by member initializers, so they exist
// before SetUp binds them, and the tests keep the concrete pointers to steer and read the same
// objects the commands get through their interfaces.
class NavigationCommandsTest : public ::testing::Test {
protected:
    // Signals, services and navigators are all registered before Start; the navigators and the bus
    // are resolved only after it.
    void SetUp() override {
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<TopLevelContextChangeRequestSignal>().OptionalSubscriber();
        c.Install<Game::InGameEvents::InGameEventsInstaller>();  // what the tab badges hear, the start too
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::GameTaskRewardClaimedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskCompletedSignal>().OptionalSubscriber();
        c.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskRewardClaimedSignal>().OptionalSubscriber();
        // Cast to the interface first, so that the instance is bound as the service the commands
        // ask for and not as the fake's own class. The bindings below do the same.
        c.Bind<::Services::Scenes::IScenesService>().FromInstance(
            std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
        c.Bind<Game::Services::Properties::IPropertiesService>().FromInstance(
            std::static_pointer_cast<Game::Services::Properties::IPropertiesService>(properties));
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(remoteConfig));
        c.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(rewarded));
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<::Services::Analytics::IAnalyticsService>(analytics));
        c.Bind<Game::Services::GameTasks::IGameTasksService>().FromInstance(
            std::static_pointer_cast<Game::Services::GameTasks::IGameTasksService>(gameTasks));
        namespace StandIns = UI::Root::ScreensNavigator::Screens::Main::Testing;
        StandIns::BindStandInOwnedScreens(c);
        ::Navigation::RootNavigatorsSettings navigators =
            UI::Root::RootNavigatorsTemplates(StandIns::StandInTabTemplates());
        for (::Navigation::ScreenTemplate& screen : StandIns::StandInRootTemplates())
            navigators.screens.templates.push_back(std::move(screen));
        c.Install<::Navigation::RootNavigatorsInstaller>(std::move(navigators));
        project.Start();
        screens = c.Resolve<::Navigation::StackNavigator>(::Navigation::NavigatorsIds::RootScreens);
        modals = c.Resolve<::Navigation::QueueNavigator>(::Navigation::NavigatorsIds::RootModals);
        alerts = c.Resolve<::Navigation::QueueNavigator>(::Navigation::NavigatorsIds::RootAlerts);
        auto bus = c.Resolve<engine::SignalBus>();
        // Both handlers append to lists instead of setting a flag, so a test can check that a
        // signal came exactly once, or not at all, as well as what it carried.
        bus->Subscribe<Game::InGameEvents::MiniGameStartedEvent>(
            [this](const Game::InGameEvents::MiniGameStartedEvent& e) { started.push_back(e.gameType); });
        bus->Subscribe<TopLevelContextChangeRequestSignal>(
            [this](const TopLevelContextChangeRequestSignal& s) { contextRequests.push_back(s); });
    }
    // Disposed here, while the fixture's members still exist: the handlers capture this, and
    // whatever the container tears down can still reach the fakes.
    void TearDown() override { project.GetContainer()->Dispose(); }

    // Makes a new main screen the only one on the root stack, whatever the previous row left
    // there, and gives it half a second to settle. Context requests fired in that time are
    // dropped, so later counts cover just the command under test.
    MainScreen* OpenMain() {
        auto* main = screens->ResetTo<MainScreen>(MainScreen::GetContextDecorator(nullptr));
        app.Seconds(0.5);
        contextRequests.clear();
        return main;
    }
    // Exactly that level: one step from another level can land a rounding off, and the threshold is exact.
    void SetEnergy(float progress) {
        for (int i = 0; i < 2; ++i) properties->SetLevel<Game::Properties::EnergyProperty>(progress);
        // A 0.20 that came out a hair higher would count as above the threshold of 20 and turn the
        // expected refusal into a start. A failed assertion here leaves this helper only; the
        // calling test goes on.
        ASSERT_EQ(properties->Get<Game::Properties::EnergyProperty>()->Progress(), progress);
    }
    // The local pointer is the test's only hold on the command and goes when this function
    // returns. A load that still finishes afterwards therefore shows that the command keeps itself
    // alive.
    engine::Task<> StartGame(const MiniGameLoadingParams& params) {
        auto command = Utils::Commands::Command::Create<MiniGameLoadCommand>(*project.GetContainer());
        command->WithParams(params);
        return command->Execute();
    }
    static MiniGameLoadingParams Params(MiniGameType type, std::int32_t multiplyer = 0) {
        MiniGameLoadingParams p;
        p.type = type;
        p.multiplyer = multiplyer;
        return p;
    }
    // Null both when no modal is showing and when the current one is of another type.
    UI::Modals::NotEnoughEnergyModal* EnergyModal() const {
        return dynamic_cast<UI::Modals::NotEnoughEnergyModal*>(modals->GetCurrent());
    }
    // Accepts a null main screen and gives null for it, as it does when the current tab is of
    // another type.
    template <class T>
    static T* TabOf(MainScreen* main) {
        return main ? dynamic_cast<T*>(main->Current()) : nullptr;
    }
    // The task is handed over under its base type, whatever class the row made, so the command has
    // to find out the class by itself. The half second afterwards lets the screens and tabs it set
    // going settle before the test looks at them.
    template <class T>
    void PlayTask(std::shared_ptr<T> task) {
        auto command = Utils::Commands::Command::Create<PlayGameTask>(
            *project.GetContainer(), std::shared_ptr<Game::GameTasks::GameTask>(std::move(task)));
        engine::Task<> run = command->Execute();
        EXPECT_TRUE(run.IsCompleted()) << "the navigation only starts; nothing is awaited";
        app.Seconds(0.5);
    }

    // Declared first, so it is built before the project and the fakes and destroyed after them.
    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<RecordingScenes> scenes = std::make_shared<RecordingScenes>();
    std::shared_ptr<Game::Home::Testing::ModifierListProperties> properties =
        std::make_shared<Game::Home::Testing::ModifierListProperties>(0.5f);
    // The key is spelled out here and not taken from kEnergyThresholdKey, so a changed constant
    // would leave this override unread. The levels 0.20 and 0.21 in the first test lie on and just
    // above this 20.
    std::shared_ptr<Game::Properties::Testing::FakeRemoteConfig> remoteConfig =
        std::make_shared<Game::Properties::Testing::FakeRemoteConfig>(
            Game::Properties::Testing::FakeRemoteConfig::Overrides{{"miniGamesEnergyThreshold", 20}});
    std::shared_ptr<UI::Modals::Testing::ScriptedRewarded> rewarded =
        std::make_shared<UI::Modals::Testing::ScriptedRewarded>();
    std::shared_ptr<::Services::Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<RecordingTasks> gameTasks = std::make_shared<RecordingTasks>();
    std::shared_ptr<::Navigation::StackNavigator> screens;
    std::shared_ptr<::Navigation::QueueNavigator> modals;
    std::shared_ptr<::Navigation::QueueNavigator> alerts;
    std::vector<MiniGameType> started;
    std::vector<TopLevelContextChangeRequestSignal> contextRequests;
};

// --- Mini-game start ---

TEST_F(NavigationCommandsTest, TheEnergyMustExceedTheThresholdUnlessTheCheckIsSkipped) {
    struct Row {
        float energy;
        bool ignoreEnergy;
        bool starts;
    };
    // Against the threshold of 20, a level of 0.20 is equal and so refused, while 0.21 starts. The
    // empty pet starts because its check is skipped, and the full one shows that the top of the
    // range passes normally.
    for (const Row row : {Row{0.20f, false, false}, Row{0.21f, false, true}, Row{0.0f, true, true},
                          Row{1.0f, false, true}}) {
        SCOPED_TRACE(::testing::Message() << "energy " << row.energy << (row.ignoreEnergy ? " unchecked" : ""));
        while (modals->GetQueueSize() > 0) modals->Dequeue();
        // The refused first row leaves its offer in the queue, which the loop above has just
        // emptied. Loads and starts go too, so that the exact counts below belong to this row
        // alone.
        scenes->loads.clear();
        started.clear();
        OpenMain();
        SetEnergy(row.energy);
        MiniGameLoadingParams params = Params(MiniGameType::Snake);
        params.ignoreEnergy = row.ignoreEnergy;
        engine::Task<> run = StartGame(params);
        // Holds for the refused row as well: Execute does not wait for the player's answer to the
        // offer either.
        EXPECT_TRUE(run.IsCompleted()) << "Execute does not wait for the game";
        if (row.starts) {
            EXPECT_EQ(started, std::vector<MiniGameType>{MiniGameType::Snake});
            EXPECT_EQ(screens->GetStackSize(), 0) << "the root stack is emptied for the game";
            EXPECT_NE(dynamic_cast<UI::Loader::LoaderAlert*>(alerts->GetCurrent()), nullptr);
            EXPECT_EQ(modals->GetQueueSize(), 0);
            // The faked game load takes one frame; three leave room for the loader to be taken
            // down after it.
            app.Frames(3);
            const auto loads = scenes->GameLoads();
            ASSERT_EQ(loads.size(), 1u);
            EXPECT_EQ(loads[0].name, "Snake");
            EXPECT_EQ(loads[0].mode, engine::LoadSceneMode::Single);
            EXPECT_EQ(loads[0].containerMode, ::Services::Scenes::ContainerMode::None);
            EXPECT_TRUE(loads[0].done);
            EXPECT_EQ(alerts->GetQueueSize(), 0) << "the loader goes once the game is in";
        } else {
            EXPECT_NE(EnergyModal(), nullptr);
            // The same three frames that let an accepted start finish its load must bring neither
            // an event nor a load here.
            app.Frames(3);
            EXPECT_TRUE(started.empty());
            EXPECT_TRUE(scenes->GameLoads().empty());
            EXPECT_EQ(screens->GetStackSize(), 1) << "the main screen stays under the offer";
        }
    }
}

// Follows the offer to both of its ends. Two clicks on the advertisement button ask for one
// advertisement, and once it has paid there is one started event and one Plank load, even if the
// button is pressed again. Closing a second offer then adds nothing to either count.
TEST_F(NavigationCommandsTest, ContinuingFromTheOfferStartsTheGameOnceAndClosingItStartsNothing) {
    scenes->gameLoadFrames = 90;  // longer than the offer takes to go
    OpenMain();
    SetEnergy(0.05f);
    StartGame(Params(MiniGameType::Plank));
    UI::Modals::NotEnoughEnergyModal* modal = EnergyModal();
    ASSERT_NE(modal, nullptr);
    modal->HandleAdsButtonClick();
    modal->HandleAdsButtonClick();
    EXPECT_TRUE(started.empty()) << "nothing starts before the advertisement has paid";
    rewarded->Finish(true);
    app.Seconds(1.0);
    // Whether the offer is still up after a second is left open. If it is, another click must
    // neither ask for a second advertisement nor start the game again.
    modal = EnergyModal();
    if (modal) modal->HandleAdsButtonClick();
    app.Seconds(1.0);
    EXPECT_EQ(rewarded->placements.size(), 1u);
    EXPECT_EQ(started, std::vector<MiniGameType>{MiniGameType::Plank});
    ASSERT_EQ(scenes->GameLoads().size(), 1u);
    EXPECT_EQ(scenes->GameLoads()[0].name, "Plank");
    // With 90 frames to go, the load is still running when the offer leaves. A load tied to the
    // modal's lifetime would stop there and never set done.
    EXPECT_TRUE(scenes->GameLoads()[0].done) << "the offer going does not cancel the load it started";
    EXPECT_EQ(screens->GetStackSize(), 0) << "no failed load put the main screen back";

    // A second start refused for energy and then closed: no event, no load, the main screen stays.
    OpenMain();
    // The energy is not set again; that the offer appears below shows it is still not above the
    // threshold.
    StartGame(Params(MiniGameType::Snake));
    modal = EnergyModal();
    ASSERT_NE(modal, nullptr);
    modal->HandleCloseButtonClick();
    app.Seconds(1.0);
    // The one start and the one load are those of Plank from the first half.
    EXPECT_EQ(started.size(), 1u);
    EXPECT_EQ(scenes->GameLoads().size(), 1u);
    EXPECT_NE(dynamic_cast<MainScreen*>(screens->GetCurrent()), nullptr);
}

// The scene gets the given multiplier but never less than 1: 0, -3 and INT32_MIN all become 1,
// while 1, 4 and INT32_MAX arrive unchanged, so neither end of the range wraps round.
TEST_F(NavigationCommandsTest, TheGameSceneGetsItsMultiplierAtLeastOneItsTypeAndTheExtraObjects) {
    struct Row {
        std::int32_t given;
        std::int32_t bound;
    };
    for (const Row row : {Row{0, 1}, Row{-3, 1}, Row{INT32_MIN, 1}, Row{1, 1}, Row{4, 4}, Row{INT32_MAX, INT32_MAX}}) {
        SCOPED_TRACE(row.given);
        scenes->loads.clear();
        auto seed = std::make_shared<LevelSeed>(LevelSeed{7});
        MiniGameLoadingParams params = Params(MiniGameType::RunPommi, row.given);
        params.extraArgs = std::vector<MiniGameLoadingParams::ExtraArg>{MiniGameLoadingParams::ExtraArg::Of(seed)};
        std::vector<std::string> order;
        // The hook notes how many loads had been asked for when it ran. A single entry saying 0
        // proves that it ran once and ahead of the load. It captures locals of this pass by
        // reference, so it has to run before the pass ends.
        params.onBeforeLoad = [&] { order.push_back("before load, " + std::to_string(scenes->loads.size()) + " loads"); };
        // No main screen is opened and no energy is set: the fixture's starting level is enough
        // for the game to start, and an empty stack does not stop it.
        StartGame(params);
        app.Frames(2);
        ASSERT_EQ(scenes->GameLoads().size(), 1u);
        EXPECT_EQ(order, std::vector<std::string>{"before load, 0 loads"});
        // GameLoads returns a temporary copy, but the recorder's own entry also holds the
        // container, so the reference stays valid until the next row clears the loads.
        engine::Container& scene = *scenes->GameLoads()[0].container;
        // The multiplier is a bare integer and is bound under an id to tell it from other
        // integers; the game type is found by its type alone.
        const auto multiplier = scene.Resolve<std::int32_t>(std::string(MiniGameLoadCommand::MULTIPLIER_ID));
        ASSERT_NE(multiplier, nullptr);
        EXPECT_EQ(*multiplier, row.bound);
        const auto type = scene.Resolve<MiniGameType>();
        ASSERT_NE(type, nullptr);
        EXPECT_EQ(*type, MiniGameType::RunPommi);
        // Equal pointers, not equal values: the scene must get the very object the caller passed
        // in.
        EXPECT_EQ(scene.Resolve<LevelSeed>(), seed) << "an extra object is bound as its own type";
    }
}

TEST_F(NavigationCommandsTest, AFailedLoadTakesTheLoaderDownAndPutsTheMainScreenBackOnTheGamesTab) {
    struct Row {
        const char* what;
        MiniGameType type;
        bool sceneBreaks;
        std::size_t loadsAsked;
    };
    // Two different failures with one outcome. Snake's scene throws after its frame, so one load
    // is recorded; the value 7 has no scene name, so the command fails before it asks for a load
    // and the count stays 0.
    for (const Row row : {Row{"a scene that breaks", MiniGameType::Snake, true, 1},
                          Row{"a game with no scene", static_cast<MiniGameType>(7), false, 0}}) {
        SCOPED_TRACE(row.what);
        scenes->loads.clear();
        scenes->fail = row.sceneBreaks;
        OpenMain();
        // Opened once the main screen is up, so the message has to come from the start itself.
        engine::Log::Capture log;
        StartGame(Params(row.type, 2));
        // Checked for the breaking scene alone, because its load waits a frame before it fails and
        // so is sure to leave the stack empty at this point.
        if (row.sceneBreaks) {
            EXPECT_EQ(screens->GetStackSize(), 0) << "emptied while the game loads";
        }
        app.Seconds(0.5);
        EXPECT_EQ(scenes->GameLoads().size(), row.loadsAsked);
        EXPECT_TRUE(log.Contains("the mini-game could not be loaded")) << log.All();
        EXPECT_EQ(alerts->GetQueueSize(), 0) << "no spinner left for good";
        // Exactly one screen: the restored main screen neither stacks on an old one nor comes back
        // twice.
        ASSERT_EQ(screens->GetStackSize(), 1);
        auto* main = dynamic_cast<MainScreen*>(screens->GetCurrent());
        ASSERT_NE(main, nullptr);
        auto* games = TabOf<MiniGamesScreen>(main);
        ASSERT_NE(games, nullptr) << "the player lands where games are chosen";
        EXPECT_FALSE(games->ShowInter()) << "no advertisement on top of a failure";
    }
}

TEST(MiniGameSceneNamesTest, EveryGameIsLoadedByItsEnumeratorsName) {
    struct Row {
        MiniGameType type;
        const char* scene;
    };
    // The strings are written out because the scene is looked up by them: renaming a scene in the
    // command without its enumerator would show here.
    for (const Row row : {Row{MiniGameType::MusicAndDance, "MusicAndDance"}, Row{MiniGameType::DuzevIdarav, "DuzevIdarav"},
                          Row{MiniGameType::Plank, "Plank"}, Row{MiniGameType::ZuvurOvezu, "ZuvurOvezu"},
                          Row{MiniGameType::ZuzazuZoziz, "ZuzazuZoziz"}, Row{MiniGameType::RunPommi, "RunPommi"},
                          Row{MiniGameType::Snake, "Snake"}})
        EXPECT_EQ(MiniGameLoadCommand::SceneName(row.type), std::optional<std::string>(row.scene));
    // A value without a game gives no name at all, not an empty one, so the caller can tell that
    // there is nothing to load.
    EXPECT_EQ(MiniGameLoadCommand::SceneName(static_cast<MiniGameType>(5)), std::nullopt) << "a teaser has no scene";
}

// --- Tasks ---

TEST_F(NavigationCommandsTest, OverTheMainScreenATaskSwitchesToTheTabOrContextOfItsClass) {
    // Builds a fill task aimed at one need. The context depends on that need and not on the task's
    // class, so the energy and washing rows differ in nothing but the target.
    auto target = [](auto property) {
        auto task = std::make_shared<Inert<Game::GameTasks::FillPropertyToLevelTask>>();
        task->_targetProperty = property;
        return task;
    };
    struct Row {
        const char* what;
        std::shared_ptr<Game::GameTasks::GameTask> task;
        const char* tab;
        ContextType context;  // None: no context asked for
    };
    // Games and customization tasks end on their tab and ask for no context. The others end on the
    // pet tab with a context: food, soap and energy have their own, while talking and the washing
    // need both lead to Mood.
    const std::vector<Row> rows = {
        {"play mini-games", std::make_shared<Inert<Game::GameTasks::PlayMiniGameMultipleTimesTask>>(), "games",
         ContextType::None},
        {"eat", std::make_shared<Inert<Game::GameTasks::EatFoodMultipleTimesTask>>(), "pet", ContextType::Satiety},
        {"talk", std::make_shared<Inert<Game::GameTasks::TalkToPommiMultipleTimesTask>>(), "pet", ContextType::Mood},
        {"soap", std::make_shared<Inert<Game::GameTasks::UseSoapMultipleTimesTask>>(), "pet", ContextType::Hygiene},
        {"fill energy", target(properties->Get<Game::Properties::EnergyProperty>()), "pet", ContextType::Energy},
        {"fill washing", target(properties->Get<Game::Properties::WashingProperty>()), "pet", ContextType::Mood},
        {"unlock an item", std::make_shared<Inert<Game::GameTasks::UnlockNewCustomizationTask>>(), "customization",
         ContextType::None},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        MainScreen* main = OpenMain();
        if (std::string(row.tab) == "pet")  // leave the pet tab first, so that coming back to it shows
            PlayTask(std::make_shared<Inert<Game::GameTasks::UnlockNewCustomizationTask>>());
        // The detour through the customization tab may have fired requests too; without this the
        // count of one below could include them.
        contextRequests.clear();
        PlayTask(row.task);
        // The same object as before, so the command switched tabs on the open main screen and did
        // not replace it.
        ASSERT_EQ(screens->GetCurrent(), main) << "the main screen stays, alone";
        EXPECT_EQ(screens->GetStackSize(), 1);
        // A tab of none of the three types becomes a question mark, so a mismatch prints as
        // readable text and not as a failed cast.
        const std::string tab = TabOf<MiniGamesScreen>(main)        ? "games"
                                : TabOf<CustomizationScreen>(main) ? "customization"
                                : TabOf<UI::Root::ScreensNavigator::Screens::Quorbeline::QuorbelineScreen>(main)
                                    ? "pet"
                                    : "?";
        EXPECT_EQ(tab, row.tab);
        if (auto* games = TabOf<MiniGamesScreen>(main)) {
            EXPECT_FALSE(games->ShowInter());
        }
        if (row.context == ContextType::None) {
            EXPECT_TRUE(contextRequests.empty());
        } else {
            ASSERT_EQ(contextRequests.size(), 1u);
            EXPECT_EQ(contextRequests[0].type, row.context);
            EXPECT_FALSE(contextRequests[0].isSwitchedByUser) << "the pet tab asks for it";
        }
        // In the pet rows the detour was tracked as well, so only the last entries belong to the
        // row's own task.
        EXPECT_EQ(gameTasks->tracked.back(), row.task.get());
        EXPECT_EQ(gameTasks->events.back(), "play_pressed");
    }
}

TEST_F(NavigationCommandsTest, WithoutAMainScreenATaskPushesItsScreenOrAsksTheHomeSceneForItsContext) {
    struct Row {
        const char* what;
        std::shared_ptr<Game::GameTasks::GameTask> task;
        bool games, customization;
        ContextType context;
    };
    // One row for each way out when there is no main screen: push the games screen, push the
    // customization screen, or push neither and ask for a context.
    const std::vector<Row> rows = {
        {"play mini-games", std::make_shared<Inert<Game::GameTasks::PlayMiniGameMultipleTimesTask>>(), true, false,
         ContextType::None},
        {"unlock an item", std::make_shared<Inert<Game::GameTasks::UnlockNewCustomizationTask>>(), false, true,
         ContextType::None},
        {"soap", std::make_shared<Inert<Game::GameTasks::UseSoapMultipleTimesTask>>(), false, false, ContextType::Hygiene},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        while (screens->GetStackSize() > 0) screens->Pop();
        // The loop above removed what the previous row had pushed. The time lets those screens go
        // before the requests are cleared and the next task runs.
        app.Seconds(0.5);
        contextRequests.clear();
        PlayTask(row.task);
        auto* games = dynamic_cast<MiniGamesScreen*>(screens->GetCurrent());
        EXPECT_EQ(games != nullptr, row.games);
        if (games) {
            EXPECT_FALSE(games->ShowInter());
        }
        // In the soap row both casts must come out null, since that task opens neither screen.
        EXPECT_EQ(dynamic_cast<CustomizationScreen*>(screens->GetCurrent()) != nullptr, row.customization);
        if (row.context == ContextType::None) {
            EXPECT_TRUE(contextRequests.empty());
        } else {
            ASSERT_EQ(contextRequests.size(), 1u);
            EXPECT_EQ(contextRequests[0].type, row.context);
            // The opposite of the row over the main screen, where the same soap task gives false:
            // here no pet tab stands between the task and the request.
            EXPECT_TRUE(contextRequests[0].isSwitchedByUser);
        }
    }
}

// With two screens pushed over the main one, the satiety task must bring the stack from 3 down to
// 1, keep the same main screen and switch it to the pet tab. Leaving that tab beforehand makes the
// switch visible. The second half sends a task of an unlisted class from one pushed screen.
TEST_F(NavigationCommandsTest, FromAPushedScreenATaskFirstGoesBackToTheMainScreen) {
    MainScreen* main = OpenMain();
    PlayTask(std::make_shared<Inert<Game::GameTasks::UnlockNewCustomizationTask>>());  // off the pet tab
    screens->Push<CustomizationScreen>();
    screens->Push<CustomizationItemsScreen>();
    app.Seconds(0.5);
    contextRequests.clear();

    auto satiety = std::make_shared<Inert<Game::GameTasks::FillPropertyToLevelTask>>();
    satiety->_targetProperty = properties->Get<Game::Properties::SatietyProperty>();
    PlayTask(satiety);
    EXPECT_EQ(screens->GetStackSize(), 1);
    EXPECT_EQ(screens->GetCurrent(), main);
    EXPECT_NE(TabOf<UI::Root::ScreensNavigator::Screens::Quorbeline::QuorbelineScreen>(main), nullptr);
    ASSERT_EQ(contextRequests.size(), 1u);
    EXPECT_EQ(contextRequests[0].type, ContextType::Satiety);

    // A class the table does not name: reported and back to the main screen, nothing more.
    screens->Push<CustomizationScreen>();
    app.Seconds(0.5);
    contextRequests.clear();
    // Taken before the task runs. This is the pet tab chosen by the satiety task, and an unlisted
    // class must not move away from it.
    auto* petTab = main->Current();
    PlayTask(std::make_shared<UnknownTask>());
    EXPECT_EQ(gameTasks->events.back(), "play_pressed");
    EXPECT_EQ(screens->GetCurrent(), main);
    EXPECT_EQ(screens->GetStackSize(), 1);
    EXPECT_EQ(main->Current(), petTab) << "the tab stays";
    EXPECT_TRUE(contextRequests.empty());
}

TEST(PlayGameTaskContextTest, EachNeedLeadsToItsContextAndEveryOtherOneToMood) {
    Game::Home::Testing::ModifierListProperties needs;
    using namespace Game::Properties;
    struct Row {
        std::shared_ptr<AbstractProperty> property;
        ContextType context;
    };
    // Four needs are matched by type. Cleaning has no context of its own and falls to Mood, and so
    // does a null property, so a fill task without a target still gets a context.
    for (const Row& row : {Row{needs.Get<MoodProperty>(), ContextType::Mood},
                           Row{needs.Get<SatietyProperty>(), ContextType::Satiety},
                           Row{needs.Get<HygieneProperty>(), ContextType::Hygiene},
                           Row{needs.Get<EnergyProperty>(), ContextType::Energy},
                           Row{needs.Get<CleaningProperty>(), ContextType::Mood}, Row{nullptr, ContextType::Mood}})
        EXPECT_EQ(PlayGameTask::GetContextByProperty(row.property), row.context);
}

// --- Customization items ---

TEST_F(NavigationCommandsTest, ACustomizationItemOpensItsCategoryOverTheCustomizationScreens) {
    namespace Generic = Game::Quorbeline::View::Customization::Configs::Generic;
    using ItemConfig = CustomizationItemsScreen::ItemConfig;
    // Held as ItemConfig and not as HatConfig, because that is the type under which the command is
    // handed its item.
    const auto hat = std::shared_ptr<ItemConfig>(std::make_shared<Generic::HatConfig>("hat.party"));
    auto open = [&](std::shared_ptr<ItemConfig> item) {
        // A null item means that Create gets no extra argument at all, not a null one. This
        // exercises the case in which the command's optional resolve finds nothing.
        auto command = item ? Utils::Commands::Command::Create<NavigateToCustomizationItem>(*project.GetContainer(), item)
                            : Utils::Commands::Command::Create<NavigateToCustomizationItem>(*project.GetContainer());
        EXPECT_TRUE(command->Execute().IsCompleted());
        app.Seconds(0.5);
    };
    auto expectItems = [&](CustomizationItemsScreen* items) {
        // A failed assertion returns from this lambda only, which is enough to keep the checks
        // below from using a null screen; the test itself goes on.
        ASSERT_NE(items, nullptr);
        // The category is never passed in by the test: the command derives it from the item, so a
        // hat must open the Hat list.
        EXPECT_EQ(items->Type(), Game::Services::Customization::CustomizationType::Hat);
        EXPECT_FALSE(items->IsPreview());
        EXPECT_EQ(items->PreviewItem(), hat);
        EXPECT_FALSE(items->OnCloseAction());
        EXPECT_FALSE(items->InterOnClose());
    };

    MainScreen* main = OpenMain();
    {
        engine::Log::Capture log;
        open(nullptr);
        EXPECT_TRUE(log.Contains("Found no item to show"));
        // Still the main screen alone: without an item neither the tab nor the list opens.
        EXPECT_EQ(screens->GetStackSize(), 1);
    }
    open(hat);
    // Two screens are the main one and the list. A third would mean that the customization screen
    // was pushed although the tab was there.
    ASSERT_EQ(screens->GetStackSize(), 2);
    EXPECT_NE(TabOf<CustomizationScreen>(main), nullptr) << "the main screen switched to its customization tab";
    expectItems(dynamic_cast<CustomizationItemsScreen*>(screens->GetCurrent()));

    while (screens->GetStackSize() > 0) screens->Pop();
    app.Seconds(0.5);
    open(hat);
    // Again two, but now the lower one is the customization screen, which the pop below uncovers.
    ASSERT_EQ(screens->GetStackSize(), 2);
    expectItems(dynamic_cast<CustomizationItemsScreen*>(screens->GetCurrent()));
    screens->Pop();
    EXPECT_NE(dynamic_cast<CustomizationScreen*>(screens->GetCurrent()), nullptr)
        << "with no main screen the customization screen is pushed under the items";
}

}  // namespace
}  // namespace Game::Commands::Navigation
