/*
 * Drives the handler through a loaded home scene and checks the exact list of show and hide
 * events. A test adjusts need levels, remote values or tutorial state, loads the scene, then
 * triggers evaluations with Switch, Evaluate or Refuse. Take empties the record, so an expectation
 * covers what happened since the Take before it. The parameterised test repeats one scenario with
 * a different part of the gate shut each time.
 */
#include "home/bubbles/BubbleTriggerHandler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "home/bubbles/BubblesTestBed.h"
#include "home/commands/gameplay/contexts/ApplyCleaningContext.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/needs/WashingProperty.h"

namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers {
namespace {

using Game::Properties::EnergyProperty;
using Game::Properties::MoodProperty;
using Game::Properties::SatietyProperty;
using Game::Properties::WashingProperty;
using Testing::BubblesTestBed;
using Testing::ContextType;
using Strings = std::vector<std::string>;

// Threshold 0.5; food is suggested while satiety is at most 0.4 and hygiene above 25 %; sleep while
// energy is at most 0.3, soap while hygiene is. The player is in mood at 0.7, hungry (0.3) and clean enough (0.6).
class BubbleTriggerHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Set before the scene loads, because the handler reads its threshold once, in Initialize.
        bed.bed.remote->values["propertyActivationThreshold"] = 0.5;
        bed.bed.remote->values["eatingBubbleActivation"] = R"([{"Min": 0, "Max": 0.4, "Type": 1}])";
        bed.bed.remote->values["feedingRestrictions"] = R"([{"type": 2, "level": 25}])";
        bed.bed.remote->values["sleepingBubbleActivation"] = R"([{"Min": 0, "Max": 0.3, "Type": 3}])";
        bed.bed.remote->values["sleepingRestrictions"] = "[]";
        bed.bed.remote->values["hygieneBubbleActivation"] = R"([{"Min": 0, "Max": 0.3, "Type": 2}])";
        bed.Set<MoodProperty>(0.7f);
        bed.Set<SatietyProperty>(0.3f);
        bed.Set<WashingProperty>(0.6f);
        bed.Set<EnergyProperty>(0.8f);
    }
    void Start() {
        bed.Load();
        bed.Switch(ContextType::Mood);
        bed.Frames(2);
    }

    BubblesTestBed bed;
};

// Mood at 0.7 passes the threshold of 0.5 and satiety at 0.3 lies within 0 to 0.4, so food is
// shown.
TEST_F(BubbleTriggerHandlerTest, TheFoodBubbleShowsBesideAHungryPetAndGoesInTheSatietyContext) {
    Start();
    EXPECT_EQ(bed.events.Take(), Strings{"show Satiety"});
    bed.Evaluate();
    EXPECT_EQ(bed.events.Take(), Strings{}) << "still the first true condition, in a valid context: it stays";
    bed.Switch(ContextType::Satiety);
    EXPECT_EQ(bed.events.Take(), Strings{"hide"});
}

// With the threshold at 0.2, satiety at 0.3 passes. IsValidContext is asked for a bubble that is
// already showing, not for a new one, so the first evaluation shows food and the second hides it.
TEST_F(BubbleTriggerHandlerTest, TheSatietyContextMayChooseTheFoodBubbleButItsNextEvaluationHidesIt) {
    bed.bed.remote->values["propertyActivationThreshold"] = 0.2;
    bed.Load();
    bed.Switch(ContextType::Satiety);
    EXPECT_EQ(bed.events.Take(), Strings{"show Satiety"});
    bed.Evaluate();
    EXPECT_EQ(bed.events.Take(), Strings{"hide"});
}

// Food is still the first true condition, so the request may replace it in place. At the next
// evaluation food comes first again and differs from the active condition, hence the hide.
TEST_F(BubbleTriggerHandlerTest, ARefusedNeedReplacesTheFoodBubbleWithoutAHideAndGoesAtTheNextChange) {
    Start();
    bed.events.Take();
    bed.Refuse<EnergyProperty>();
    EXPECT_EQ(bed.events.Take(), Strings{"show Energy"});
    bed.Evaluate();
    EXPECT_EQ(bed.events.Take(), Strings{"hide"}) << "the request was used up";
}

// The food condition stands before the request trigger. With no bubble up the search stops at food
// and leaves the request pending; once food shows, the second evaluation asks the IgnoreActivated
// conditions and finds it.
TEST_F(BubbleTriggerHandlerTest, ARequestWhileTheFoodConditionHoldsWaitsBehindIt) {
    bed.bed.tutorial->gameFlowCompleted = false;
    Start();
    EXPECT_EQ(bed.events.Take(), Strings{});
    bed.bed.tutorial->gameFlowCompleted = true;
    bed.Refuse<EnergyProperty>();
    EXPECT_EQ(bed.events.Take(), Strings{"show Satiety"}) << "the first true condition is asked, the request is not";
    bed.Evaluate();
    EXPECT_EQ(bed.events.Take(), Strings{"show Energy"}) << "the pending request, at the next evaluation";
}

