/*
 * Plays the service through first starts, restarts, resets and claims, with the clock and the game
 * events set by hand, and checks signals, tasks, enqueued rewards and analytics. A TasksRun is one
 * life of the app; a restart is a second TasksRun on the same store, after the first has lost
 * focus. Claims are coroutines, so a test starts one, lets frames pass and then reads its Answer.
 * The journal keeps the order of the signals, which several tests depend on.
 */
#include "progression/gametasks/GameTasksService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTasksResetSignal.h"
#include "contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h"
#include "contracts/progression/levelrewards/ExperienceLevelReward.h"
#include "contracts/progression/levelrewards/SoapLevelReward.h"
#include "engine/data/KeyValueStore.h"
#include "pet/events/CurrencyAddedEvent.h"
#include "pet/events/RecNSpeechCompletedEvent.h"
#include "pet/events/SubstanceMeltedEvent.h"
#include "pet/needs/MoodProperty.h"
#include "progression/gametasks/configs/EarnCoinsTaskConfig.h"
#include "progression/gametasks/configs/FillPropertyToLevelTaskConfig.h"
#include "progression/gametasks/configs/MeltMultipleSubstancesTaskConfig.h"
#include "progression/gametasks/configs/TalkToPommiMultipleTimesTaskConfig.h"
#include "progression/gametasks/testing/GameTasksTestRun.h"

