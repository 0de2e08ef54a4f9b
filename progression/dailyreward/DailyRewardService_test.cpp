/*
 * Runs the daily reward service, its presenter and its screens in a project container, over a fake
 * clock, an in-memory store and small fakes of the services around them. A case seeds the store,
 * moves the clock, starts a run and reads the result as a short text such as "1/3 taken". Store,
 * clock, reward queue and closed counter outlive a run, while app, container and service are
 * rebuilt by each start; that is how a quit and restart is played. Seeding has to come before the
 * start that should read it.
 */
#include "progression/dailyreward/DailyRewardService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "contracts/customization/presenter/IPresenterScreenOpener.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/ProjectContext.h"
#include "engine/signals/SignalBusInstaller.h"
#include "engine/signals/Signals.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/startscreens/DailyRewardClosedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/RootNavigatorsInstaller.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/needs/testing/PropertiesTestRun.h"
#include "progression/dailyreward/DailyRewardPanel.h"
#include "progression/dailyreward/DailyRewardPresenter.h"
#include "progression/dailyreward/DailyRewardScreen.h"
#include "progression/dailyreward/DailyRewardServiceInstaller.h"
#include "progression/dailyreward/DayRewardView.h"
#include "progression/dailyreward/RewardsScreen.h"
#include "progression/dailyreward/RewardsScreenPresenter.h"
#include "progression/dailyreward/TabPanel.h"
#include "progression/dailyreward/TabView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Game::Services::DailyReward {
namespace {

using Configs::RemoteConfig::Data::LevelsRewards::LevelRewardConfig;
using Game::Properties::Testing::FakeRemoteConfig;
using Json = nlohmann::ordered_json;
constexpr std::int64_t kHour = 3600 * 1000;

// Set s day d gives s*100 + d + 1 coins, so a bundle tells where it came from.
Json Sets(int count) {
    // With s = 1 and d = 2 the value is the string "103", so a wrong set shows in the hundreds and
    // a wrong day in the last digit.
    Json sets = Json::array();
    for (int s = 0; s < count; ++s) {
        Json days = Json::array();
        for (int d = 0; d < 7; ++d)
            days.push_back({{"rewards", Json::array({Json{{"type", 0}, {"isPremium", false},
                                                          {"value", std::to_string(s * 100 + d + 1)}}})}});
        sets.push_back({{"rewardsConfig", days}});
    }
    return sets;
}

class QueueJournal final : public LevelsRewards::ILevelsRewardsService {
public:
    const std::deque<LevelRewardConfig>& RewardConfigsQueue() const override { return queue; }
    engine::Task<> Bootstrap() override { co_return; }
    // Copies freeRewards only and dereferences each pointer, so the list must hold no null. The
    // config form lets a test compare type and value without casting to a reward class.
    void EnqueueRewardConfigFromCustomRewards(const Game::Progression::LevelRewards::LevelRewards& rewards) override {
        for (const auto& reward : rewards.freeRewards) queue.push_back(Game::Progression::LevelRewards::ToRewardConfig(*reward));
    }
    std::deque<LevelRewardConfig> queue;
};

// Plays a presentation that lasts until the test ends it: the task from Open stays pending until
// done gets its result, which makes the time between taking a reward and closing the screen
// observable.
class HeldPresenter final : public Customization::IPresenterScreenOpener {
public:
    std::optional<engine::SharedTask<>> Open() override {
        ++opened;
        return done.GetTask();
    }
    engine::CompletionSource<> done;
    int opened = 0;
};

// The three lists are filled by the test and not checked against each other. DayRewardView asks
// for the item, its ownership and its access in turn, so an item meant to turn into coins has to
// be entered in all three.
class OwnedItems final : public Customization::ICustomizationService {
public:
    void Bootstrap() override {}
    bool ShouldShowBadgeForType(Customization::CustomizationType) const override { return false; }
    Item GetPriorItem(bool) const override { return nullptr; }
    const std::vector<Item>& ActualItemsSetConfig() const override { return items; }
    std::optional<Customization::CustomizationItemAccessConfig> TryGetItemAccessById(std::string_view id) const override {
        for (const auto& a : access)
            if (a.id == id) return a;
        return std::nullopt;
    }
    bool IsItemOwned(const Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig& item) const override {
        return std::find(owned.begin(), owned.end(), item.Id()) != owned.end();
    }
    std::vector<Item> items;
    std::vector<Customization::CustomizationItemAccessConfig> access;
    std::vector<std::string> owned;
};

// The service over an in-memory store that outlives its runs, on a fake clock; each Start is an app start.
class DailyRun {
public:
    explicit DailyRun(Json sets = Sets(2)) : sets(std::move(sets)) {}
    ~DailyRun() { Stop(); }

