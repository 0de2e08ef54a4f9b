/*
 * Tests the gift choice and the present service's timing without real advertisements or screens.
 * The parameterised suite runs the chooser over many seeds and compares text descriptions of the
 * gifts. The service tests use PresentRun, which starts a container with fakes and counts
 * PresentAssignedSignal; each test then calls Bootstrap itself and moves the test app's time on.
 * The advertisement and the presenter screen stay open until the test completes them, so the state
 * in the middle of a claim can be checked.
 */
#include "progression/presents/PresentService.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/tasks/EatFoodMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/FillPropertyToLevelTask.h"
#include "contracts/progression/gametasks/tasks/PlayMiniGameMultipleTimesTask.h"
#include "contracts/progression/gametasks/tasks/UnlockNewCustomizationTask.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/WashingProperty.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "pet/stats/GameContextChange.h"
#include "pet/stats/IGameStatsService.h"
#include "progression/presents/PresentAssignedSignal.h"
#include "progression/presents/PresentRewardsChooser.h"
#include "progression/presents/PresentServiceInstaller.h"
// Until the game tasks service lands its contract: task kinds are concrete and events take a reference;
// after, kinds are abstract (tests make inert ones) and events take a pointer.
#if __has_include("contracts/progression/gametasks/testing/InertGameTask.h")
#include "contracts/progression/gametasks/testing/InertGameTask.h"
template <class Kind>
using TestTask = Game::GameTasks::Testing::InertGameTask<Kind>;
#else
template <class Kind>
using TestTask = Kind;
#endif
#if __has_include("contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h")
#include "contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h"
#define PET_TEST_NEW_GAME_TASKS_SIGNAL 1
#endif