// Energy at 0.2 is within 0 to 0.3 and shows the sleep bubble. The request trigger stands earlier
// in the order, so the mood request becomes the candidate, differs from the active condition and
// hides it.
TEST_F(BubbleTriggerHandlerTest, ARequestWhileAnotherBubbleShowsIsUsedUpAndHidesIt) {
    bed.Set<SatietyProperty>(0.9f);
    bed.Set<EnergyProperty>(0.2f);
    Start();
    EXPECT_EQ(bed.events.Take(), Strings{"show Energy"});
    bed.Refuse<MoodProperty>();
    EXPECT_EQ(bed.events.Take(), Strings{"hide"});
    bed.Evaluate();
    EXPECT_EQ(bed.events.Take(), Strings{"show Energy"}) << "nothing was left pending";
}

// A request skips the threshold, so mood at 0.2 against 0.5 does not stop it. The evaluation after
// it has no request behind it, and the bubble goes.
TEST_F(BubbleTriggerHandlerTest, ARequestShowsItsNeedWhateverTheThreshold) {
    bed.Set<SatietyProperty>(0.9f);
    bed.Set<MoodProperty>(0.2f);
    Start();
    EXPECT_EQ(bed.events.Take(), Strings{}) << "mood is under the threshold";
    bed.Refuse<WashingProperty>();
    EXPECT_EQ(bed.events.Take(), Strings{"show Cleaning"});
    bed.Evaluate();
    EXPECT_EQ(bed.events.Take(), Strings{"hide"});
}

// 0.5 is exact in both float and double, so narrowing the threshold does not move the boundary,
// and 0.5 > 0.5 is false.
TEST_F(BubbleTriggerHandlerTest, ProgressExactlyOnTheThresholdShowsNothing) {
    bed.Set<MoodProperty>(0.5f);
    Start();
    EXPECT_EQ(bed.events.Take(), Strings{});
}

TEST_F(BubbleTriggerHandlerTest, ATapOrAContextActivationHidesTheBubble) {
    Start();
    bed.events.Take();
    bed.handler->BubbleClicked();
    EXPECT_EQ(bed.events.Take(), Strings{"hide"});
    bed.handler->BubbleClicked();
    EXPECT_EQ(bed.events.Take(), Strings{}) << "nothing showing";
    bed.Evaluate();
    EXPECT_EQ(bed.events.Take(), Strings{"show Satiety"});
    bed.bed.system->ActivateContext();
    EXPECT_EQ(bed.events.Take(), Strings{"hide"});
}

// One way to shut the gate: an unfinished tutorial part, a screen that takes no bubbles, or no
// screen at all. The rows fill the fields by position, so the order here matters.
struct GateRow {
    const char* name;
    bool gameFlowDone;
    bool energyStepDone;
    bool cleaningScreen;
    bool emptyStack;
};

class BubbleGateTest : public BubbleTriggerHandlerTest, public ::testing::WithParamInterface<GateRow> {};

TEST_P(BubbleGateTest, NoBubbleShowsWhileTheGateIsShut) {
    const GateRow row = GetParam();
    bed.bed.tutorial->gameFlowCompleted = row.gameFlowDone;
    if (!row.energyStepDone) bed.bed.tutorial->completed.clear();
    bed.Load();
    bed.Switch(ContextType::Mood);
    if (row.cleaningScreen) {
        ASSERT_EQ(bed.bed.Execute<Game::Commands::Gameplay::Contexts::ApplyCleaningContext>(), "");
        bed.bed.Frames(30);
    }
    if (row.emptyStack) {
        while (bed.bed.needs->GetStackSize() > 0) bed.bed.needs->Pop();
        bed.bed.Frames(30);
        ASSERT_EQ(bed.bed.needs->GetCurrent(), nullptr);
    }
    // The switch to mood may have shown the food bubble while the gate was open; those events do
    // not count.
    bed.events.Take();
    bed.Evaluate();
    // A request is not held back by the threshold, so here the gate alone has to stop the bubble.
    bed.Refuse<EnergyProperty>();
    EXPECT_EQ(bed.events.Take(), Strings{});
}

// The row's name becomes part of the test name, so it must be unique and hold no spaces.
INSTANTIATE_TEST_SUITE_P(Rows, BubbleGateTest,
                         ::testing::Values(GateRow{"GameFlowUnfinished", false, true, false, false},
                                           GateRow{"EnergyStepUnfinished", true, false, false, false},
                                           GateRow{"CleaningScreen", true, true, true, false},
                                           GateRow{"EmptyStack", true, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The two Satiety entries are different conditions: first the food condition, then the request
// trigger, which is the one of the two that may replace a showing bubble.
TEST_F(BubbleTriggerHandlerTest, ConditionsAreAskedByPriorityWithTiesInFactoryOrder) {
    bed.Load();
    std::vector<BubbleType> types;
    for (const auto& condition : bed.handler->AllConditions()) types.push_back(condition->Type());
    // The not-enough-level trigger's type is the last request's: none yet, so satiety.
    EXPECT_EQ(types, (std::vector<BubbleType>{BubbleType::Satiety, BubbleType::Satiety, BubbleType::Cleaning,
                                              BubbleType::Energy, BubbleType::Customization, BubbleType::MiniGame}));
    EXPECT_FALSE(bed.handler->AllConditions()[0]->IgnoreActivated());
    EXPECT_TRUE(bed.handler->AllConditions()[1]->IgnoreActivated());
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Components::ReqirementsBubbles::Triggers