    // Tears down any run still going, makes the bindings, starts the project and only then
    // bootstraps the service. A change to sets or session counts from the next call, as both are
    // read here while binding.
    void Start() {
        Stop();
        app = std::make_unique<engine::testing::TestApp>();
        project = std::make_unique<engine::ProjectContext>();
        auto& c = *project->GetContainer();
        c.Install<engine::SignalBusInstaller>();
        c.DeclareSignal<::Services::AppState::AppStateChangeSignal>().OptionalSubscriber();
        c.DeclareSignal<::Services::StartScreens::DailyRewardClosedSignal>().OptionalSubscriber();
        c.Bind<engine::IClock>().FromInstance(std::static_pointer_cast<engine::IClock>(clock));
        c.Bind<engine::KeyValueStore>().FromInstance(store);
        c.Bind<::Services::RemoteConfig::IRemoteConfigService>().FromInstance(
            std::static_pointer_cast<::Services::RemoteConfig::IRemoteConfigService>(
                std::make_shared<FakeRemoteConfig>(FakeRemoteConfig::Overrides{{"dailyRewardConfig", sets.dump()}})));
        c.Bind<LevelsRewards::ILevelsRewardsService>().FromInstance(
            std::static_pointer_cast<LevelsRewards::ILevelsRewardsService>(queue));
        c.Bind<Customization::IPresenterScreenOpener>().FromInstance(
            std::static_pointer_cast<Customization::IPresenterScreenOpener>(presenter));
        c.Bind<Customization::ICustomizationService>().FromInstance(
            std::static_pointer_cast<Customization::ICustomizationService>(customization));
        Navigation::RootNavigatorsSettings templates;
        templates.screens.templates = {Navigation::ScreenTemplate::Of<DailyRewardScreen>(DailyRewardScreen::Prefab()),
                                       Navigation::ScreenTemplate::Of<RewardsScreen>(RewardsScreen::Prefab())};
        c.Install<Navigation::RootNavigatorsInstaller>(std::move(templates));
        // With no session the binding is left out altogether, not bound to null.
        if (session)
            c.Bind<::Services::AppSession::IAppSessionService>().FromInstance(
                std::static_pointer_cast<::Services::AppSession::IAppSessionService>(session));
        c.Install<DailyRewardServiceInstaller>();
        // The service and the presenter are NonLazy, so they are built in this call and the
        // bindings they need have to be in place above it.
        project->Start();
        // The handler captures this, so the run must stay at its address while the project lives.
        // The counter isn't reset here: closed totals all starts of one DailyRun.
        c.Resolve<engine::SignalBus>()->Subscribe<::Services::StartScreens::DailyRewardClosedSignal>(
            [this] { ++closed; });
        service = c.Resolve<IDailyRewardService>();
        service->Bootstrap();
        app->Frame();
    }
    // Does nothing when no run is going, so Start and the destructor can both call it. The service
    // pointer goes first, so the test doesn't keep the service alive past its container; the app
    // goes last, as it was made first.
    void Stop() {
        if (!project) return;
        service.reset();
        project->GetContainer()->Dispose();
        project.reset();
        app.reset();
    }
    // Moves only the clock. No signal is fired, so the service counts the time at the next Start
    // or Focus(true).
    void Later(std::int64_t ms) { clock->SetUtcNowUnixMs(clock->UtcNowUnixMs() + ms); }
    void Focus(bool focus) {
        project->GetContainer()->Resolve<engine::SignalBus>()->Fire(::Services::AppState::AppStateChangeSignal{focus});
    }
    // "set/day taken|open"
    std::string State() const {
        // Stored indices count from 0 and the text from 1: set 0, day 2, taken, reads "1/3 taken".
        return std::to_string(service->GetConfigIndex() + 1) + "/" + std::to_string(service->GetLastDayIndex() + 1) +
               (service->CurrentRewardTaken() ? " taken" : " open");
    }
    void Take() {
        service->SetCurrentRewardTaken();
    }
    std::shared_ptr<Navigation::StackNavigator> Screens() const {
        return project->GetContainer()->Resolve<Navigation::StackNavigator>(Navigation::NavigatorsIds::RootScreens);
    }
    template <class T>
    T* Top() const {
        // The cast gives null for a current screen of another type as well as for none, so null
        // says that no T is on top, not that none lies further down.
        return dynamic_cast<T*>(Screens()->GetCurrent());
    }
    // The installer binds the concrete class and its interface to one instance, so repeated calls
    // within a run reach the same presenter and its memory of having shown the screen.
    void Present() { project->GetContainer()->Resolve<DailyRewardPresenter>()->Present(); }