namespace Game::Services::Presents {
namespace {

using Game::Contexts::ContextController::ContextType;
using Game::Progression::LevelRewards::ToRewardConfig;
using Game::Progression::Presents::PresentRewardsChooser;
using Game::Progression::Presents::TaskGift;
using Game::Properties::Testing::FakeRemoteConfig;

// "Type_Value" per free reward.
std::vector<std::string> Describe(const PresentRewards& rewards) {
    std::vector<std::string> out;
    for (const auto& reward : rewards.freeRewards) {
        const auto config = ToRewardConfig(*reward);
        // A reward without a value leaves nothing after the underscore; 350 coins read "0_350".
        out.push_back(fmt::format("{}_{}", static_cast<int>(config.type), config.value().value_or("")));
    }
    return out;
}
// These four helpers spell expected rewards just as Describe does. The leading digit is the
// numeric reward type, so renumbering that enum breaks the expectations here.
std::string Coins(int n) { return "0_" + std::to_string(n); }
std::string Food(const char* f) { return std::string("1_") + f; }
std::string Soap(const char* s) { return std::string("2_") + s; }
std::string Substance(const char* f) { return std::string("6_") + f; }

// One row of the table: a test name, a way to draw a gift, and the gifts that may come out. The
// order of pieces within a gift counts, since whole vectors are compared.
struct GiftCase {
    const char* name;
    std::function<PresentRewards(engine::Random&)> choose;
    std::vector<std::vector<std::string>> possible;  // every outcome the draw may give
};

class PresentGiftsTest : public ::testing::TestWithParam<GiftCase> {};

// Over many seeds every draw is one of the listed outcomes and every listed outcome comes up.
TEST_P(PresentGiftsTest, DrawEvenlyFromTheirPools) {
    const auto& c = GetParam();
    std::set<std::vector<std::string>> seen;
    // The seeds are fixed, so a run is repeatable. The widest pools here have six outcomes, each
    // of which should turn up about 200 / 6 = 33 times, so a missing one points to the pool and
    // not to bad luck.
    for (std::uint64_t seed = 1; seed <= 200; ++seed) {
        engine::Random random(seed);
        const auto gift = Describe(c.choose(random));
        EXPECT_NE(std::find(c.possible.begin(), c.possible.end(), gift), c.possible.end())
            << "seed " << seed << ": " << fmt::format("{}", fmt::join(gift, ","));
        seen.insert(gift);
    }
    // The check in the loop rules out unlisted gifts, so equal sizes mean that every listed one
    // was seen. This needs the list to be free of duplicates.
    EXPECT_EQ(seen.size(), c.possible.size());
}

std::vector<std::string> Times(int n, const std::string& what) { return std::vector<std::string>(n, what); }
// The gift is captured by value, because the lambda runs long after the table row's temporary is
// gone.
std::function<PresentRewards(engine::Random&)> ByTask(TaskGift gift) {
    return [gift](engine::Random& r) { return PresentRewardsChooser::ChooseRewardsByTask(gift, r); };
}
std::function<PresentRewards(engine::Random&)> ByContext(ContextType context) {
    return [context](engine::Random& r) { return PresentRewardsChooser::ChooseRewardsByContext(context, r); };
}
using Kind = TaskGift::Kind;
using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::Soaps::SoapType;

// Expected gifts for the task kinds and for one context from each branch of the chooser. Times(n,
// ...) states that a gift is n pieces of one thing, so a mix would fail. The row for Kind::None
// lists a single empty gift: the draw must yield nothing, despite its count of 5. Satiety lists
// six outcomes, three foods as food or as substance.
INSTANTIATE_TEST_SUITE_P(
    Cases, PresentGiftsTest,
    ::testing::Values(
        GiftCase{"MeltingGivesOneSmallFoodsSubstances", ByTask({Kind::MeltSubstances, 4}),
                 {Times(4, Substance("Apple")), Times(4, Substance("Pepper")), Times(4, Substance("Tomato")),
                  Times(4, Substance("Carrot")), Times(4, Substance("Banana")), Times(4, Substance("Worm"))}},
        GiftCase{"FillingHygieneGivesTwoBlueSoaps", ByTask({Kind::FillHygiene, 2}), {Times(2, Soap("Blue"))}},
        GiftCase{"FillingEnergyGivesTwoOfALargeFood", ByTask({Kind::FillEnergy, 2}),
                 {Times(2, Food("Hotdog")), Times(2, Food("Chicken")), Times(2, Food("Burger"))}},
        GiftCase{"UsingSoapGivesThatSoap", ByTask({Kind::UseSoap, 3, FoodType::Apple, SoapType::Cyan}),
                 {Times(3, Soap("Cyan"))}},
        GiftCase{"EarningCoinsGivesTheTarget", ByTask({Kind::EarnCoins, 350}), {{Coins(350)}}},
        GiftCase{"EatingGivesThatFood", ByTask({Kind::EatFood, 3, FoodType::Apple}), {Times(3, Food("Apple"))}},
        GiftCase{"UnlockingGivesTwoThousandCoins", ByTask({Kind::UnlockCustomization, 1}), {{Coins(2000)}}},
        GiftCase{"OtherTasksGiveNothing", ByTask({Kind::None, 5}), {{}}},
        GiftCase{"HygieneContextsGiveThreeOfAFreeSoap", ByContext(ContextType::Washing),
                 {Times(3, Soap("Blue")), Times(3, Soap("Cyan")), Times(3, Soap("Orange")), Times(3, Soap("Yellow"))}},
        GiftCase{"SatietyGivesThreeOfALargeFoodAllFoodOrAllSubstance", ByContext(ContextType::Satiety),
                 {Times(3, Food("Hotdog")), Times(3, Food("Chicken")), Times(3, Food("Burger")),
                  Times(3, Substance("Hotdog")), Times(3, Substance("Chicken")), Times(3, Substance("Burger"))}},
        GiftCase{"OtherContextsGiveCoins", ByContext(ContextType::Energy), {{Coins(1000)}, {Coins(2000)}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Only the task list matters to the present service; a test fills it directly before the pause
// ends. The other members are inert answers that the interface demands.
class FakeTasks final : public GameTasks::IGameTasksService {
public:
    void Bootstrap() override {}
    bool IsInitialized() const override { return true; }
    const std::vector<std::shared_ptr<Game::GameTasks::GameTask>>& Tasks() const override { return tasks; }
    bool IsTaskRewardClaimed(const Game::GameTasks::GameTask&) const override { return false; }
    std::shared_ptr<Game::GameTasks::GameTask> DailyTask() const override { return nullptr; }
    bool IsDailyTaskRewarded() const override { return false; }
#ifdef PET_TEST_NEW_GAME_TASKS_SIGNAL
    void TrackTaskEvent(const std::string&, const Game::GameTasks::GameTask*) override {}
#else
    void TrackTaskEvent(const std::string&, const Game::GameTasks::GameTask&) override {}
#endif
    std::vector<std::shared_ptr<Game::GameTasks::GameTask>> tasks;
};

// The default context, Mood, has no branch of its own in the chooser, so a run without tasks
// offers 1000 or 2000 coins.
class FakeStats final : public GameStats::IGameStatsService {
public:
    int CurrentSessionContextChangeCount() const override { return 0; }
    ContextType CurrentContextPropertyType() const override { return context; }
    void IncrementContextChangeCount() override {}
    void SetActiveContext(ContextType type) override { context = type; }
    ContextType context = ContextType::Mood;

protected:
    std::vector<std::shared_ptr<GameStats::IGameStatsTracker>> Trackers() override { return {}; }
};

// Each advertisement waits for the test to answer it.
class HeldAds final : public AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string placement) override {
        placements.push_back(placement);
        // A new source per call, so Answer settles the latest advertisement.
        pending = std::make_shared<engine::CompletionSource<bool>>();
        // The coroutine keeps its own reference, so a later call that replaces pending does not
        // destroy the source it is waiting on.
        auto mine = pending;
        co_return co_await mine->GetTask();
    }
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }
    // Needs an advertisement to have been asked for first; pending is null until then.
    void Answer(bool watched) { pending->TrySetResult(watched); }
    std::vector<std::string> placements;
    std::shared_ptr<engine::CompletionSource<bool>> pending;
};

// Records what is queued and never takes anything out, so the queue's size shows whether a claim
// delivered its rewards once or twice.
class QueueJournal final : public LevelsRewards::ILevelsRewardsService {
public:
    const std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig>& RewardConfigsQueue() const override {
        return queue;
    }
    engine::Task<> Bootstrap() override { co_return; }
    void EnqueueRewardConfigFromCustomRewards(const PresentRewards& rewards) override {
        for (const auto& reward : rewards.freeRewards) queue.push_back(ToRewardConfig(*reward));
    }
    std::deque<Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig> queue;
};

// Counts openings and returns a task that stays unfinished until the test completes done. A claim
// waits there, as it would while the player looks at the rewards.
class HeldPresenter final : public Customization::IPresenterScreenOpener {
public:
    std::optional<engine::SharedTask<>> Open() override {
        ++opened;
        done = std::make_shared<engine::CompletionSource<>>();
        return done->GetTask();
    }
    std::shared_ptr<engine::CompletionSource<>> done;
    int opened = 0;
};

// A running container with the real present service and rewards presenter on top of fakes. The
// fakes are declared below the constructor but are ready in its body, as member initialisers run
// first. Tests keep the concrete pointers to steer the same objects the service received.
class PresentRun {
public:
    explicit PresentRun(FakeRemoteConfig::Overrides overrides = {{"showSidePresent", true}, {"sidePresentFrequency", 30}}) {
        auto& c = *project.GetContainer();
        c.Install<engine::SignalBusInstaller>();
        // Declared here because PresentServiceInstaller declares just its own signal, while the
        // service subscribes to this one after the first present.
        c.DeclareSignal<GameStats::GameContextChange>().OptionalSubscriber();
#ifdef PET_TEST_NEW_GAME_TASKS_SIGNAL
        c.DeclareSignal<Game::GameTasks::Signals::NewGameTasksAssignedSignal>().OptionalSubscriber();
#endif
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<FakeRemoteConfig>(std::move(overrides))));
        // The cast gives a pointer of the bound interface type while ads goes on pointing to the
        // same object.
        c.Bind<AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<AdsMonetization::IAdsMonetizationService>(ads));
        c.Bind<LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<LevelsRewards::ILevelsRewardsService>(queue));
        c.Bind<GameStats::IGameStatsService>().FromInstance(std::static_pointer_cast<GameStats::IGameStatsService>(stats));
        c.Bind<GameTasks::IGameTasksService>().FromInstance(std::static_pointer_cast<GameTasks::IGameTasksService>(tasks));
        c.Bind<Customization::IPresenterScreenOpener>().FromInstance(
            std::static_pointer_cast<Customization::IPresenterScreenOpener>(presenter));
        c.Install<PresentServiceInstaller>();
        // Creates the service but does not bootstrap it, so a test can set tasks and context
        // before the first pause starts.
        project.Start();
        // Subscribed before any test calls Bootstrap, so no offer is missed in the count.
        c.Resolve<engine::SignalBus>()->Subscribe<PresentAssignedSignal>([this] { ++assigned; });
        service = c.Resolve<PresentService>();
    }
    // Disposes of the container while the app and the fakes are still alive; the members are
    // destroyed after this body.
    ~PresentRun() { project.GetContainer()->Dispose(); }

    std::vector<std::string> Present() const {
        return service->LevelRewards() ? Describe(*service->LevelRewards()) : std::vector<std::string>{};
    }
    // -1 stands for "no timer yet", apart from a timer that has run down to 0.
    std::int64_t TimeLeftMs() const { return service->DisappearTimer() ? service->DisappearTimer()->TimeLeftMs() : -1; }

    engine::testing::TestApp app;
    engine::ProjectContext project;
    std::shared_ptr<HeldAds> ads = std::make_shared<HeldAds>();
    std::shared_ptr<QueueJournal> queue = std::make_shared<QueueJournal>();
    std::shared_ptr<FakeStats> stats = std::make_shared<FakeStats>();
    std::shared_ptr<FakeTasks> tasks = std::make_shared<FakeTasks>();
    std::shared_ptr<HeldPresenter> presenter = std::make_shared<HeldPresenter>();
    std::shared_ptr<PresentService> service;
    int assigned = 0;
};

