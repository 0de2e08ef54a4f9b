/*
 * Checks how ContextControlSystem picks, switches and reports contexts, and how
 * ContextAnalyticListener counts the reported changes. The fixture's Make fills a container with
 * recording contexts and settings, starts it and then listens to the static change event. A test
 * drives the system through Run and compares two logs: switches, written by the contexts, and
 * events, written by Heard. Since the event is static, TearDown has to take the listener off
 * before the container goes. The tests that loop over rows call TearDown and Make by hand, so that
 * each row gets a new system.
 */
#include "home/contexts/ContextControlSystem.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "home/contexts/ContextAnalyticListener.h"
#include "contracts/home/contexts/TopLevelContextChangeRequestSignal.h"
#include "home/testing/ContextsTestBed.h"

namespace Game::Contexts::ContextController {
namespace {

using UI::Scenes::Quorbeline::Components::BottomPanel::Signals::TopLevelContextChangeRequestSignal;

// One ChangeContext call as the context saw it: its own type and the activity flag it was handed.
struct Switch {
    ContextType type;
    bool isActivated;
};

// Records its switches instead of running a command.
class RecordingContext final : public ContextsInstances::ContextInstance {
public:
    // The log is held by reference and shared by the contexts of one Make, so its order is the
    // order of the switches across all of them.
    RecordingContext(ContextType type, std::vector<Switch>& log) : _type(type), _log(log) {}
    ContextType GetContextType() const override { return _type; }
    engine::Task<> ChangeContext(engine::Container&, bool isActivated) override {
        _log.push_back({_type, isActivated});
        co_return;
    }

private:
    ContextType _type;
    std::vector<Switch>& _log;
};

class ContextControlSystemTest : public ::testing::Test {
protected:
    // Builds and starts a system over the given types. Their positions in the list are the indices
    // the tests use: by default Mood 0, Hygiene 1, Satiety 2 and Energy 3.
    void Make(bool looped, std::vector<ContextType> types = {ContextType::Mood, ContextType::Hygiene,
                                                              ContextType::Satiety, ContextType::Energy},
              ContextType initial = ContextType::None, int defaultContext = 0) {
        ContextControlSystemSettings::Instances instances;
        for (ContextType type : types) instances.push_back(std::make_shared<RecordingContext>(type, switches));
        auto& c = *container;
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<TopLevelContextChangeRequestSignal>().OptionalSubscriber();
        // The closing false turns the automatic default activation off, so a test decides itself
        // when the first context comes.
        c.Bind<ContextControlSystemSettings>().FromInstance(
            std::make_shared<ContextControlSystemSettings>(std::move(instances), looped, defaultContext, false));
        c.Bind<Game::Services::Properties::IPropertiesService>().FromInstance(
            std::make_shared<Home::Testing::FakeProperties>());
        // The initial context is bound as a bare ContextType value, so the id is what tells it
        // apart.
        c.BindValue(initial).WithId(std::string(ContextControlSystem::INITIAL_CONTEXT_ID));
        c.Bind<engine::IInitializable, engine::IDisposable, ContextControlSystem>()
            .To<ContextControlSystem>()
            .AsSingle()
            .NonLazy();
        c.Start();
        system = c.Resolve<ContextControlSystem>();
        // Added after Start, so the events hold nothing that was raised while the container
        // started.
        ContextControlSystem::OnContextChanged().AddListener({this, &ContextControlSystemTest::Heard});
    }
    // Also called by hand before the first Make of a looping test, so it has to work when no
    // listener was added and the container was never started.
    void TearDown() override {
        ContextControlSystem::OnContextChanged().RemoveListener({this, &ContextControlSystemTest::Heard});
        container->Dispose();
    }
    void Heard(const ContextChangeEventInfo& info) { events.push_back(info); }
    // Lets the task go and steps two frames, because a switch need not be complete when its call
    // returns. Expectations belong after this.
    void Run(engine::Task<> task) {
        task.Forget();
        app.Frames(2);
    }