    Json sets;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>();
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<QueueJournal> queue = std::make_shared<QueueJournal>();
    std::shared_ptr<HeldPresenter> presenter = std::make_shared<HeldPresenter>();
    std::shared_ptr<OwnedItems> customization = std::make_shared<OwnedItems>();
    std::shared_ptr<::Services::AppSession::IAppSessionService> session;  // none: not the first run
    std::unique_ptr<engine::testing::TestApp> app;
    std::unique_ptr<engine::ProjectContext> project;
    std::shared_ptr<IDailyRewardService> service;
    int closed = 0;
};

// The empty store makes this a first start. The countdown may have lost a little before it is
// read, so it has to lie above 86,399,000 ms and at most at 86,400,000 ms.
TEST(DailyRewardServiceTest, AFirstStartOpensDayOneWithAFullDayToGo) {
    DailyRun run;
    run.Start();
    EXPECT_EQ(run.State(), "1/1 open");
    EXPECT_EQ(run.store->GetString(DailyRewardService::kLastTime), std::to_string(run.clock->UtcNowUnixMs()))
        << "decimal milliseconds since 1970";
    ASSERT_TRUE(run.service->DailyTimer());
    EXPECT_TRUE(run.service->DailyTimer()->IsRunning());
    EXPECT_LE(run.service->DailyTimer()->TimeLeftMs(), 24 * kHour);
    EXPECT_GT(run.service->DailyTimer()->TimeLeftMs(), 24 * kHour - 1000);
}

// laterMs is the time from the stored period start to the app start. Day index 2 reads as 1/3 when
// it stays and as 1/4 when it moves on.
struct DayCase {
    const char* name;
    int set, day;  // stored, from 0
    bool taken;
    std::int64_t laterMs;
    std::string state;
    std::int64_t countdownMs;  // about, to the second
};

class DailyRewardDaysTest : public ::testing::TestWithParam<DayCase> {};

// The period is stored as starting now and the clock is moved afterwards, so the start meets a
// period laterMs old. After 23 h there is 1 h left; after 25 h a new period begins at the start
// itself, with the full 24 h to go.
TEST_P(DailyRewardDaysTest, MoveOnOnlyAfterADayTaken) {
    const auto& c = GetParam();
    DailyRun run;
    run.store->SetString(DailyRewardService::kLastTime, std::to_string(run.clock->UtcNowUnixMs()));
    run.store->SetInt(DailyRewardService::kConfigIndex, c.set);
    run.store->SetInt(DailyRewardService::kLastDayIndex, c.day);
    run.store->SetInt(DailyRewardService::kCurrentRewardTaken, c.taken ? 1 : 0);
    run.Later(c.laterMs);
    run.Start();
    EXPECT_EQ(run.State(), c.state);
    EXPECT_NEAR(static_cast<double>(run.service->DailyTimer()->TimeLeftMs()), static_cast<double>(c.countdownMs), 1100);
}

// A taken day index 6 goes to 7, the length of a set, so it becomes 0 and the set rises by one;
// from index 1 of two sets that gives 2, which wraps to 0. After 72 h, three whole periods, the
// day still rises by one. Indices 5 and 9 lie outside two sets of seven and read as 0, while the
// hour already passed still counts and leaves 23 h.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyRewardDaysTest,
    ::testing::Values(DayCase{"TakenWithinTheDayStays", 0, 2, true, 23 * kHour, "1/3 taken", kHour},
                      DayCase{"TakenADayAgoMovesOn", 0, 2, true, 25 * kHour, "1/4 open", 24 * kHour},
                      DayCase{"DaysAwayCountOnce", 0, 2, true, 72 * kHour, "1/4 open", 24 * kHour},
                      DayCase{"UntakenStaysWithANewPeriod", 0, 2, false, 25 * kHour, "1/3 open", 24 * kHour},
                      DayCase{"DaySevenStartsTheNextSet", 0, 6, true, 25 * kHour, "2/1 open", 24 * kHour},
                      DayCase{"TheLastSetWrapsToTheFirst", 1, 6, true, 25 * kHour, "1/1 open", 24 * kHour},
                      DayCase{"OutOfRangeIndicesReadZero", 5, 9, false, kHour, "1/1 open", 23 * kHour}),
    [](const auto& info) { return std::string(info.param.name); });