// Bootstrap returns before it starts the first pause. The 120 s waited are four times the default
// pause, so a present that ignored the switch would have shown up.
TEST(PresentServiceTest, SwitchedOffNothingIsEverOffered) {
    PresentRun run({{"showSidePresent", false}});
    run.service->Bootstrap();
    run.app.Seconds(120);
    EXPECT_EQ(run.service->LevelRewards(), nullptr);
    EXPECT_EQ(run.service->DisappearTimer(), nullptr);
    EXPECT_EQ(run.assigned, 0);
}

TEST(PresentServiceTest, TheFirstOpenTaskWithAGiftGivesThePresentAfterTheFirstPause) {
    PresentRun run;
    auto done = std::make_shared<TestTask<Game::GameTasks::UnlockNewCustomizationTask>>();
    done->SetCompleted(true);
    auto hygiene = std::make_shared<TestTask<Game::GameTasks::FillPropertyToLevelTask>>();
    hygiene->_targetProperty = std::make_shared<Game::Properties::HygieneProperty>(
        std::make_shared<Game::Properties::WashingProperty>());
    // The order is the point of the test: a completed task, one without a gift, the hygiene task
    // that should win, and another open task behind it that must not be reached.
    run.tasks->tasks = {done, std::make_shared<TestTask<Game::GameTasks::PlayMiniGameMultipleTimesTask>>(), hygiene,
                        std::make_shared<TestTask<Game::GameTasks::UnlockNewCustomizationTask>>()};
    run.service->Bootstrap();
    // 29.5 s and then 1 s more bracket the 30 s pause: nothing just before it ends, one present
    // just after.
    run.app.Seconds(29.5);
    EXPECT_EQ(run.assigned, 0);
    EXPECT_EQ(run.service->DisappearTimer(), nullptr) << "no timer before the first present";
    run.app.Seconds(1);
    EXPECT_EQ(run.assigned, 1);
    EXPECT_EQ(run.Present(), Times(2, Soap("Blue")))
        << "the completed task and the one without a gift are passed over";
    // About half a second of the window has passed by now, so some 9500 ms are left; the tolerance
    // of 600 covers that.
    EXPECT_NEAR(static_cast<double>(run.TimeLeftMs()), 10000, 600);
}