    engine::testing::TestApp app;
    std::shared_ptr<engine::Container> container = std::make_shared<engine::Container>();
    std::shared_ptr<ContextControlSystem> system;
    std::vector<Switch> switches;
    std::vector<ContextChangeEventInfo> events;
};

// With four contexts the last index is 3. Asked for 4, a looped list goes to 0 and a plain one
// stays at 3; asked for -1, they go to 3 and 0.
TEST_F(ContextControlSystemTest, IndicesPastEitherEndClampOrWrap) {
    struct Row {
        bool looped;
        int from;
        int asked;
        int expected;
    };
    for (const Row row : {Row{false, 3, 4, 3}, Row{true, 3, 4, 0}, Row{true, 0, -1, 3}, Row{false, 0, -1, 0},
                          Row{false, 1, 2, 2}}) {
        SCOPED_TRACE(::testing::Message() << "looped " << row.looped << ", " << row.from << " -> " << row.asked);
        TearDown();
        container = std::make_shared<engine::Container>();
        switches.clear();
        Make(row.looped);
        Run(system->ActivateSpecificContext(row.from, true));
        // The move to the starting index is only preparation, so its switch and event must not
        // count below.
        events.clear();
        switches.clear();
        Run(system->ChangeContext(row.asked, true));
        EXPECT_EQ(system->CurrentIndex(), row.expected);
        // An index clamped back onto the current one, as when 4 is asked for at 3, makes no
        // switch; the other rows make exactly one.
        EXPECT_EQ(switches.size(), row.expected == row.from ? 0u : 1u);
        EXPECT_EQ(events.size(), switches.size());
        // A looped list has a neighbour on both sides everywhere; a plain one has no next at 3 and
        // no previous at 0.
        EXPECT_EQ(system->IsNextAvailable(), row.looped || row.expected < 3);
        EXPECT_EQ(system->IsPrevAvailable(), row.looped || row.expected > 0);
    }
}

// Goes from nothing to mood, energy and satiety, activating only mood, to show that each new
// context is told whether the one before it was active.
TEST_F(ContextControlSystemTest, ASwitchTellsWhatWasLeftAndHandsOnTheActivity) {
    Make(false);
    Run(system->ActivateSpecificContext(ContextType::Mood, true));
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].OldContextType, ContextType::None);
    EXPECT_EQ(events[0].OldContextIndex, -1);

    int activations = 0;
    auto onActivated = [&activations] { ++activations; };
    Utils::Events::Listener<> listener(onActivated);
    ContextControlSystem::OnContextActivated().AddListener(listener);
    system->ActivateContext();
    // The event is static and the lambda refers to a local counter, so the listener must be gone
    // before the test returns.
    ContextControlSystem::OnContextActivated().RemoveListener(listener);
    EXPECT_EQ(activations, 1);

    Run(system->ActivateSpecificContext(ContextType::Mood, true));
    EXPECT_EQ(events.size(), 1u) << "the current context again: no event";
    EXPECT_TRUE(system->IsContextActivated()) << "and the activity is still the player's";

    Run(system->ActivateSpecificContext(ContextType::Energy, false));
    Run(system->ActivateSpecificContext(ContextType::Satiety, true));
    // One each for mood, energy and satiety: the repeated request for mood added none.
    ASSERT_EQ(switches.size(), 3u);
    EXPECT_TRUE(switches[1].isActivated) << "energy learns the player squeezed in mood";
    // Nothing activated energy after the switch to it, so satiety is handed false.
    EXPECT_FALSE(switches[2].isActivated);
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[1].CurrentContextType, ContextType::Energy);
    EXPECT_EQ(events[1].OldContextType, ContextType::Mood);
    EXPECT_EQ(events[1].CurrentContextIndex, 3);
    EXPECT_EQ(events[1].OldContextIndex, 0);
    // This is the false passed along with the energy request.
    EXPECT_FALSE(events[1].IsChangedByButtons);
    EXPECT_EQ(events[1].Property, system->GetPropertyByContextType(ContextType::Energy));
    EXPECT_NE(events[1].Property, nullptr);
    EXPECT_EQ(system->Property(), system->GetPropertyByContextType(ContextType::Satiety));
}

TEST_F(ContextControlSystemTest, ARequestRunsItsCallbackAlsoForTheCurrentContextAndIgnoresUnknownOnes) {
    Make(false);
    auto bus = container->Resolve<engine::SignalBus>();
    int callbacks = 0;
    auto callback = [&callbacks](engine::Container&) { ++callbacks; };
    bus->Fire(TopLevelContextChangeRequestSignal{ContextType::Satiety, true, callback});
    app.Frames(2);
    // Satiety is third in the list, hence index 2.
    EXPECT_EQ(system->CurrentIndex(), 2);
    EXPECT_EQ(callbacks, 1);
    bus->Fire(TopLevelContextChangeRequestSignal{ContextType::Satiety, true, callback});
    app.Frames(2);
    EXPECT_EQ(callbacks, 2);
    // The second request ran its callback without switching again.
    EXPECT_EQ(switches.size(), 1u);
    bus->Fire(TopLevelContextChangeRequestSignal{ContextType::Washing, true, callback});
    app.Frames(2);
    EXPECT_EQ(callbacks, 2) << "washing is not a top-level context";
    EXPECT_EQ(system->CurrentIndex(), 2);
}

