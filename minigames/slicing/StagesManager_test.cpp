/*
 * Tests the stage sets, the item picks, the delay executor, the runner and the loader. Stages are
 * built in memory around a numbered delay step, and a TestApp steps the frames by hand, so waits
 * are counted in frames and not in real time. Random order is made checkable by comparing what a
 * round contains, or two runs from the same seed. The loader is tried on the shipped file and on
 * broken texts.
 */
#include "minigames/slicing/StagesManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/core/Random.h"
#include "foundation/utils/timescale/TimeScaleManager.h"
#include "minigames/slicing/DelayStageStepExecutor.h"
#include "minigames/slicing/StuffItemsConfig.h"
#include "minigames/slicing/ThrowStageStepExecutor.h"
#include "engine/testing/TestApp.h"
#include "minigames/slicing/ZuvurOvezuArt.h"

namespace Game::MiniGames::ZuvurOvezu {
namespace {

StageConfig Stage(float delay, int marker) {
    StageConfig stage;
    StageStepData wait;
    wait.type = StageStepData::Type::Delay;
    wait.delayStepData.delay = delay;
    // The marker rides in an unused field, to tell the stages apart.
    wait.throwStepData.itemId = std::to_string(marker);
    stage.steps.push_back(wait);
    return stage;
}

int Marker(const StageConfig* stage) { return std::stoi(stage->Steps().front().throwStepData.itemId); }

StuffItemsConfig Templates() {
    return StuffItemsConfig({{"A", StuffItemType::Common, {}},
                             {"B", StuffItemType::Common, {}},
                             {"C", StuffItemType::Common, {}},
                             {"Bomb", StuffItemType::Danger, {}}});
}

TEST(StagesTest, ALinearSetPlaysInOrderThenTheLoopedSetDrawsFreshOrders) {
    engine::testing::TestApp app{3};
    auto looped = std::make_shared<LoopedStagesSetConfig>(std::vector{Stage(1, 4), Stage(1, 5)});
    LinearStagesSetConfig linear({Stage(1, 1), Stage(1, 2), Stage(1, 3)}, looped);
    linear.Reset();
    std::vector<int> order;
    // Nine draws are the three linear stages and then three looped rounds of two, at positions
    // 3-4, 5-6 and 7-8.
    for (int i = 0; i < 9; ++i) order.push_back(Marker(linear.Next()));
    EXPECT_EQ(std::vector(order.begin(), order.begin() + 3), (std::vector{1, 2, 3}));
    for (int round = 0; round < 3; ++round) {
        // Compared as a set, since the order within a round is random; round 1 takes positions 5
        // and 6.
        std::set<int> pair{order[static_cast<std::size_t>(3 + 2 * round)], order[static_cast<std::size_t>(4 + 2 * round)]};
        EXPECT_EQ(pair, (std::set<int>{4, 5})) << "each round plays both looped stages once";
    }
    // The same seed draws the same orders.
    engine::Random::Shared().Seed(11);
    // Reset also refills the looped set, so both runs draw from the same list; the seed alone
    // would not fix the order if the runs began with different stages left over.
    linear.Reset();
    std::vector<int> first;
    for (int i = 0; i < 9; ++i) first.push_back(Marker(linear.Next()));
    engine::Random::Shared().Seed(11);
    linear.Reset();
    std::vector<int> again;
    for (int i = 0; i < 9; ++i) again.push_back(Marker(linear.Next()));
    EXPECT_EQ(first, again);
}

TEST(StagesTest, PicksAvoidUsedIdsUntilAllAreUsedAndShareOneUsedSet) {
    engine::testing::TestApp app{5};
    const auto items = std::make_shared<const StuffItemsConfig>(Templates());
    // No item is thrown in this test, so the first argument can be null.
    ThrowStageStepExecutor executor(nullptr, items);
    // No types given means Common, which leaves A, B and C to pick from; Bomb is Danger.
    ThrowStepData any;
    std::set<std::string> firstThree;
    for (int i = 0; i < 3; ++i) firstThree.insert(*executor.PickItemId(any));
    EXPECT_EQ(firstThree, (std::set<std::string>{"A", "B", "C"})) << "no repeat";
    const std::string fourth = *executor.PickItemId(any);
    EXPECT_EQ(executor.UsedItemsIds(), std::set<std::string>{fourth}) << "all used: the set empties and refills";

    ThrowStepData bomb;
    bomb.itemId = "Bomb";
    EXPECT_EQ(*executor.PickItemId(bomb), "Bomb");
    EXPECT_TRUE(executor.UsedItemsIds().contains("Bomb")) << "explicit ids are remembered too";
    ThrowStepData dangerOnly;
    dangerOnly.itemsTypes = {StuffItemType::Danger};
    // Bomb is the one Danger template and already used, so this pick empties the set, the earlier
    // Common id included, before Bomb is added again.
    EXPECT_EQ(*executor.PickItemId(dangerOnly), "Bomb");
    EXPECT_EQ(executor.UsedItemsIds(), std::set<std::string>{"Bomb"}) << "the refill forgets the other types";
    ThrowStepData special;
    special.itemsTypes = {StuffItemType::Special};
    EXPECT_FALSE(executor.PickItemId(special)) << "no template of the type: nothing to pick";
}

class DelayTest : public ::testing::Test {
protected:
    // Runs one delay to its end and returns the simulated seconds. `during` is called before each
    // frame with the count of frames already run. The cap of 2000 frames, 20 s, makes a delay that
    // doesn't end fail its comparison and not hang the test.
    double Lasts(DelayStageStepExecutor& executor, float delay, const std::function<void(int frame)>& during = {}) {
        StageStepData step;
        step.type = StageStepData::Type::Delay;
        step.delayStepData.delay = delay;
        auto task = executor.Execute(step);
        int frames = 0;
        while (!task.IsCompleted() && frames < 2000) {
            if (during) during(frames);
            app.Frame(0.01f);
            ++frames;
        }
        return frames * 0.01;
    }
    engine::testing::TestApp app;
    std::shared_ptr<Utils::TimeScale::TimeScaleManager> timeScale = std::make_shared<Utils::TimeScale::TimeScaleManager>();
};

TEST_F(DelayTest, DelaysShrinkWithCompletedStagesAndStandStillWhilePaused) {
    DelayStageStepExecutor executor(timeScale);
    EXPECT_NEAR(Lasts(executor, 2), 2.0, 0.011);
    for (int i = 0; i < 10; ++i) executor.StageCompleted();
    // Ten completed stages bring the factor to 0.8: 2 s become 1.6 s. The tolerance is one frame
    // of 0.01 s and a little for rounding.
    EXPECT_NEAR(Lasts(executor, 2), 1.6, 0.011) << "2 s after 10 stages";

    DelayStageStepExecutor paused(timeScale);
    const double lasted = Lasts(paused, 1, [&](int frame) {
        // At frame 50 half of the 1 s delay has run. Frames 50 to 149 pass paused, and the other
        // 50 follow the resume: 200 in all, or 2 s.
        if (frame == 50) {
            paused.Pause();
            EXPECT_NEAR(paused.TimeLeft(), 0.5f, 0.011f);
        }
        if (frame == 150) paused.Resume();
    });
    EXPECT_NEAR(lasted, 2.0, 0.021) << "a paused delay goes on with the time it had left";

    DelayStageStepExecutor slowed(timeScale);
    timeScale->SetTimeScale(0.5f);
    EXPECT_NEAR(Lasts(slowed, 1), 2.0, 0.021) << "the game's slow motion stretches the wait";
    timeScale->SetTimeScale(1);
}

TEST_F(DelayTest, TheRunnerPausesAtItsStepAndTakesAFrameAtLeastPerStage) {
    auto looped = std::make_shared<LoopedStagesSetConfig>(std::vector{Stage(0.5f, 1)});
    std::map<StageStepData::Type, std::shared_ptr<StageStepExecutor>> executors;
    executors[StageStepData::Type::Delay] = std::make_shared<DelayStageStepExecutor>(timeScale);
    StagesManager stages(looped, executors);
    stages.Run();
    // A second loop would complete stages as well and spoil the counts below.
    stages.Run();
    app.Seconds(1.2, 0.01f);
    // After 1.2 s two stages of about 0.5 s are over and the third is some 0.2 s in. Pausing there
    // leaves it about 0.3 s, which the 0.5 s after Resume cover without ending a fourth.
    EXPECT_EQ(stages.CompletedStagesCount(), 2);
    stages.Pause();
    app.Seconds(3, 0.01f);
    EXPECT_EQ(stages.CompletedStagesCount(), 2) << "paused: no stage ends";
    stages.Resume();
    app.Seconds(0.5, 0.01f);
    EXPECT_EQ(stages.CompletedStagesCount(), 3);

    // A stage whose only delay is zero still takes a frame: the loop never spins inside one frame.
    auto instant = std::make_shared<LoopedStagesSetConfig>(std::vector{Stage(0, 1)});
    StagesManager fast(instant, executors);
    fast.Run();
    app.Frames(10);
    // One stage may end inside Run, before the first frame, and then at most one in each of the
    // ten frames.
    EXPECT_LE(fast.CompletedStagesCount(), 11);
}

TEST(StagesFileTest, TheShippedStagesLoadAndBadFilesNameTheirPlace) {
    const auto shipped = ZuvurOvezuArt::Shared(PET_ASSETS_DIR)->MakeItemsConfig();
    EXPECT_NO_THROW(StagesSetConfig::Load(std::filesystem::path(PET_ASSETS_DIR) / ZuvurOvezuArt::kStagesPath, *shipped));
    // Has no Special template and no Durian, which two of the cases below rely on.
    const StuffItemsConfig items = Templates();
    struct Case {
        const char* json;
        const char* error;
    };
    // The errors are fragments to be found in the message, so the wording around them may differ.
    // In the first case the linear set's empty list is accepted and the looped set is to blame.
    const Case cases[] = {
        {R"({"start": "a", "sets": [{"name": "a", "type": "Linear", "next": "b", "stages": []},
                                     {"name": "b", "type": "Looped", "stages": []}]})",
         "set \"b\": the looped set has no stages"},
        {R"({"start": "a", "sets": [{"name": "a", "type": "Linear", "stages": []}]})", "set \"a\": a linear set needs a \"next\" set"},
        {R"({"start": "a", "sets": [{"name": "a", "type": "Linear", "next": "a", "stages": []}]})", "loop without reaching a looped set"},
        {R"({"start": "a", "sets": [{"name": "a", "type": "Looped", "stages": [{"steps": [{"type": "Throw", "itemId": "A"}]}]}]})",
         "set \"a\" stage 1: a stage needs a delay step with a positive delay"},
        {R"({"start": "a", "sets": [{"name": "a", "type": "Looped", "stages": [{"steps": [{"type": "Delay", "delay": 1},
              {"type": "Throw", "itemId": "Durian"}]}]}]})",
         "set \"a\" stage 1 step 2: no item template has the id \"Durian\""},
        {R"({"start": "a", "sets": [{"name": "a", "type": "Looped", "stages": [{"steps": [{"type": "Delay", "delay": 1},
              {"type": "Throw", "itemsTypes": ["Special"]}]}]}]})",
         "stage 1 step 2: no item template has a type the throw allows"},
        {R"({"start": "a", "sets": [{"name": "a", "type": "Looped", "stages": [{"steps": [{"type": "Delay", "delay": 1},
              {"type": "Throw", "spawnPoint": "Up"}]}]}]})",
         "stage 1 step 2: \"spawnPoint\" is not known: Up"},
        {R"({"start": "x", "sets": []})", "set \"x\": no such set"},
        {"not json", "not a JSON object"},
    };
    for (const Case& c : cases) {
        try {
            StagesSetConfig::Parse(c.json, items, "Stages.json");
            // Reached when Parse accepts the text; without it a case that doesn't throw would pass
            // unnoticed.
            ADD_FAILURE() << "read: " << c.error;
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace Game::MiniGames::ZuvurOvezu