// The only task aims at mood, which yields no gift, so the satiety context decides. The service
// seeds its generator afresh, so the test cannot name the food; it checks for three pieces that
// are all alike.
TEST(PresentServiceTest, WithoutAGiftFromTheTasksTheContextChooses) {
    PresentRun run;
    auto mood = std::make_shared<TestTask<Game::GameTasks::FillPropertyToLevelTask>>();
    mood->_targetProperty = std::make_shared<Game::Properties::MoodProperty>();
    run.tasks->tasks = {mood};
    run.stats->context = ContextType::Satiety;
    run.service->Bootstrap();
    run.app.Seconds(31);
    const auto present = run.Present();
    ASSERT_EQ(present.size(), 3u);
    EXPECT_EQ(std::set<std::string>(present.begin(), present.end()).size(), 1u) << "all of one kind";
}

// Follows one present through a failed advertisement, a watched one, the presentation and the next
// offer. The steps build on each other: the stop count, the placements and the number of offers
// all run on from the start of the test.
TEST(PresentServiceTest, AFailedAdvertKeepsThePresentAndItsTimeAndAWatchedOneQueuesItOnce) {
    PresentRun run;
    run.service->Bootstrap();
    run.app.Seconds(31);
    const auto present = run.Present();
    ASSERT_FALSE(present.empty());
    int stops = 0;
    // Hears just the stops that are announced; the silent pause at the start of a claim must not
    // count.
    run.service->DisappearTimer()->AddOnStopListener(Utils::Events::Listener<>([&] { ++stops; }));
    // The present came at 30 s and it is now about 34 s, so roughly 6 s of its ten are left at the
    // tap.
    run.app.Seconds(3);
    auto claim = run.service->ClaimPresent();
    const auto leftAtTap = run.TimeLeftMs();
    run.app.Seconds(5);
    // With a running timer, the 5 s of advertisement would have used up nearly all of that time.
    EXPECT_EQ(run.TimeLeftMs(), leftAtTap) << "paused during the advert";
    run.ads->Answer(false);
    run.app.Frame();
    EXPECT_EQ(run.Present(), present);
    EXPECT_TRUE(run.service->DisappearTimer()->IsRunning()) << "resumes from the time left";
    EXPECT_LT(run.TimeLeftMs(), leftAtTap);
    // Only the frame after the answer may be missing. A loss near 5000 ms would mean that the
    // advertisement's time was charged to the present.
    EXPECT_GT(run.TimeLeftMs(), leftAtTap - 200);

    run.service->ClaimPresent().Forget();
    run.service->ClaimPresent().Forget();  // a second tap during the advert
    // Two entries in all: the failed advertisement and the first of these two taps. The second tap
    // met a claim in progress and asked for none.
    EXPECT_EQ(run.ads->placements, (std::vector<std::string>{"presentServiceClaimPresent", "presentServiceClaimPresent"}));
    run.ads->Answer(true);
    run.app.Frame();
    // The claim stopped the timer three times, twice to pause and once for good, and just the last
    // was announced.
    EXPECT_EQ(stops, 1) << "the view hides";
    EXPECT_EQ(run.queue->queue.size(), present.size()) << "queued once";
    EXPECT_EQ(run.presenter->opened, 1);
    // The next present counts from the end of the presentation, not from the tap.
    run.app.Seconds(60);
    // Twice the pause has gone by with the screen still open, and no new present came.
    EXPECT_EQ(run.assigned, 1);
    EXPECT_NE(run.service->LevelRewards(), nullptr) << "the present is held until the screen is done";
    run.presenter->done->TrySetResult();
    // The pause starts when the presentation is completed, so the second offer is due 30 s from
    // here; 29.5 s fall short of it and one more second passes it.
    run.app.Seconds(29.5);
    EXPECT_EQ(run.assigned, 1);
    EXPECT_FALSE(run.service->CanBeShown());
    run.app.Seconds(1);
    EXPECT_EQ(run.assigned, 2);
    EXPECT_NEAR(static_cast<double>(run.TimeLeftMs()), 10000, 600) << "a fresh ten-second window";
    run.service->ClaimPresent().Forget();
    // Third in total, which shows that the finished claim released its hold on further taps.
    EXPECT_EQ(run.ads->placements.size(), 3u) << "the new present can be claimed";
}