// The default index is 1 in every row. None falls back to it silently, Satiety is found at 2, and
// Cleaning, which is not among the three contexts, falls back to 1 with a warning.
TEST_F(ContextControlSystemTest, TheFirstContextIsTheInitialOneOrElseTheDefault) {
    struct Row {
        ContextType initial;
        int expected;
    };
    for (const Row row : {Row{ContextType::None, 1}, Row{ContextType::Satiety, 2}, Row{ContextType::Cleaning, 1}}) {
        SCOPED_TRACE(static_cast<int>(row.initial));
        TearDown();
        container = std::make_shared<engine::Container>();
        switches.clear();
        events.clear();
        Make(false, {ContextType::Mood, ContextType::Hygiene, ContextType::Satiety}, row.initial, 1);
        // Capturing starts after Make, so only warnings from the activation are counted.
        engine::Log::Capture capture;
        // The task is held here instead of going straight into Run, so the state before any frame
        // has passed can be checked.
        auto activation = system->ActivateDefault();
        EXPECT_TRUE(switches.empty()) << "not before the scene's objects have woken";
        Run(std::move(activation));
        EXPECT_EQ(system->CurrentIndex(), row.expected);
        ASSERT_EQ(switches.size(), 1u);
        EXPECT_FALSE(switches[0].isActivated);
        EXPECT_TRUE(events.empty()) << "the first context raises no change";
        EXPECT_EQ(capture.Count("warning"), row.initial == ContextType::Cleaning ? 1 : 0);
    }
}

TEST_F(ContextControlSystemTest, WithoutContextsSwitchingIsALoggedNoOp) {
    Make(false, {});
    engine::Log::Capture capture;
    Run(system->ActivateDefault());
    Run(system->ActivateNextContext());
    Run(system->ChangeContext(0, true));
    EXPECT_EQ(system->CurrentIndex(), -1);
    EXPECT_TRUE(events.empty());
    // One warning for each of the three calls.
    EXPECT_EQ(capture.Count("warning"), 3);
}

// Only the player's switches count, per context, and the counts outlive the home scene and the app.
TEST(ContextAnalyticListenerTest, CountsThePlayersSwitchesAcrossRuns) {
    // The store and the analytics are made once and outlive the containers, so counts can carry
    // over from run to run.
    auto store = std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    auto analytics = std::make_shared<::Services::Analytics::InMemoryAnalyticsService>();
    // Stands for one session: a new listener is started, hears the given changes and is disposed
    // of.
    auto run = [&](std::vector<std::pair<ContextType, bool>> changes) {
        engine::Container c;
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.Bind<::Services::Analytics::IAnalyticsService>().FromInstance(analytics);
        c.Bind<engine::IInitializable, engine::IDisposable, ContextAnalyticListener>()
            .To<ContextAnalyticListener>()
            .AsSingle()
            .NonLazy();
        c.Start();
        for (auto [type, byButtons] : changes) {
            ContextChangeEventInfo info;
            info.CurrentContextType = type;
            info.IsChangedByButtons = byButtons;
            // The event is raised directly, so no ContextControlSystem has to exist here.
            ContextControlSystem::RaiseContextChanged(info);
        }
        c.Dispose();
    };
    run({{ContextType::Mood, true}, {ContextType::Energy, false}, {ContextType::Mood, true}});
    store->Save();
    run({{ContextType::Mood, true}, {ContextType::Energy, true}});
    run({{ContextType::Mood, true}});
    // Raised after the last Dispose, when no listener should be left; a fifth Mood count would
    // show that one still was.
    ContextChangeEventInfo afterwards;
    afterwards.CurrentContextType = ContextType::Mood;
    afterwards.IsChangedByButtons = true;
    ContextControlSystem::RaiseContextChanged(afterwards);

    std::vector<std::string> reported;
    for (const auto& e : analytics->Events())
        reported.push_back(e.category + "/" + e.action + " " + e.parameters["name"].get<std::string>() + " " +
                           std::to_string(e.parameters["count"].get<int>()));
    // The first run gives Mood 1 and 2 and skips Energy, which was not by buttons. The second
    // continues with Mood 3 and starts Energy at 1, and the third gives Mood 4.
    EXPECT_EQ(reported, (std::vector<std::string>{"context/opened Mood 1", "context/opened Mood 2",
                                                  "context/opened Mood 3", "context/opened Energy 1",
                                                  "context/opened Mood 4"}));
    EXPECT_EQ(store->GetInt("numberOfContextChange/Mood", 0), 4);
}

}  // namespace
}  // namespace Game::Contexts::ContextController
