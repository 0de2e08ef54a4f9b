/*
 * Checks that game tasks keep their kind and their members through saving. One test writes every
 * kind to a database file, ends the run and reads the list back in a second run; one reads a fixed
 * JSON text and expects the same members when it is written again; one makes sure a task restored
 * as completed reports nothing. Written and Read convert lists with the saving service's own type
 * registry, so what they compare has the same form as the real saves. Restored tasks need
 * ResolveDeps and then Start before they react to events.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "foundation/saving/SaveJson.h"
#include "foundation/saving/SavingService.h"
#include "pet/events/SubstanceMeltedEvent.h"
#include "progression/gametasks/tasks/GameTaskTypeNames.h"
#include "progression/gametasks/tasks/generic/EarnCoinsTask.h"
#include "progression/gametasks/tasks/generic/EatFoodMultipleTimesTask.h"
#include "progression/gametasks/tasks/generic/FillPropertyToLevelTask.h"
#include "progression/gametasks/tasks/generic/MeltMultipleSubstancesTask.h"
#include "progression/gametasks/tasks/generic/PlayMiniGameMultipleTimesTask.h"
#include "progression/gametasks/tasks/generic/ReachMiniGameTargetScoreTask.h"
#include "progression/gametasks/tasks/generic/TalkToPommiMultipleTimesTask.h"
#include "progression/gametasks/tasks/generic/UnlockNewCustomizationTask.h"
#include "progression/gametasks/tasks/generic/UseSoapMultipleTimesTask.h"
#include "progression/gametasks/tasks/special/DefaultDailyGameTask.h"
#include "progression/gametasks/tasks/special/tutorial/DressUpTutorialItemTask.h"
#include "progression/gametasks/tasks/special/tutorial/PlayTutorialMiniGameTask.h"
#include "progression/gametasks/testing/GameTasksTestRun.h"

namespace Game::Services::GameTasks::Tasks {
namespace {

using namespace Implementations::Generic;
using namespace Implementations::Special;
using namespace Implementations::Special::Tutorial;
using Configs::RemoteConfig::Data::Foods::FoodType;
using Configs::RemoteConfig::Data::Soaps::SoapType;
using Game::GameTasks::GameTask;
using Game::Services::MiniGames::MiniGameType;
using Testing::GameTasksTestRun;
using TaskList = std::vector<std::shared_ptr<GameTask>>;

// Shared by all runs here, so the run before the restart and the one after it begin at the same
// moment.
constexpr std::int64_t kNoon = 1767268800000;
// The saved list lives under this key, and both runs of the restart test must use the same one, or
// the second would not find what the first stored.
constexpr const char* kKey = "GAME_TASKS_SERVICE/TASKS";

// One task of every kind, each with values other than its defaults.
TaskList EveryKind() {
    auto coins = std::make_shared<EarnCoinsTask>();
    coins->_targetCoinsCount = 250;
    // Progress is set as well as the target, so a save that kept the goal but lost the count would
    // not go unnoticed.
    coins->lastValue = 120;
    coins->minCount = 10;
    coins->maxCount = 900;
    coins->discretizationValue = 10;
    auto food = std::make_shared<EatFoodMultipleTimesTask>();
    food->_targetFoodType = FoodType::Pancake;
    food->_targetCount = 3;
    food->lastValue = 1;
    food->minCount = 2;
    food->maxCount = 4;
    auto soap = std::make_shared<UseSoapMultipleTimesTask>();
    soap->_targetSoapType = SoapType::Orange;
    soap->_targetUsesCount = 4;
    soap->accessibleSoapTypes = {SoapType::Orange, SoapType::Yellow};
    auto play = std::make_shared<PlayMiniGameMultipleTimesTask>();
    play->_targetGameType = MiniGameType::Snake;
    play->_targetCount = 5;
    play->minScoresToAchieve = 7;
    auto score = std::make_shared<ReachMiniGameTargetScoreTask>();
    score->_targetGameType = MiniGameType::Plank;
    score->_targetScores = 35;
    score->lastValue = 20;
    // A map with an enum key and a pair as its value, so the nested form is covered along with
    // plain numbers and lists.
    score->scoresRangesPerGame = {{MiniGameType::Plank, {25, 40}}};
    score->defaultScoreRange = {5, 15};
    auto melt = std::make_shared<MeltMultipleSubstancesTask>();
    melt->_targetEventsCount = 4;
    melt->_currentEventsCount = 2;
    auto talk = std::make_shared<TalkToPommiMultipleTimesTask>();
    talk->_targetCount = 2;
    talk->_currentEventsCount = 1;
    auto unlock = std::make_shared<UnlockNewCustomizationTask>();
    auto fill = std::make_shared<FillPropertyToLevelTask>();
    fill->_targetPropertyType = "SatietyProperty";
    fill->_targetLevel = 95;
    fill->_currentLevel = 60;
    fill->usePreferredValues = true;
    fill->preferredTargetValue = 95;
    fill->preferredTargetProperty = "SatietyProperty";
    auto daily = std::make_shared<DefaultDailyGameTask>();
    daily->_targetCount = 3;
    daily->_currentEventsCount = 2;
    auto dress = std::make_shared<DressUpTutorialItemTask>();
    dress->_itemId = "cat_hat";
    auto tutorialGame = std::make_shared<PlayTutorialMiniGameTask>();
    tutorialGame->_targetGameType = MiniGameType::ZuvurOvezu;
    // The order matters: the restart test takes the task at index 5 for the melting one and
    // expects 12 entries, so a new kind belongs at the end and changes that count.
    return {coins, food, soap, play, score, melt, talk, unlock, fill, daily, dress, tutorialGame};
}

nlohmann::json Written(GameTasksTestRun& run, const TaskList& tasks) {
    // The registry maps task types to the names stored in "$type". Taking the one registered for
    // the saving service means a kind missing there fails in these tests too.
    const auto& types = *run.needs.container->Resolve<engine::TypeRegistry>(
        ::Services::Saving::SavingService::kTypeRegistryId);
    return ::Services::Saving::SaveJson<TaskList>::Write(tasks, {types, run.App().clock()});
}

// The reverse of Written, with the same registry and clock; the tasks it returns have their stored
// members but no resolved dependencies yet.
TaskList Read(GameTasksTestRun& run, const nlohmann::json& json) {
    const auto& types = *run.needs.container->Resolve<engine::TypeRegistry>(
        ::Services::Saving::SavingService::kTypeRegistryId);
    return ::Services::Saving::SaveJson<TaskList>::Read(json, {types, run.App().clock()});
}

TEST(GameTaskSaveTest, EveryKindComesBackWholeAfterARestart) {
    const auto path = std::filesystem::temp_directory_path() / "game-task-save-test.db";
    // A file left by an interrupted run would otherwise supply old tasks to this one.
    std::filesystem::remove(path);
    nlohmann::json before;
    {
        // The inner scope ends the first run and drops its store before the file is opened again,
        // so the second run can get the tasks from the file alone.
        GameTasksTestRun run(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(path)),
                             kNoon);
        auto saving = run.needs.container->Resolve<::Services::Saving::ISavingService>();
        saving->GetPackage<TaskList>(kKey)->SetItem(EveryKind());
        // Taken before the restart and declared outside the scope, because the first run and its
        // package are gone by the time of the comparison.
        before = Written(run, saving->GetPackage<TaskList>(kKey)->GetItem());
        // No save is asked for by name: the run loses focus, as an app does when it is left, and
        // the list has to be in the file by the time the run ends.
        run.Focus(false);
    }
    GameTasksTestRun run(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::Open(path)), kNoon);
    const TaskList restored = run.needs.container->Resolve<::Services::Saving::ISavingService>()
                                  ->GetPackage<TaskList>(kKey)
                                  ->GetItem();
    // A fatal check, because the loop and the index below would read past the end of a shorter
    // list.
    ASSERT_EQ(restored.size(), 12u);
    // Comparing the written forms covers every saved member of all the kinds at once, so a member
    // added to the save format is included without a line of its own here.
    EXPECT_EQ(Written(run, restored), before);
    const TaskList made = EveryKind();
    for (std::size_t i = 0; i < made.size(); ++i)
        EXPECT_EQ(GameTaskTypeNames::FullNameOf(*restored[i]), GameTaskTypeNames::FullNameOf(*made[i])) << i;

    // A restored count task counts on from where it was, towards the same target.
    auto melt = std::dynamic_pointer_cast<MeltMultipleSubstancesTask>(restored[5]);
    ASSERT_TRUE(melt);
    // Initialization is left out on purpose of the sequence: a restored task already has its
    // target, so it goes straight from its dependencies to Start. It was saved at 2 of 4, and one
    // event makes it 3 of 4.
    melt->ResolveDeps(*run.needs.container);
    melt->Start();
    run.Fire(Game::InGameEvents::SubstanceMeltedEvent{});
    EXPECT_EQ(melt->ProgressText(), "3/4");
    std::filesystem::remove(path);
}

TEST(GameTaskSaveTest, TheStoredFormNamesEveryKindAndMemberAsTheSavesDo) {
    GameTasksTestRun run(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                         kNoon);
    // A hand-written save that fixes the format: dotted type names, enum members as numbers, enum
    // map keys as names such as "Plank", and ranges as arrays of two. Renaming a member or
    // renumbering an enum in the code breaks this test just as it would break existing saves.
    const nlohmann::json stored = nlohmann::json::parse(R"({"$type": "List<GameTask>", "$values": [
        {"$type": "Game.Services.GameTasks.Tasks.Implementations.Generic.EarnCoinsTask", "IsCompleted": false,
         "lastValue": 120, "_targetCoinsCount": 250, "minCount": 10, "maxCount": 900, "discretizationValue": 10},
        {"$type": "Game.Services.GameTasks.Tasks.Implementations.Generic.EatFoodMultipleTimesTask", "IsCompleted": true,
         "lastValue": 3, "_targetFoodType": 11, "_targetCount": 3, "minCount": 2, "maxCount": 4},
        {"$type": "Game.Services.GameTasks.Tasks.Implementations.Generic.ReachMiniGameTargetScoreTask", "IsCompleted": false,
         "lastValue": 20, "_targetGameType": 2, "_targetScores": 35, "defaultScoreRange": [5, 15],
         "scoresRangesPerGame": {"Plank": [25, 40]}, "ProgressText": "ignored"},
        {"$type": "Game.Services.GameTasks.Tasks.Implementations.Generic.FillPropertyToLevelTask", "IsCompleted": false,
         "_currentLevel": 60, "_targetLevel": 95, "_targetPropertyType": "SatietyProperty", "minValue": 70,
         "maxValue": 100, "usePreferredValues": true, "preferredTargetValue": 95, "preferredTargetProperty": "SatietyProperty"},
        {"$type": "Game.Services.GameTasks.Tasks.Implementations.Special.DefaultDailyGameTask", "IsCompleted": false,
         "_currentEventsCount": 2, "_targetCount": 3},
        {"$type": "Game.Services.GameTasks.Tasks.Implementations.Special.Tutorial.DressUpTutorialItemTask",
         "IsCompleted": false, "lastValue": "", "_itemId": "cat_hat"}
    ]})");
    const TaskList tasks = Read(run, stored);
    // The entries are read by index from here on, in the order of the stored text.
    ASSERT_EQ(tasks.size(), 6u);
    auto coins = std::dynamic_pointer_cast<EarnCoinsTask>(tasks[0]);
    ASSERT_TRUE(coins);
    // The progress text already works on a task that has neither dependencies nor been started,
    // since it comes from the stored 120 and 250.
    EXPECT_EQ(coins->ProgressText(), "120/250");
    EXPECT_EQ(coins->discretizationValue, 10);
    auto food = std::dynamic_pointer_cast<EatFoodMultipleTimesTask>(tasks[1]);
    ASSERT_TRUE(food);
    EXPECT_TRUE(food->IsCompleted());
    // The stored 11 has to read back as Pancake and, further down, the stored 2 as Plank, so the
    // numeric values of these enums are part of the save format.
    EXPECT_EQ(food->_targetFoodType, FoodType::Pancake);
    auto score = std::dynamic_pointer_cast<ReachMiniGameTargetScoreTask>(tasks[2]);
    ASSERT_TRUE(score);
    EXPECT_EQ(score->_targetGameType, MiniGameType::Plank);
    // The key comes back from its name while the game type above comes from a number, so the two
    // directions of reading an enum are both checked.
    EXPECT_EQ(score->scoresRangesPerGame,
              (std::map<MiniGameType, ReachMiniGameTargetScoreTask::Range>{{MiniGameType::Plank, {25, 40}}}));
    EXPECT_EQ(score->defaultScoreRange, (ReachMiniGameTargetScoreTask::Range{5, 15}));
    auto fill = std::dynamic_pointer_cast<FillPropertyToLevelTask>(tasks[3]);
    ASSERT_TRUE(fill);
    // The level shown is the stored 60, not a live one: the need itself has not been looked up,
    // because the task has not been started.
    EXPECT_EQ(fill->ProgressText(), "60/95");
    EXPECT_EQ(fill->_targetPropertyType, "SatietyProperty");
    EXPECT_TRUE(fill->usePreferredValues);
    auto daily = std::dynamic_pointer_cast<DefaultDailyGameTask>(tasks[4]);
    ASSERT_TRUE(daily);
    EXPECT_EQ(daily->ProgressText(), "2/3");
    auto dress = std::dynamic_pointer_cast<DressUpTutorialItemTask>(tasks[5]);
    ASSERT_TRUE(dress);
    EXPECT_EQ(dress->ItemId(), "cat_hat");

    // Written back, the same members under the same names, tags included (the computed text is not kept).
    nlohmann::json expected = stored;
    // Progress text is worked out from other members, so it is ignored on reading and absent on
    // writing; index 2 is the score task, the one entry that carries it.
    expected["$values"][2].erase("ProgressText");
    // Full equality catches a member that is lost, renamed or newly written. The order of members
    // within an object does not matter, as this JSON type keeps its keys sorted.
    EXPECT_EQ(Written(run, tasks), expected);
}

TEST(GameTaskSaveTest, ARestoredCompletedTaskStaysSilent) {
    GameTasksTestRun run(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()),
                         kNoon);
    // The task is stored as completed with its count at the target, 3 of 3, the state in which a
    // further event could wrongly complete it a second time.
    const TaskList tasks = Read(run, nlohmann::json::parse(R"({"$type": "List<GameTask>", "$values": [
        {"$type": "Game.Services.GameTasks.Tasks.Implementations.Generic.MeltMultipleSubstancesTask", "IsCompleted": true,
         "_currentEventsCount": 3, "_targetEventsCount": 3, "minCount": 3, "maxCount": 5}]})"));
    ASSERT_EQ(tasks.size(), 1u);
    int reports = 0;
    // Both signals feed one counter, and the listeners are added before Start so that a report
    // made while starting would be counted too.
    tasks[0]->OnUpdate().AddListener(
        Utils::Events::Listener<GameTask*>([&reports](GameTask*) { ++reports; }));
    tasks[0]->OnComplete().AddListener(
        Utils::Events::Listener<GameTask*>([&reports](GameTask*) { ++reports; }));
    tasks[0]->ResolveDeps(*run.needs.container);
    tasks[0]->Start();
    run.Fire(Game::InGameEvents::SubstanceMeltedEvent{});
    // Zero covers both Start and the event: a repeated completion after loading could make the
    // game handle the same finished task twice.
    EXPECT_EQ(reports, 0);
    EXPECT_EQ(tasks[0]->ProgressText(), "3/3");
}

}  // namespace
}  // namespace Game::Services::GameTasks::Tasks