namespace Game::Services::GameTasks {
namespace {

namespace Signals = Game::GameTasks::Signals;
using Testing::GameTasksTestRun;

constexpr std::int64_t kDay0 = 1767225600000;  // 2026-01-01T00:00, local time (offset 0)
constexpr std::int64_t kHour = 3600 * 1000;
constexpr std::int64_t kMinute = 60 * 1000;

// Milliseconds for a local time: At(1, 9, 30) lies 33.5 hours, or 120,600,000 ms, after kDay0.
std::int64_t At(int day, int hour, int minute = 0) {
    return kDay0 + day * 24 * kHour + hour * kHour + minute * kMinute;
}
// Counts whole days from kDay0, so At(1, 10) reads "day 1 10:00" and a failed comparison can be
// read directly.
std::string Text(const engine::DateTime& time) {
    return fmt::format(
        "day {} {:02}:{:02}",
        (time.ticks - engine::DateTime::FromUnixMs(kDay0).ticks) / engine::DateTime::TicksPerDay, time.Hour(),
        time.Minute());
}

// The answer of a claim once it has come.
struct Answer {
    // Shared between the copies of Answer and the running coroutine, which may write it long after
    // Started has returned.
    std::shared_ptr<std::optional<bool>> value = std::make_shared<std::optional<bool>>();
    bool IsCompleted() const { return value->has_value(); }
    // A pending claim also reads as false, so a test has to check IsCompleted first.
    bool GetResult() const { return value->value_or(false); }
};
// The pointer is taken by value: the coroutine's frame then owns a share, where a reference would
// dangle once the caller has returned.
engine::Task<> Capture(engine::Task<bool> task, std::shared_ptr<std::optional<bool>> out) {
    *out = co_await std::move(task);
}
Answer Started(engine::Task<bool> task) {
    Answer answer;
    // Nobody awaits the wrapper. A claim that never suspends has its answer before Started
    // returns, which the tests of repeated claims rely on.
    Capture(std::move(task), answer.value).Forget();
    return answer;
}

// A pool whose three tasks complete on one event each: melt (easy), talk (medium), 50 coins (hard); and a
// fill task (easy) that declines while the needs are full, so that a set can follow once the mood is low.
GameTaskConfigsSet OneStepPool() {
    auto fill = std::make_shared<FillPropertyToLevelTaskConfig>();
    auto melt = std::make_shared<MeltMultipleSubstancesTaskConfig>();
    // Equal bounds leave no room for chance: one event completes the task.
    melt->_minCount = melt->_maxCount = 1;
    auto talk = std::make_shared<TalkToPommiMultipleTimesTaskConfig>();
    talk->_difficulty = GameTaskDifficulty::Medium;
    talk->_minCount = talk->_maxCount = 1;
    auto coins = std::make_shared<EarnCoinsTaskConfig>();
    coins->_difficulty = GameTaskDifficulty::Hard;
    coins->_minCoinsCount = coins->_maxCoinsCount = 50;
    return GameTaskConfigsSet{{melt, talk, coins, fill}};
}

// The signals a run fired, in order, by short names.
struct SignalJournal {
    // The lambdas hold this, so the journal must not be moved or copied while the bus can fire.
    explicit SignalJournal(engine::SignalBus& bus) {
        bus.Subscribe<Signals::NewGameTasksAssignedSignal>([this] { events.push_back("assigned"); });
        bus.Subscribe<Signals::GameTasksResetSignal>([this] { events.push_back("reset"); });
        bus.Subscribe<Signals::GameTaskUpdatedSignal>([this] { events.push_back("updated"); });
        bus.Subscribe<Signals::GameTaskCompletedSignal>([this](const Signals::GameTaskCompletedSignal& s) {
            // The experience is part of the entry, so a count has to ask for "completed 50", not
            // "completed".
            events.push_back("completed " + std::to_string(s.awardedXP));
        });
        bus.Subscribe<Signals::GameTaskRewardClaimedSignal>([this] { events.push_back("claimed"); });
        bus.Subscribe<Signals::DailyGameTaskCompletedSignal>(
            [this](const Signals::DailyGameTaskCompletedSignal& s) {
                events.push_back("daily completed " + std::to_string(s.awardedXP));
            });
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
    std::vector<std::string> events;
};

struct TasksRun {
    TasksRun(std::shared_ptr<engine::KeyValueStore> store, std::int64_t start,
             GameTaskConfigsSet pool = OneStepPool())
        : run(std::move(store), start, {}, std::move(pool)), journal(run.Bus()) {
        // Full needs make the fill task decline, which leaves melt, talk and coins for the first
        // set.
        for (const auto& need : run.needs.service->PropertiesSet())
            if (need->ClassName() != "HygieneProperty") need->UpdateLevelValue(1);
    }
    // Lets the fill task be chosen, so that a set can follow although the classes of the finished
    // one are excluded.
    void LowerTheMood() { run.needs.Get<Game::Properties::MoodProperty>()->UpdateLevelValue(-0.8f); }
    GameTasksService& Service() { return run.Service(); }
    // One event per task suffices with OneStepPool; other pools may need more.
    void CompleteAll() {
        run.Fire(Game::InGameEvents::SubstanceMeltedEvent{});
        run.Fire(Game::InGameEvents::RecNSpeechCompletedEvent{});
        run.Fire(Game::InGameEvents::CurrencyAddedEvent{50});
    }
    bool Claim(const std::shared_ptr<Game::GameTasks::GameTask>& task) {
        auto claim = Started(Service().TryClaimTaskReward(task));
        // Gives the presentation time to end. A claim still open after these frames fails the
        // test.
        run.App().Frames(2);
        EXPECT_TRUE(claim.IsCompleted());
        return claim.IsCompleted() && claim.GetResult();
    }
    std::vector<std::string> Actions() const {
        std::vector<std::string> actions;
        for (const auto& event : run.analytics->Events()) actions.push_back(event.action);
        return actions;
    }
    // Must stay ahead of the journal, whose constructor takes the bus from it.
    GameTasksTestRun run;
    SignalJournal journal;
};

std::shared_ptr<engine::KeyValueStore> Store() {
    return std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
}

// The rows stand around the one-hour limit: 8:59 is 61 minutes before 10:00 and keeps today, 9:00
// is exactly 60 and moves on to tomorrow, as does 23:30.
TEST(GameTasksServiceTest, AFirstStartAssignsASetAndADailyTaskAndSchedulesTheResetAnHourAhead) {
    struct Row {
        int hour, minute;
        std::string reset;
    };
    for (const Row& row :
         std::vector<Row>{{8, 59, "day 0 10:00"}, {9, 0, "day 1 10:00"}, {23, 30, "day 1 10:00"}}) {
        TasksRun r(Store(), At(0, row.hour, row.minute));
        r.Service().Bootstrap();
        EXPECT_TRUE(r.Service().IsInitialized());
        EXPECT_EQ(r.Service().Tasks().size(), 3u);
        EXPECT_EQ(r.Service().IsTasksRewarded(), std::vector<bool>(3, false));
        ASSERT_TRUE(r.Service().DailyTask());
        EXPECT_EQ(r.Service().DailyTask()->ProgressText(), "0/3");
        EXPECT_EQ(Text(r.Service().ResettingDateTime()), row.reset) << row.hour << ":" << row.minute;
        // A first start fires the assignment alone; scheduling a first date is no reset.
        EXPECT_EQ(r.journal.events, std::vector<std::string>{"assigned"});
    }
}

// The first run starts at 8:00 and stores day 0 10:00, which has passed when the second begins.
// From 9:30 the next 10:00 is only half an hour off, so day 2 is taken; from 5:30 day 1 is far
// enough.
TEST(GameTasksServiceTest, AResetMissedWhileAwayRunsAtStartUpAndSchedulesTheNextOne) {
    struct Row {
        int hour;
        std::string next;
    };
    for (const Row& row : std::vector<Row>{{9, "day 2 10:00"}, {5, "day 1 10:00"}}) {
        const auto store = Store();
        std::shared_ptr<Game::GameTasks::GameTask> oldDaily;
        {
            TasksRun first(store, At(0, 8), GameTasksTestRun::DefaultConfigs());
            first.Service().Bootstrap();
            oldDaily = first.Service().DailyTask();
            first.run.Focus(false);
        }
        TasksRun second(store, At(1, row.hour, 30), GameTasksTestRun::DefaultConfigs());
        second.Service().Bootstrap();
        EXPECT_EQ(second.journal.Count("reset"), 1);
        // The stored set is restored without a signal, so the one assignment comes from the reset.
        EXPECT_EQ(second.journal.Count("assigned"), 1);
        EXPECT_EQ(Text(second.Service().ResettingDateTime()), row.next);
        EXPECT_EQ(second.Service().Tasks().size(), 3u);
        EXPECT_NE(second.Service().DailyTask(), nullptr);
    }
}

// The reset is due at 10:00 while the app is in the background from 9:55 to 10:05, so regained
// focus has to run it, not the countdown.
TEST(GameTasksServiceTest, FocusRegainedAfterTheResetHourResetsOnce) {
    TasksRun r(Store(), At(0, 8, 58), GameTasksTestRun::DefaultConfigs());
    r.Service().Bootstrap();
    r.run.App().clock().SetUtcNowUnixMs(At(0, 9, 55));
    r.run.Focus(false);
    r.run.App().clock().SetUtcNowUnixMs(At(0, 10, 5));
    r.run.Focus(true);
    // A further 60 seconds of game time, in which no second reset may come.
    r.run.App().Frames(240, 0.25f);
    EXPECT_EQ(r.journal.Count("reset"), 1);
    EXPECT_EQ(Text(r.Service().ResettingDateTime()), "day 1 10:00");
    // From 10:05 to the next 10:00 are 23 hours 55 minutes, so a minute of frames still leaves
    // more than 23 hours.
    EXPECT_GT(r.Service().ResettingTimer()->TimeLeft(), 23 * 3600) << "counting down to tomorrow";
    EXPECT_EQ(r.Service().Tasks().size(), 3u);
}

TEST(GameTasksServiceTest, TheResetHourPassingWhileRunningReplacesSetAndDailyTask) {
    const auto store = Store();
    {
        // Needed to store a reset for day 0 10:00: a first start at 9:59 would schedule day 1
        // instead.
        TasksRun first(store, At(0, 8), GameTasksTestRun::DefaultConfigs());
        first.Service().Bootstrap();
        first.run.Focus(false);
    }
    TasksRun r(store, At(0, 9, 59), GameTasksTestRun::DefaultConfigs());
    r.Service().Bootstrap();
    const auto daily = r.Service().DailyTask();
    EXPECT_EQ(r.journal.Count("reset"), 0);
    // 250 frames of 0.25 s are 62.5 seconds, just enough to carry the timer past 10:00.
    r.run.App().Frames(250, 0.25f);
    EXPECT_EQ(r.journal.Count("reset"), 1);
    EXPECT_NE(r.Service().DailyTask(), daily);
    EXPECT_EQ(Text(r.Service().ResettingDateTime()), "day 1 10:00");
}

// The first part sends hour 25, which is replaced by 10, so a start at 6:00 still gets a reset on
// the same day.
TEST(GameTasksServiceTest, AnHourOutsideTheDayAndAResetStoredFarAheadAreMendedAtStartUp) {
    {
        TasksRun r(Store(), At(0, 6));
        r.run.needs.remoteConfig->values["dailySetResetHour"] = 25;
        r.Service().Bootstrap();
        EXPECT_EQ(Text(r.Service().ResettingDateTime()), "day 0 10:00");
    }
    const auto store = Store();
    {
        // Stores a reset for day 3 10:00. Seen from day 0 6:00 it lies 76 hours ahead, well beyond
        // the 26 allowed.
        TasksRun first(store, At(3, 6));
        first.Service().Bootstrap();
        first.run.Focus(false);
    }
    TasksRun r(store, At(0, 6));  // the clock was set back three days
    r.Service().Bootstrap();
    EXPECT_EQ(Text(r.Service().ResettingDateTime()), "day 0 10:00");
    // Only the date is computed anew; the stored tasks are kept.
    EXPECT_EQ(r.journal.Count("reset"), 0);
}

TEST(GameTasksServiceTest, TheThirdClaimIsPresentedCompletesTheDailyTaskAndBringsOneNewSet) {
    TasksRun r(Store(), At(0, 12));
    r.Service().Bootstrap();
    r.CompleteAll();
    // A copy of the list, as the third claim replaces the one in the service.
    const auto tasks = r.Service().Tasks();
    EXPECT_EQ(r.journal.Count("completed 50"), 3);
    EXPECT_TRUE(r.Claim(tasks[0]));
    EXPECT_TRUE(r.Claim(tasks[1]));
    EXPECT_EQ(r.Service().DailyTask()->ProgressText(), "2/3");
    r.journal.events.clear();
    // Done before the last claim, because that claim generates the next set at once.
    r.LowerTheMood();
    EXPECT_TRUE(r.Claim(tasks[2])) << "true though the set was replaced";
    EXPECT_EQ(r.run.presenter->presented, 3);
    r.journal.events.resize(
        std::min<std::size_t>(r.journal.events.size(), 3));  // the new task's updates follow
    // The claim signal brings the daily task to 3/3 before the set is replaced, and the daily task
    // itself is not replaced with it.
    EXPECT_EQ(r.journal.events, (std::vector<std::string>{"claimed", "daily completed 150", "assigned"}));
    ASSERT_EQ(r.Service().Tasks().size(), 1u) << "the fill task alone: the others' classes are excluded";
    EXPECT_EQ(r.Service().IsTasksRewarded(), std::vector<bool>{false});
    EXPECT_TRUE(r.Service().DailyTask()->IsCompleted()) << "the daily task stays until the reset";
    ASSERT_EQ(r.run.levelsRewards->enqueued.size(), 3u);
    // Entry 2 is the bundle of the third claim; a set task pays experience alone, so it is the
    // first reward.
    auto experience = std::dynamic_pointer_cast<Game::Progression::LevelRewards::ExperienceLevelReward>(
        r.run.levelsRewards->enqueued[2].freeRewards.at(0));
    ASSERT_TRUE(experience);
    EXPECT_EQ(experience->experience, 50);
}

TEST(GameTasksServiceTest, ASecondClaimWhileTheFirstIsShownPaysNothing) {
    TasksRun r(Store(), At(0, 12));
    r.Service().Bootstrap();
    r.CompleteAll();
    // Keeps the first claim suspended in its presentation, the time in which a second could slip
    // in.
    r.run.presenter->holdOpen = true;
    const auto task = r.Service().Tasks()[0];
    auto first = Started(r.Service().TryClaimTaskReward(task));
    auto second = Started(r.Service().TryClaimTaskReward(task));
    // No frames have run: the flag is already set, so the second claim never reaches the presenter
    // and answers at once.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_TRUE(second.GetResult());
    EXPECT_FALSE(first.IsCompleted()) << "still on the presenter";
    r.run.presenter->FinishAll();
    r.run.App().Frames(2);
    ASSERT_TRUE(first.IsCompleted());
    EXPECT_TRUE(first.GetResult());
    // One bundle and one signal, although both claims answer true.
    EXPECT_EQ(r.run.levelsRewards->enqueued.size(), 1u);
    EXPECT_EQ(r.journal.Count("claimed"), 1);
    EXPECT_TRUE(r.Service().IsTaskRewardClaimed(*task));
}

TEST(GameTasksServiceTest, TheCountersSendTheirEventsFromTheirThresholdsOn) {
    const auto store = Store();
    // Both counters start one below their thresholds, so the next completion is the third and the
    // next claim the fourth.
    store->SetInt(GameTasksService::kCompletedTasksCountKey, 2);
    store->SetInt(GameTasksService::kClaimedTasksCountKey, 3);
    TasksRun r(store, At(0, 12));
    r.Service().Bootstrap();
    // Two completions make 3 and 4, showing that the event repeats after the threshold. The daily
    // task cannot add to the count, as it needs three claims.
    r.run.Fire(Game::InGameEvents::SubstanceMeltedEvent{});
    r.run.Fire(Game::InGameEvents::RecNSpeechCompletedEvent{});
    EXPECT_TRUE(r.Claim(r.Service().Tasks()[0]));
    std::vector<std::string> counted;
    for (const auto& event : r.run.analytics->Events()) {
        EXPECT_EQ(event.category, "game_task");
        if (event.action == "completed_more_than_2")
            counted.push_back("completed " + event.parameters["completed_tasks_count_2"].dump());
        if (event.action == "claimed_more_than_3")
            counted.push_back("claimed " + event.parameters["claimed_tasks_count3"].dump());
    }
    EXPECT_EQ(counted, (std::vector<std::string>{"completed 3", "completed 4", "claimed 4"}));
    // The task's own event goes out before the counter's, and the melt task was completed first.
    EXPECT_EQ(r.Actions().front(), "completed");
    EXPECT_EQ(r.run.analytics->Events().front().parameters["task_type"], "MeltMultipleSubstancesTask");
}

TEST(GameTasksServiceTest, TheDailyClaimPaysTwoSoapsAndItsExperience) {
    TasksRun r(Store(), At(0, 12));
    r.Service().Bootstrap();
    r.CompleteAll();
    // Loops over a copy, since the last claim replaces the list being read. The three claims also
    // complete the daily task.
    for (const auto& task : std::vector(r.Service().Tasks())) r.Claim(task);
    auto claim = Started(r.Service().TryClaimDailyTaskReward());
    r.run.App().Frames(2);
    ASSERT_TRUE(claim.IsCompleted());
    EXPECT_TRUE(claim.GetResult());
    // The last bundle is the daily one: the two soaps first, then the experience.
    const auto& bundle = r.run.levelsRewards->enqueued.back().freeRewards;
    ASSERT_EQ(bundle.size(), 3u);
    using Configs::RemoteConfig::Data::Soaps::SoapType;
    using Game::Progression::LevelRewards::SoapLevelReward;
    EXPECT_EQ(std::dynamic_pointer_cast<SoapLevelReward>(bundle[0])->soapType, SoapType::Yellow);
    EXPECT_EQ(std::dynamic_pointer_cast<SoapLevelReward>(bundle[1])->soapType, SoapType::Cyan);
    EXPECT_EQ(std::dynamic_pointer_cast<Game::Progression::LevelRewards::ExperienceLevelReward>(bundle[2])
                  ->experience,
              150);
    const auto actions = r.Actions();
    // Three set tasks and the daily task make four claims, so the counter's event follows the
    // daily one directly.
    EXPECT_EQ(std::vector<std::string>(actions.end() - 2, actions.end()),
              (std::vector<std::string>{"daily_claimed", "claimed_more_than_3"}))
        << "the fourth claim of the day";
    // Answers without any frames, because a claimed daily task never gets as far as the presenter.
    auto again = Started(r.Service().TryClaimDailyTaskReward());
    ASSERT_TRUE(again.IsCompleted());
    EXPECT_TRUE(again.GetResult());
    // Three bundles for the set and one for the daily task; the repeated claim adds none.
    EXPECT_EQ(r.run.levelsRewards->enqueued.size(), 4u) << "paid once";
}

TEST(GameTasksServiceTest, AFailingPresentationStillCountsTheClaim) {
    TasksRun r(Store(), At(0, 12));
    r.Service().Bootstrap();
    r.CompleteAll();
    // The exception from the presenter is caught inside the claim, so signal, counter and new set
    // must still follow.
    r.run.presenter->fail = true;
    const auto tasks = r.Service().Tasks();
    r.LowerTheMood();
    for (const auto& task : tasks) EXPECT_TRUE(r.Claim(task));
    EXPECT_EQ(r.journal.Count("claimed"), 3);
    EXPECT_TRUE(r.Service().DailyTask()->IsCompleted()) << "the daily task reaches 3/3";
    // One assignment at start-up and one after the third claim.
    EXPECT_EQ(r.journal.Count("assigned"), 2) << "and the claimed set is replaced";
    EXPECT_EQ(r.run.levelsRewards->enqueued.size(), 3u) << "the experience waits in the saved queue";
}

TEST(GameTasksServiceTest, AClaimOfATaskOutsideTheSetOrNotCompletedPaysNothing) {
    TasksRun r(Store(), At(0, 12));
    r.Service().Bootstrap();
    const auto open = r.Service().Tasks()[0];
    // The task belongs to the set, but its event has not been fired yet.
    EXPECT_FALSE(r.Claim(open));
    r.CompleteAll();
    // The same class as a task in the set but another object. The set is found by identity, so it
    // is refused.
    auto stranger = std::make_shared<Tasks::Implementations::Generic::MeltMultipleSubstancesTask>();
    EXPECT_FALSE(r.Claim(stranger));
    EXPECT_FALSE(r.Service().IsTaskRewardClaimed(*stranger));
    EXPECT_TRUE(r.run.levelsRewards->enqueued.empty());
}

TEST(GameTasksServiceTest, AStoredRewardedListOfAnotherLengthIsFitted) {
    const auto store = Store();
    {
        TasksRun first(store, At(0, 12));
        first.Service().Bootstrap();
        auto saving = first.run.needs.container->Resolve<::Services::Saving::ISavingService>();
        // Leaves one flag for three tasks, written through the package under the service's own
        // key.
        saving->GetPackage<std::vector<bool>>(GameTasksService::kTasksRewardedKey)->SetItem({true});
        first.run.Focus(false);
    }
    // The first start at 12:00 scheduled day 1 10:00, so no reset at 13:00 hides the fitting by
    // replacing the set.
    TasksRun r(store, At(0, 13));
    r.Service().Bootstrap();
    EXPECT_EQ(r.Service().IsTasksRewarded(), (std::vector<bool>{true, false, false}));
    r.CompleteAll();
    // Index 2 would lie past the end of the stored list if it had not been fitted.
    EXPECT_TRUE(r.Claim(r.Service().Tasks()[2]));
}

}  // namespace
}  // namespace Game::Services::GameTasks
