/*
 * Checks which task classes the generator puts into a set, using small hand-made pools and then
 * the default one. Each test builds a GeneratorRun around its pool, changes the state of the
 * needs, permissions or tutorial through it, and compares the short class names of the generated
 * tasks. Since the draws are random, the tests assert set sizes and membership, or repeat the
 * draw, and only the fixed tutorial set is compared in order.
 */
#include "progression/gametasks/GameTasksGenerator.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/data/KeyValueStore.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "progression/gametasks/configs/EarnCoinsTaskConfig.h"
#include "progression/gametasks/configs/EatFoodMultipleTimesTaskConfig.h"
#include "progression/gametasks/configs/FillPropertyToLevelTaskConfig.h"
#include "progression/gametasks/configs/MeltMultipleSubstancesTaskConfig.h"
#include "progression/gametasks/configs/TalkToPommiMultipleTimesTaskConfig.h"
#include "progression/gametasks/tasks/GameTaskTypeNames.h"
#include "progression/gametasks/tasks/generic/FillPropertyToLevelTask.h"
#include "progression/gametasks/testing/GameTasksTestRun.h"

namespace Game::Services::GameTasks {
namespace {

using ::Services::Tutorial::TutorialStep;
using Testing::GameTasksTestRun;

constexpr std::int64_t kNoon = 1767268800000;

template <class C>
std::shared_ptr<const GameTaskConfig> Config(GameTaskDifficulty difficulty) {
    // The difficulty is overwritten while the config is still mutable, which lets a test place any
    // config class at any difficulty.
    auto config = std::make_shared<C>();
    config->_difficulty = difficulty;
    return config;
}

std::vector<std::string> Names(const GameTasksGenerator::Tasks& tasks) {
    std::vector<std::string> names;
    for (const auto& task : tasks) names.emplace_back(Tasks::GameTaskTypeNames::ShortNameOf(*task));
    return names;
}

// Wraps a test run with an in-memory store and the given pool, so nothing is carried over from one
// test to the next. The generator comes from the run's container and therefore sees the same
// needs, tutorial and permissions that the test changes.
struct GeneratorRun {
    explicit GeneratorRun(std::vector<std::shared_ptr<const GameTaskConfig>> pool)
        : run(std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory()), kNoon, {},
              GameTaskConfigsSet{std::move(pool)}) {}
    GameTasksGenerator& Generator() { return *run.needs.container->Resolve<GameTasksGenerator>(); }
    GameTasksTestRun run;
};

TEST(GameTasksGeneratorTest, HarderDifficultiesWithoutConfigsTakeEasierOnesOfOtherClasses) {
    GeneratorRun g({Config<EarnCoinsTaskConfig>(GameTaskDifficulty::Easy),
                    Config<EatFoodMultipleTimesTaskConfig>(GameTaskDifficulty::Easy),
                    Config<MeltMultipleSubstancesTaskConfig>(GameTaskDifficulty::Easy)});
    // Easy takes one of the three classes, Medium falls back to Easy with two left, and Hard gets
    // the last. One draw could avoid a repeat by luck, hence ten.
    for (int i = 0; i < 10; ++i) {
        const auto names = Names(g.Generator().GenerateTasksSet(nullptr));
        ASSERT_EQ(names.size(), 3u);
        EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), 3u) << "no class twice";
    }
}

// Easy and Medium use up both classes. For Hard the excluded list already has two entries against
// a pool of two, so no draw is made and the set has two tasks. Passing that set back starts the
// next call at the same limit.
TEST(GameTasksGeneratorTest, APreviousSetOfEveryClassLeavesNothingToDraw) {
    GeneratorRun g({Config<EarnCoinsTaskConfig>(GameTaskDifficulty::Easy),
                    Config<EatFoodMultipleTimesTaskConfig>(GameTaskDifficulty::Medium)});
    const auto previous = g.Generator().GenerateTasksSet(nullptr);
    ASSERT_EQ(previous.size(), 2u);
    EXPECT_TRUE(g.Generator().GenerateTasksSet(&previous).empty());
}