// With a pause of 5 s the present comes at 5 s and leaves at 15 s, and the next is due at 20 s.
// The checks fall half a second after each of these moments: 5.5, 15.5 and 20.5 s.
TEST(PresentServiceTest, AnUnclaimedPresentLeavesAfterTenSecondsAndTheNextComesWithAFullWindow) {
    PresentRun run({{"showSidePresent", true}, {"sidePresentFrequency", 5}});
    run.service->Bootstrap();
    run.app.Seconds(5.5);
    ASSERT_EQ(run.assigned, 1);
    const auto firstUntil = run.service->DisappearDateTime();
    run.app.Seconds(10);
    EXPECT_EQ(run.service->LevelRewards(), nullptr);
    run.service->ClaimPresent().Forget();
    EXPECT_TRUE(run.ads->placements.empty()) << "a tap after it left does nothing";
    run.stats->context = ContextType::Hygiene;
    // The service is subscribed by now and has no present, so it is the pause alone that must hold
    // this change back.
    run.project.GetContainer()->Resolve<engine::SignalBus>()->Fire(GameStats::GameContextChange{1});
    EXPECT_EQ(run.assigned, 1) << "not while waiting";
    run.app.Seconds(5);
    EXPECT_EQ(run.assigned, 2);
    EXPECT_NEAR(static_cast<double>(run.TimeLeftMs()), 10000, 600);
    // The end time was set anew for the second present, about 15 s after the first one's.
    EXPECT_GT(run.service->DisappearDateTime(), firstUntil);
}

TEST(PresentServiceTest, AnUnusablePauseIsThirtySeconds) {
    // One value below zero and one above the limit of a day, 86400 s; both must give the default
    // and not be clamped to the nearest bound.
    for (const nlohmann::ordered_json& value : {nlohmann::ordered_json(-4), nlohmann::ordered_json(1e9)}) {
        // A new capture on each pass, made before the run, so the count of one warning belongs to
        // this value alone.
        engine::Log::Capture log;
        PresentRun run({{"showSidePresent", true}, {"sidePresentFrequency", value}});
        run.service->Bootstrap();
        EXPECT_EQ(run.service->RepeatFrequency(), 30.0f) << value.dump();
        EXPECT_EQ(log.Count("warning"), 1) << log.All();
    }
}

}  // namespace
}  // namespace Game::Services::Presents
