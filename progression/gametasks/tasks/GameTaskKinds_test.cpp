/*
 * Drives game tasks through a test run of the game: a test makes a task, starts it, fires in-game
 * events or changes a need's level, then reads the progress text and the order of reports. Tasks
 * can draw random targets when they initialize, so tests of the draw collect many results, while
 * tests of progress skip it and set the target fields before Start. Each test gets a fresh
 * fixture, so changes to active games, permissions or remote config do not reach the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "pet/events/CurrencyAddedEvent.h"
#include "pet/events/CustomizationItemDressedEvent.h"
#include "pet/events/FoodEatenEvent.h"
#include "pet/events/MiniGameCompletedEvent.h"
#include "pet/events/RecNSpeechCompletedEvent.h"
#include "pet/events/SubstanceMeltedEvent.h"
#include "pet/needs/HygieneProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"
#include "progression/gametasks/tasks/ValuesUtils.h"
#include "progression/gametasks/tasks/generic/EarnCoinsTask.h"
#include "progression/gametasks/tasks/generic/FillPropertyToLevelTask.h"
#include "progression/gametasks/tasks/generic/MeltMultipleSubstancesTask.h"
#include "progression/gametasks/tasks/generic/PlayMiniGameMultipleTimesTask.h"
#include "progression/gametasks/tasks/generic/ReachMiniGameTargetScoreTask.h"
#include "progression/gametasks/tasks/generic/TalkToPommiMultipleTimesTask.h"
#include "progression/gametasks/tasks/special/tutorial/DressUpTutorialItemTask.h"
#include "progression/gametasks/tasks/special/tutorial/PlayTutorialMiniGameTask.h"
#include "progression/gametasks/testing/GameTasksTestRun.h"

namespace Game::Services::GameTasks::Tasks {
namespace {

using namespace Implementations::Generic;
using namespace Implementations::Special::Tutorial;
using Game::GameTasks::GameTask;
using Game::InGameEvents::MiniGameCompletedEvent;
using Game::Services::MiniGames::MiniGameType;
using Testing::GameTasksTestRun;

constexpr std::int64_t kNoon = 1767268800000;  // 2026-01-01T12:00:00

// What a task reported, in order: "u" for an update, "c" for a completion.
struct Journal {
    // The listeners point at this journal and are not removed here, so the task must not report
    // once the journal is gone.
    explicit Journal(GameTask& task) {
        task.OnUpdate().AddListener(Utils::Events::Listener<GameTask*>(this, &Journal::Updated));
        task.OnComplete().AddListener(Utils::Events::Listener<GameTask*>(this, &Journal::Completed));
    }
    void Updated(GameTask* const&) { events += "u"; }
    void Completed(GameTask* const&) { events += "c"; }
    std::string events;
};

class GameTaskKindsTest : public ::testing::Test {
protected:
    // Makes a task with its dependencies resolved but not yet started. With initialize left true
    // it also draws its targets and expects that to succeed; pass false to set the targets by hand
    // or to test that the draw is refused.
    template <class T>
    std::shared_ptr<T> Made(bool initialize = true) {
        auto task = std::make_shared<T>();
        task->ResolveDeps(*run.needs.container);
        if (initialize) {
            EXPECT_TRUE(task->TryInitializeProperties());
        }
        return task;
    }
    void Played(MiniGameType game, int score) { run.Fire(MiniGameCompletedEvent{game, score}); }

    // The store lives in memory, so nothing is left on disk and no test sees another's data.
    GameTasksTestRun run{std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                         kNoon};
};

TEST_F(GameTaskKindsTest, ACountTaskReportsEveryStepAndCompletesOnceWithTheUpdateFirst) {
    auto task = Made<MeltMultipleSubstancesTask>(false);
    task->_targetEventsCount = 3;
    Journal journal(*task);
    task->Start();
    // Five events against a target of 3: the first three give one update each, the third also
    // brings the second update and the completion, and the last two change nothing. Start itself
    // reports nothing.
    for (int i = 0; i < 5; ++i) run.Fire(Game::InGameEvents::SubstanceMeltedEvent{});
    EXPECT_EQ(task->ProgressText(), "3/3");
    EXPECT_FLOAT_EQ(task->Progress(), 1.0f);
    EXPECT_EQ(journal.events, "uuuuc")
        << "the last step reports, then the completion reports again and completes";
    task->Dispose();
    run.Fire(Game::InGameEvents::SubstanceMeltedEvent{});
    EXPECT_EQ(journal.events, "uuuuc");
}

TEST_F(GameTaskKindsTest, EarnCoinsTargetsAreMultiplesOfTheStepAndALargeGainCompletesAtOnce) {
    std::set<int> targets;
    // Each pass makes a new task, because the target is drawn once, when the task initializes.
    for (int i = 0; i < 200; ++i) targets.insert(Made<EarnCoinsTask>()->_targetCoinsCount);
    for (const int target : targets) {
        EXPECT_EQ(target % 50, 0) << target;
        EXPECT_GE(target, 100);
        EXPECT_LE(target, 500);
    }
    // Nine multiples of 50 lie between 100 and 500, so asking for seven leaves room for values
    // that 200 random draws happen to miss.
    EXPECT_GE(targets.size(), 7u)
        << "the multiples above 100 all turn up (100 itself only for a draw of 100)";

    auto task = Made<EarnCoinsTask>(false);
    task->_targetCoinsCount = 200;
    Journal journal(*task);
    task->Start();
    run.Fire(Game::InGameEvents::CurrencyAddedEvent{150});
    EXPECT_EQ(task->ProgressText(), "150/200");
    // One event takes the total from 150 to 2,147,483,150, so a single gain both reports its step
    // and completes the task; the journal holds one update for the first gain, two for this one,
    // then the completion.
    run.Fire(Game::InGameEvents::CurrencyAddedEvent{2'147'483'000});
    EXPECT_EQ(task->ProgressText(), "200/200") << "summed without wrapping, capped at the target";
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(journal.events, "uuuc");
}

TEST_F(GameTaskKindsTest, RoundIntToDiscreteRoundsUpAndLeavesAStepOfZeroAlone) {
    struct Row {
        int value, step, expected;
    };
    // An exact multiple such as 150 by 50 stays where it is, 120 by 50 goes up to 150, and a step
    // of zero or less returns the value as it came.
    for (const Row& row :
         std::vector<Row>{{120, 50, 150}, {150, 50, 150}, {1, 5, 5}, {0, 5, 0}, {37, 0, 37}, {37, -5, 37}})
        EXPECT_EQ(ValuesUtils::RoundIntToDiscrete(row.value, row.step), row.expected)
            << row.value << " by " << row.step;
}

TEST_F(GameTaskKindsTest, OnlyGoodPlaysOfTheTargetGameCount) {
    auto task = Made<PlayMiniGameMultipleTimesTask>(false);
    task->_targetGameType = MiniGameType::Plank;
    task->_targetCount = 2;
    task->Start();
    // Scores of 4 and 5 sit on either side of the default minimum, so a change to that default
    // shows up here. The play of the other game scores 50 so that its type alone can be the reason
    // it is not counted.
    Played(MiniGameType::Plank, 4);
    EXPECT_EQ(task->ProgressText(), "0/2") << "a score of 4 is not enough";
    Played(MiniGameType::Snake, 50);
    EXPECT_EQ(task->ProgressText(), "0/2");
    Played(MiniGameType::Plank, 5);
    EXPECT_EQ(task->ProgressText(), "1/2");
}

TEST_F(GameTaskKindsTest, AScoreTaskMeasuresSinglePlaysOfItsGame) {
    // The draw chooses among the active games, so leaving one active fixes the game and with it
    // the range the targets come from.
    run.miniGames->active = {MiniGameType::DuzevIdarav};
    std::set<int> targets;
    for (int i = 0; i < 100; ++i) targets.insert(Made<ReachMiniGameTargetScoreTask>()->_targetScores);
    // Equality asks for two things: no target outside the five, and each of the five seen at least
    // once in the 100 draws.
    EXPECT_EQ(targets, (std::set<int>{30, 35, 40, 45, 50}));

    auto task = Made<ReachMiniGameTargetScoreTask>(false);
    task->_targetGameType = MiniGameType::DuzevIdarav;
    task->_targetScores = 40;
    task->Start();
    // Progress is the score of the latest play, not a sum: 25 shows as 25/40, another game's play
    // brings it to 0, and 60 then completes the task in one go.
    Played(MiniGameType::DuzevIdarav, 25);
    EXPECT_EQ(task->ProgressText(), "25/40");
    Played(MiniGameType::MusicAndDance, 90);
    EXPECT_EQ(task->ProgressText(), "0/40") << "another game's play sets it back";
    Played(MiniGameType::DuzevIdarav, 60);
    EXPECT_TRUE(task->IsCompleted());
    Played(MiniGameType::MusicAndDance, 1);
    EXPECT_EQ(task->ProgressText(), "40/40") << "a completed task shows its target";

    run.miniGames->active.clear();
    // Initialization is skipped in the helper because it would expect success, and here the
    // refusal is the result under test.
    auto none = Made<ReachMiniGameTargetScoreTask>(false);
    EXPECT_FALSE(none->TryInitializeProperties()) << "nothing to draw from";
}

TEST_F(GameTaskKindsTest, TheFillNeedTargetLiesAboveTheLevelInStepsOfFive) {
    struct Row {
        float mood;
        std::set<int> targets;
    };
    const auto satiety = run.needs.Get<Game::Properties::SatietyProperty>();
    const auto washing = run.needs.Get<Game::Properties::WashingProperty>();
    const auto mood = run.needs.Get<Game::Properties::MoodProperty>();
    // With satiety and washing full, mood is the need left with room to grow, which is why the
    // loop can expect it from every draw.
    satiety->UpdateLevelValue(1);
    washing->UpdateLevelValue(1);
    // The rows fit a lowest target 30 points above the level, but not under 70, and a highest of
    // 100. Mood at 50 gives 80 to 100, at 70 it gives just 100, and at 20 the sum of 50 is lifted
    // to 70.
    for (const Row& row : std::vector<Row>{
             {0.5f, {80, 85, 90, 95, 100}}, {0.7f, {100}}, {0.2f, {70, 75, 80, 85, 90, 95, 100}}}) {
        // UpdateLevelValue adds to the level and the level stops at its bounds, so taking off 1
        // empties the need whatever the previous row left, and the next call sets the row's level
        // exactly.
        mood->UpdateLevelValue(-1);
        mood->UpdateLevelValue(row.mood);
        std::set<int> targets;
        for (int i = 0; i < 200; ++i) {
            auto task = Made<FillPropertyToLevelTask>();
            EXPECT_EQ(task->_targetPropertyType, "MoodProperty");
            targets.insert(task->_targetLevel);
        }
        EXPECT_EQ(targets, row.targets) << "mood at " << row.mood;
    }
    mood->UpdateLevelValue(-1);
    // From 80 a target 30 points higher would pass 100, and the other needs are full, so no need
    // qualifies and the task declines.
    mood->UpdateLevelValue(0.8f);
    auto declined = Made<FillPropertyToLevelTask>(false);
    EXPECT_FALSE(declined->TryInitializeProperties()) << "every need above 70";
}

TEST_F(GameTaskKindsTest, AnOpenFillTaskFollowsTheLevelDownAndACompletedOneStays) {
    const auto mood = run.needs.Get<Game::Properties::MoodProperty>();
    mood->UpdateLevelValue(-1);
    mood->UpdateLevelValue(0.5f);
    auto task = Made<FillPropertyToLevelTask>(false);
    task->_targetPropertyType = "MoodProperty";
    task->_targetLevel = 80;
    Journal journal(*task);
    task->Start();
    // The type name is turned into the actual need by the time Start returns, and it is the same
    // object the container holds.
    EXPECT_EQ(task->Property(), mood);
    // The level moves from 50 to 70, down to 40, then up to 85, which passes the target and is
    // shown as 80. The drop to 35 after that neither changes the text nor adds a report.
    mood->UpdateLevelValue(0.2f);
    EXPECT_EQ(task->ProgressText(), "70/80");
    mood->UpdateLevelValue(-0.3f);
    EXPECT_EQ(task->ProgressText(), "40/80") << "down while open";
    mood->UpdateLevelValue(0.45f);
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_EQ(task->ProgressText(), "80/80");
    mood->UpdateLevelValue(-0.5f);
    EXPECT_EQ(task->ProgressText(), "80/80") << "never down once completed";
    EXPECT_EQ(journal.events, "uuuuc");
}

TEST_F(GameTaskKindsTest, AFillTaskOfAnUnknownNeedStaysInert) {
    auto task = Made<FillPropertyToLevelTask>(false);
    // A name that matches no need must leave the task harmless: Start goes through, Property gives
    // null and a change in mood is not mistaken for progress.
    task->_targetPropertyType = "CourageProperty";
    task->_targetLevel = 80;
    task->Start();
    EXPECT_EQ(task->Property(), nullptr);
    run.needs.Get<Game::Properties::MoodProperty>()->UpdateLevelValue(0.3f);
    EXPECT_EQ(task->ProgressText(), "0/80");
}

TEST_F(GameTaskKindsTest, TheTalkTaskIsOfferedOnlyWithTheMicrophone) {
    // The run's permission state lets this first task through as it stands; the denial set next is
    // the one thing that changes before the refusal.
    EXPECT_TRUE(Made<TalkToPommiMultipleTimesTask>(false)->TryInitializeProperties());
    run.permissions->status = engine::PermissionStatus::Denied;
    EXPECT_FALSE(Made<TalkToPommiMultipleTimesTask>(false)->TryInitializeProperties());
}

TEST_F(GameTaskKindsTest, TheTutorialGameIsAvoidedUnlessItIsTheOnlyOne) {
    run.miniGames->active = {MiniGameType::DuzevIdarav, MiniGameType::Plank};
    // A single random draw could land on Plank by luck, so the choice is repeated; one draw of the
    // other game is enough to fail.
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(Made<PlayTutorialMiniGameTask>()->_targetGameType, MiniGameType::Plank);
    // Avoiding the tutorial game is a preference, not a ban: when no other game is active the task
    // still gets it instead of declining.
    run.miniGames->active = {MiniGameType::DuzevIdarav};
    EXPECT_EQ(Made<PlayTutorialMiniGameTask>()->_targetGameType, MiniGameType::DuzevIdarav);
    run.needs.remoteConfig->values["miniGameNameForTutorial"] = "pLANK";
    run.miniGames->active = {MiniGameType::Plank};
    EXPECT_EQ(Made<PlayTutorialMiniGameTask>()->_targetGameType, MiniGameType::Plank)
        << "the name in any case";

    auto task = Made<PlayTutorialMiniGameTask>(false);
    task->_targetGameType = MiniGameType::Plank;
    task->Start();
    // A high score in another game does not help, while a score of 0 in the right one completes
    // the task, so the play itself is what counts here.
    Played(MiniGameType::Snake, 100);
    EXPECT_FALSE(task->IsCompleted());
    Played(MiniGameType::Plank, 0);
    EXPECT_TRUE(task->IsCompleted()) << "whatever the score";
    EXPECT_EQ(task->ProgressText(), "1/1");
}

TEST_F(GameTaskKindsTest, TheDressUpItemIsTheFirstOfTheRemoteList) {
    struct Row {
        const char* name;
        nlohmann::ordered_json value;
        std::string itemId;
        bool useDefault = false;
    };
    // A missing key and a null value differ: the first falls back to the built-in item, the second
    // means no item. A string holding JSON is parsed like a real array, and text that cannot be
    // parsed gives an empty id instead of an error.
    const std::vector<Row> rows = {
        {"the default", nullptr, "cat_hat", true},
        {"null", nullptr, ""},
        {"a null id", nlohmann::ordered_json::array({nullptr}), ""},
        {"empty", nlohmann::ordered_json::array(), ""},
        {"garbage", "[not json", ""},
        {"one id", nlohmann::ordered_json::array({"x"}), "x"},
        {"as text", "[\"y\", \"z\"]", "y"},
    };
    for (const Row& row : rows) {
        // The key is removed here, not set to null, since null is a case of its own; the first
        // row's value is therefore unused.
        if (row.useDefault)
            run.needs.remoteConfig->values.erase("customizationTutorialItemIds");
        else
            run.needs.remoteConfig->values["customizationTutorialItemIds"] = row.value;
        // Made also expects initialization to succeed, so a task with an empty item id still
        // counts as initialized.
        EXPECT_EQ(Made<DressUpTutorialItemTask>()->_itemId, row.itemId) << row.name;
    }
}

}  // namespace
}  // namespace Game::Services::GameTasks::Tasks