// One text is no number, the other lies far ahead of the clock. Both are taken as a period
// starting now: day and taken flag stay, and the stored time is rewritten. The second start shows
// that the rewritten time works.
TEST(DailyRewardServiceTest, UnreadableAndFutureTimesCountAsNow) {
    for (const std::string& stored : {std::string("yesterday"), std::string("99999999999999")}) {
        SCOPED_TRACE(stored);
        engine::Log::Capture log;
        DailyRun run;
        run.store->SetString(DailyRewardService::kLastTime, stored);
        run.store->SetInt(DailyRewardService::kLastDayIndex, 3);
        run.store->SetInt(DailyRewardService::kCurrentRewardTaken, 1);
        run.Start();
        EXPECT_EQ(run.State(), "1/4 taken");
        EXPECT_EQ(run.store->GetString(DailyRewardService::kLastTime), std::to_string(run.clock->UtcNowUnixMs()));
        // Read before the second start, so it covers the first one alone; a further warning from
        // anything else in that start fails it too.
        EXPECT_EQ(log.Count("warning"), 1) << log.All();
        run.Later(25 * kHour);
        run.Start();
        EXPECT_EQ(run.State(), "1/5 open") << "a day later the cycle moves on as usual";
    }
}

// The service answers taken, so there is nothing to offer, but the closed signal must still come
// or a listener waiting for it would never go on. No frame runs in between, so it is fired within
// Present.
TEST(DailyRewardServiceTest, WithoutSetsNothingIsOfferedAndTheStepReportsClosed) {
    DailyRun run(Json::array());
    run.Start();
    EXPECT_TRUE(run.service->CurrentRewardTaken());
    run.Present();
    EXPECT_EQ(run.closed, 1);
    EXPECT_EQ(run.Top<DailyRewardScreen>(), nullptr);
}

// A session built with nullopt plays the first run: the screen is skipped, closed is reported and
// day 1 stays untaken. With a date in its place the next start shows that same day, as the clock
// hasn't moved.
TEST(DailyRewardServiceTest, TheFirstRunShowsThePetFirstAndDayOneWaitsForTheNext) {
    DailyRun run;
    run.session = std::make_shared<Game::Properties::Testing::FakeAppSession>(run.clock, std::nullopt);
    run.Start();
    run.Present();
    EXPECT_EQ(run.closed, 1);
    EXPECT_EQ(run.Top<DailyRewardScreen>(), nullptr);
    run.session = std::make_shared<Game::Properties::Testing::FakeAppSession>(run.clock, engine::DateTime::Now(*run.clock));
    run.Start();
    run.Present();
    run.app->Frames(2);
    EXPECT_NE(run.Top<DailyRewardScreen>(), nullptr);
    EXPECT_EQ(run.State(), "1/1 open");
}

// An untaken day keeps its place, so a day 4 that stayed open with nothing to take would stop the
// cycle. Counted as taken, it lets day 5 follow 25 h later.
TEST(DailyRewardServiceTest, ADayWithoutAConfigCountsAsTakenSoTheCycleMovesOn) {
    Json shortSet = Sets(1);
    auto& days = shortSet[0]["rewardsConfig"];
    days.erase(days.begin() + 3, days.end());  // days 1-3 only
    DailyRun run(shortSet);
    run.store->SetString(DailyRewardService::kLastTime, std::to_string(run.clock->UtcNowUnixMs()));
    run.store->SetInt(DailyRewardService::kLastDayIndex, 2);
    run.store->SetInt(DailyRewardService::kCurrentRewardTaken, 1);
    run.Later(25 * kHour);
    run.Start();
    EXPECT_EQ(run.State(), "1/4 taken");
    run.Later(25 * kHour);
    run.Start();
    EXPECT_EQ(run.State(), "1/5 taken");
}