// Easy takes one of the two easy classes. Medium draws the talk task, which declines, and falls
// back to the other easy class. Hard draws the fill task, which declines as the fourth excluded
// class of a pool of four, so the loop ends with two tasks.
TEST(GameTasksGeneratorTest, ADecliningKindGivesWayAndIsNotTriedAgainInTheSet) {
    // Every need is full, so the fill task declines; the talk task declines without the microphone.
    GeneratorRun g({Config<FillPropertyToLevelTaskConfig>(GameTaskDifficulty::Hard),
                    Config<TalkToPommiMultipleTimesTaskConfig>(GameTaskDifficulty::Medium),
                    Config<EarnCoinsTaskConfig>(GameTaskDifficulty::Easy),
                    Config<MeltMultipleSubstancesTaskConfig>(GameTaskDifficulty::Easy)});
    for (const auto& property : g.run.needs.service->PropertiesSet()) property->UpdateLevelValue(1);
    g.run.permissions->status = engine::PermissionStatus::Denied;
    const auto names = Names(g.Generator().GenerateTasksSet(nullptr));
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()),
              (std::set<std::string>{"EarnCoinsTask", "MeltMultipleSubstancesTask"}))
        << "the easy ones stand in, each once; the third difficulty is left empty";
}

TEST(GameTasksGeneratorTest, UntilTheTutorialStepsAreDoneEverySetIsTheTutorialSet) {
    GeneratorRun g({Config<EarnCoinsTaskConfig>(GameTaskDifficulty::Easy),
                    Config<EatFoodMultipleTimesTaskConfig>(GameTaskDifficulty::Easy),
                    Config<MeltMultipleSubstancesTaskConfig>(GameTaskDifficulty::Easy),
                    Config<FillPropertyToLevelTaskConfig>(GameTaskDifficulty::Easy)});
    // One of the two required steps is done, which must not be enough to leave the tutorial set.
    g.run.tutorial->allDone = false;
    g.run.tutorial->SetStepCompleted(TutorialStep::CustomizationScreen);
    const auto first = g.Generator().GenerateTasksSet(nullptr);
    // The previous set has no effect here, because the tutorial branch returns before it is read.
    const auto second = g.Generator().GenerateTasksSet(&first);
    for (const auto* set : {&first, &second})
        EXPECT_EQ(Names(*set),
                  (std::vector<std::string>{"DressUpTutorialItemTask", "PlayTutorialMiniGameTask",
                                            "FillPropertyToLevelTask"}));
    EXPECT_NE(first[0], second[0]) << "new objects";
    auto fill = std::dynamic_pointer_cast<Tasks::Implementations::Generic::FillPropertyToLevelTask>(first[2]);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->_targetPropertyType, "SatietyProperty");
    // The preferred values given by the generator must have reached the task's actual targets
    // through its initialization.
    EXPECT_EQ(fill->_targetLevel, 95);

    // With the second step done, the same generator switches to the pool on its next call; the
    // tutorial state is asked each time.
    g.run.tutorial->SetStepCompleted(TutorialStep::MiniGameScreenOpening);
    // The three tutorial classes count as excluded against the pool of four: one draw is left.
    const auto names = Names(g.Generator().GenerateTasksSet(&second));
    ASSERT_EQ(names.size(), 1u);
    EXPECT_NE(names[0], "FillPropertyToLevelTask") << "excluded as a class of the tutorial set";
}

// Without customization items to unlock, that kind alone declines.
TEST(GameTasksGeneratorTest, TheShippedPoolMakesFullSetsOfEveryOtherKind) {
    GeneratorRun g(GameTasksTestRun::DefaultConfigs().configs);
    std::set<std::string> seen;
    GameTasksGenerator::Tasks previous;
    // Enough rounds for each kind that can be drawn to turn up at least once, as the names
    // gathered in seen are checked only at the end.
    for (int i = 0; i < 60; ++i) {
        // Levels are lowered before each draw because the fill task declines when the needs are
        // full.
        for (const auto& property : g.run.needs.service->PropertiesSet()) property->UpdateLevelValue(-0.5f);
        auto tasks = g.Generator().GenerateTasksSet(&previous);
        EXPECT_EQ(tasks.size(), 3u);
        for (const auto& name : Names(tasks)) seen.insert(name);
        // Only the latest set is passed on, so a class can return after sitting out one round.
        previous = std::move(tasks);
    }
    EXPECT_EQ(seen.size(), 8u);
    EXPECT_FALSE(seen.contains("UnlockNewCustomizationTask"));
}

}  // namespace
}  // namespace Game::Services::GameTasks