// Follows one taking from press to close. Day index 2 of the first set gives 0 * 100 + 2 + 1 = 3
// coins, hence the value "3".
TEST(DailyRewardScreenTest, TakingQueuesTheDayMarksItTakenAtOnceAndClosesAfterThePresentation) {
    DailyRun run;
    run.store->SetString(DailyRewardService::kLastTime, std::to_string(run.clock->UtcNowUnixMs()));
    run.store->SetInt(DailyRewardService::kLastDayIndex, 2);
    run.Start();
    run.Present();
    run.app->Frames(30);
    auto* screen = run.Top<DailyRewardScreen>();
    ASSERT_NE(screen, nullptr);
    screen->HandleTakeItPress();
    screen->HandleTakeItPress();
    ASSERT_EQ(run.queue->queue.size(), 1u) << "the button acts once";
    EXPECT_EQ(run.queue->queue[0].value(), "3");
    EXPECT_TRUE(run.service->CurrentRewardTaken()) << "taken as soon as it is queued";
    EXPECT_EQ(run.presenter->opened, 1);
    run.app->Frames(5);
    EXPECT_EQ(run.closed, 0);
    EXPECT_EQ(run.Top<DailyRewardScreen>(), screen) << "stays under the presentation";
    // Ends the held presentation; only now may the screen leave. The screen pointer isn't used
    // after this, as closing may destroy the object behind it.
    run.presenter->done.TrySetResult();
    run.app->Frames(30);
    EXPECT_EQ(run.closed, 1);
    EXPECT_EQ(run.Top<DailyRewardScreen>(), nullptr);
    // A quit now and a start within the day: nothing is offered again.
    run.Later(kHour);
    // Store and counter carry over: an hour on the day is still taken, so the total goes from 1 to
    // 2 without a screen.
    run.Start();
    run.Present();
    EXPECT_EQ(run.closed, 2) << "reported closed at once";
    EXPECT_EQ(run.Top<DailyRewardScreen>(), nullptr);
}

// All within one start, so the day changes through focus alone. The first return comes 30 h after
// the period began. The new period begins at the return with 24 h to go, not with the 18 h that
// would be left if periods followed on from the old start.
TEST(DailyRewardScreenTest, BackgroundedAcrossThePeriodsEndGivesTheNextDayAFreshCountdownAndNoSecondScreen) {
    DailyRun run;
    run.Start();
    run.Present();
    run.app->Frames(30);
    ASSERT_NE(run.Top<DailyRewardScreen>(), nullptr);
    run.Top<DailyRewardScreen>()->HandleTakeItPress();
    run.presenter->done.TrySetResult();
    run.app->Frames(30);
    EXPECT_EQ(run.closed, 1);
    run.Focus(false);
    run.Later(30 * kHour);
    run.Focus(true);
    EXPECT_EQ(run.State(), "1/2 open");
    EXPECT_NEAR(static_cast<double>(run.service->DailyTimer()->TimeLeftMs()), 24.0 * kHour, 1100);
    run.Focus(false);
    run.Later(30 * kHour);
    run.Focus(true);
    EXPECT_EQ(run.State(), "1/2 open") << "an untaken day stays";
    // Day 2 is open here, so a taken day isn't why the screen stays away: this run has shown it
    // once already.
    run.Present();
    EXPECT_EQ(run.closed, 2) << "the screen shows once per run";
    EXPECT_EQ(run.Top<DailyRewardScreen>(), nullptr);
}

// Three items cover the outcomes: an owned one got by ads becomes coins at the remote price, an
// owned one sold for coins becomes its own price of 700, and one not owned stays an item.
TEST(DailyRewardScreenTest, TheDaysShowTheSetWithTodayActiveAndAnOwnedAdItemAsCoins) {
    Json sets = Sets(1);
    sets[0]["rewardsConfig"][4]["rewards"] = Json::array({Json{{"type", 3}, {"value", "hat_red"}}});
    sets[0]["rewardsConfig"][5]["rewards"] = Json::array({Json{{"type", 3}, {"value", "hat_blue"}}});
    sets[0]["rewardsConfig"][6]["rewards"] = Json::array({Json{{"type", 3}, {"value", "hat_green"}}});
    DailyRun run(sets);
    using Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig;
    for (const char* id : {"hat_red", "hat_blue", "hat_green"})
        run.customization->items.push_back(std::make_shared<BaseCustomizationItemConfig>(id));
    using Customization::CustomizationAccessType;
    run.customization->access = {{"hat_red", CustomizationAccessType::Ads, 0},
                                 {"hat_blue", CustomizationAccessType::Coins, 700},
                                 {"hat_green", CustomizationAccessType::Ads, 0}};
    run.customization->owned = {"hat_red", "hat_blue"};
    run.store->SetString(DailyRewardService::kLastTime, std::to_string(run.clock->UtcNowUnixMs()));
    run.store->SetInt(DailyRewardService::kLastDayIndex, 4);
    run.Start();
    run.Present();
    run.app->Frames(30);
    auto* screen = run.Top<DailyRewardScreen>();
    ASSERT_NE(screen, nullptr);
    auto* panel = screen->_panel.Get();
    ASSERT_EQ(panel->_dayRewardViews.size(), 7u);
    std::vector<std::string> days;
    // Puts each day into one text: a star if active, then the first reward's value, or nothing
    // when there is none. Stored index 4 puts the star on the fifth.
    for (auto& ref : panel->_dayRewardViews) {
        const auto& rewards = ref.Get()->Rewards().freeRewards;
        days.push_back((ref.Get()->IsActive() ? "*" : "") +
                       (rewards.empty() ? "" : *Game::Progression::LevelRewards::ToRewardConfig(*rewards[0]).value()));
    }
    // The 5000 isn't set in this test. It is what FakeRemoteConfig answers for RC_OWNED_ITEM_COST,
    // so a change there has to be followed here and in the queue check below.
    EXPECT_EQ(days, (std::vector<std::string>{"1", "2", "3", "4", "*5000", "700", "hat_green"}));
    screen->HandleTakeItPress();
    ASSERT_EQ(run.queue->queue.size(), 1u);
    EXPECT_EQ(run.queue->queue[0].type, Configs::RemoteConfig::Data::LevelsRewards::RewardType::Coins);
    EXPECT_EQ(run.queue->queue[0].value(), "5000");
}

// The third set is emptied, and the third tab is the one that can't be raised. The stored set
// index is 1, yet the first tab is current on opening.
TEST(RewardsScreenTest, TabsSwitchSetsATabWithoutContentRaisesNothingAndCloseLeaves) {
    Json sets = Sets(3);
    sets[2]["rewardsConfig"] = Json::array();
    DailyRun run(sets);
    run.store->SetInt(DailyRewardService::kConfigIndex, 1);
    run.Start();
    run.project->GetContainer()->Resolve<RewardsScreenPresenter>()->Present();
    run.app->Frames(30);
    auto* screen = run.Top<RewardsScreen>();
    ASSERT_NE(screen, nullptr);
    // A reference into the screen, so it must not be used after the close at the end.
    const auto& tabs = screen->Tabs();
    ASSERT_EQ(tabs.size(), 3u);
    // One digit per tab, in order; 0 means hidden content or none at all. A single 1 shows that
    // raising a tab also hid the one before.
    auto shown = [&] {
        std::string out;
        for (const auto& tab : tabs) {
            auto* content = tab.Get()->ContentRectTransform.Get();
            out += content && content->GetGameObject()->ActiveSelf() ? "1" : "0";
        }
        return out;
    };
    auto* panel = screen->_tabPanel.Get();
    EXPECT_EQ(panel->Current(), tabs[0].Get()) << "the bound set first";
    EXPECT_EQ(shown(), "100");
    tabs[1].Get()->_button.Get()->OnClick().Invoke();
    EXPECT_EQ(panel->Current(), tabs[1].Get());
    EXPECT_EQ(shown(), "010");
    tabs[2].Get()->_button.Get()->OnClick().Invoke();
    EXPECT_EQ(panel->Current(), tabs[1].Get()) << "a tab without content raises nothing";
    EXPECT_EQ(shown(), "010");
    // Current tab and content change within the click, but the widths need frames to settle, so
    // they are read after 30 of them.
    run.app->Frames(30);
    EXPECT_NEAR(tabs[1].Get()->_tabImage.Get()->GetRectTransform()->GetSizeDelta().x, tabs[1].Get()->_activeWidth, 0.5f);
    EXPECT_NEAR(tabs[0].Get()->_tabImage.Get()->GetRectTransform()->GetSizeDelta().x, tabs[0].Get()->_inactiveWidth, 0.5f);
    screen->_closeButton.Get()->OnClick().Invoke();
    run.app->Frames(30);
    EXPECT_EQ(run.Top<RewardsScreen>(), nullptr);
}

}  // namespace
}  // namespace Game::Services::DailyReward
