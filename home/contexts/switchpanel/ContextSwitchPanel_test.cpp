/*
 * Drives the arrows through a loaded home scene and checks when they slide in, when they are
 * interactable and where a tap leads. A test calls Load to get a scene resting in the mood
 * context, then changes the tutorial's state through Complete or presses an arrow through Tap.
 * Both helpers run half a second, longer than the prefab's 0.35 second slide, so positions are
 * read at rest. Those positions come from the buttons' world corners and are compared directly
 * with the screen's width.
 */
#include "home/contexts/switchpanel/ContextSwitchPanel.h"

#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "engine/input/InputSimulator.h"
#include "engine/input/InputSystem.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "home/testing/ContextsTestBed.h"

namespace {

using Game::Contexts::ContextController::ContextType;
using Game::Home::Testing::ContextsTestBed;
using ::Services::Tutorial::TutorialStep;

// Must stay equal to the width that Load gives to SetScreenSize, or OnScreen judges against the
// wrong edge.
constexpr float kScreenWidth = 540;

struct ScreenRect {
    float left, right;
    engine::Vector2 centre;
};

ScreenRect RectOf(engine::Button* button) {
    // Corners 0 and 2 are diagonally opposite, so they give both side edges and their midpoint is
    // the centre that Tap presses.
    const auto c = button->GetGameObject()->GetComponent<engine::RectTransform>()->GetWorldCorners();
    return {c[0].x, c[2].x, (engine::Vector2(c[0].x, c[0].y) + engine::Vector2(c[2].x, c[2].y)) * 0.5f};
}

// The home scene with a pointer device; mood is the context shown.
class ContextSwitchPanelTest : public ::testing::Test {
protected:
    void Load(bool looped, bool energyStepDone) {
        bed = std::make_unique<ContextsTestBed>(ContextsTestBed::Options{.looped = looped});
        bed->app.app().Extension<engine::InputSystem>().SetScreenSize(540, 960);
        // Goes in before LoadHome, so the step already counts as completed when the panel starts
        // and no signal is needed to bring the arrows in.
        if (energyStepDone) bed->tutorial->completed.insert(TutorialStep::EnergyContext);
        bed->LoadHome();
        engine::UiFactory::CreateEventSystem();
        panel = bed->home->Resolve<ContextSwitchPanel>();
        bed->Frames(2);
        // A failed ASSERT returns from Load only; the calling test still runs on.
        ASSERT_EQ(bed->Await(bed->system->ActivateSpecificContext(ContextType::Mood, false)), "");
        bed->app.Seconds(0.5);
    }
    void Complete(TutorialStep step) {
        // The step is recorded before the signal fires, so a handler that asks the tutorial
        // service during the signal already finds it completed.
        bed->tutorial->completed.insert(step);
        bed->project.GetContainer()->Resolve<engine::SignalBus>()->Fire(::Services::Tutorial::TutorialStepCompleted{step});
        bed->app.Seconds(0.5);
    }
    void Tap(engine::Button* arrow) {
        bed->app.app().Extension<engine::InputSimulator>().Tap(RectOf(arrow).centre);
        bed->app.Seconds(0.5);
    }
    // Both arrows wholly on the screen, or both wholly off it.
    bool OnScreen() const {
        const ScreenRect left = RectOf(panel->LeftButton()), right = RectOf(panel->RightButton());
        const bool in = left.left >= 0 && right.right <= kScreenWidth;
        const bool out = left.right <= 0 && right.left >= kScreenWidth;
        // The two flags cannot both be true, so equal means both false: an arrow caught mid-slide,
        // or one arrow in while the other is out.
        EXPECT_NE(in, out) << "an arrow stopped half-way: " << left.left << ".." << right.right;
        return in;
    }
    ContextType Current() const {
        return bed->system->CurrentContext() ? bed->system->CurrentContext()->GetContextType() : ContextType::None;
    }

    std::unique_ptr<ContextsTestBed> bed;
    std::shared_ptr<ContextSwitchPanel> panel;
};

TEST_F(ContextSwitchPanelTest, TheArrowsComeInOnlyOnceBothTutorialConditionsHoldAndEveryStepReconsiders) {
    Load(false, false);
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->IsShown()) << "the game flow is done, the energy step is not";
    EXPECT_FALSE(OnScreen());

    bed->tutorial->gameFlowCompleted = false;
    Complete(TutorialStep::EnergyContext);
    EXPECT_FALSE(OnScreen()) << "the energy step without the game flow";

    // The energy step stays in the completed set from the call above, so the signal of an
    // unrelated step is enough to bring the arrows in now.
    bed->tutorial->gameFlowCompleted = true;
    Complete(TutorialStep::MoodContext);
    EXPECT_TRUE(panel->IsShown());
    EXPECT_TRUE(OnScreen());
    // Kept to show that a further signal does not replay the slide: the arrow must end at exactly
    // the same x.
    const float x = RectOf(panel->RightButton()).left;
    Complete(TutorialStep::MiniGameScreenOpening);
    EXPECT_EQ(RectOf(panel->RightButton()).left, x) << "a later step leaves arrows that are in where they are";

    bed->tutorial->gameFlowCompleted = false;
    Complete(TutorialStep::MoodContext);
    EXPECT_FALSE(OnScreen());
    EXPECT_TRUE(panel->GetGameObject()->ActiveSelf()) << "hiding slides them out and keeps the object";
}

TEST_F(ContextSwitchPanelTest, AnArrowWithNowhereToGoIsNotInteractableUnlessTheContextsLoop) {
    struct Row {
        bool looped;
        std::array<bool, 2> atFirst, atLast;  // {left, right}
    };
    // Mood is the first context and energy the last. Without looping the left arrow is off at mood
    // and the right one at energy; with looping both stay on at either end.
    for (const Row& row : {Row{false, {false, true}, {true, false}}, Row{true, {true, true}, {true, true}}}) {
        SCOPED_TRACE(row.looped);
        Load(row.looped, true);
        auto state = [this] {
            return std::array<bool, 2>{panel->LeftButton()->IsInteractable(), panel->RightButton()->IsInteractable()};
        };
        EXPECT_EQ(state(), row.atFirst);
        // The tutorial's arrow is still switched off here, yet its own flag has to follow the
        // right arrow's.
        EXPECT_EQ(panel->RightButtonTutorial()->GetInteractable(), row.atFirst[1]);
        ASSERT_EQ(bed->Await(bed->system->ActivateSpecificContext(ContextType::Energy, true)), "");
        // Gives the panel's Update a turn after the switch before the arrows are read.
        bed->Frames(1);
        EXPECT_EQ(state(), row.atLast);
        EXPECT_EQ(panel->RightButtonTutorial()->GetInteractable(), row.atLast[1]);
        // The panel reference goes before the scene that it came from. Clearing the bed here also
        // matters for the next row: Load builds the new bed before the assignment destroys the old
        // one, so two would otherwise exist at once.
        panel.reset();
        bed.reset();
    }
}

TEST_F(ContextSwitchPanelTest, ATapOnAnArrowStepsThroughTheContextsInOrder) {
    Load(false, true);
    ASSERT_TRUE(OnScreen());
    Tap(panel->RightButton());
    // The arrows step mood, hygiene, satiety, with the index counted from 0. This is not the order
    // of the bottom panel's gauges, where satiety comes before hygiene.
    EXPECT_EQ(Current(), ContextType::Hygiene);
    EXPECT_EQ(panel->ContextIndex(), 1);
    // The prefab leaves this arrow off, so the test switches it on and lets it settle before
    // pressing the spot it shares with the right arrow.
    panel->RightButtonTutorial()->GetGameObject()->SetActive(true);
    bed->app.Seconds(0.5);
    Tap(panel->RightButtonTutorial());
    EXPECT_EQ(Current(), ContextType::Satiety) << "the tutorial's arrow steps like the right one";
    panel->RightButtonTutorial()->GetGameObject()->SetActive(false);
    Tap(panel->LeftButton());
    Tap(panel->LeftButton());
    EXPECT_EQ(Current(), ContextType::Mood);
    // Two left taps have undone the two steps from mood to satiety. The count is taken here so
    // that the third tap is shown to start no switch at all, not merely to end in mood again.
    const int switches = bed->stats->count;
    Tap(panel->LeftButton());
    EXPECT_EQ(Current(), ContextType::Mood) << "no context before the first";
    EXPECT_EQ(bed->stats->count, switches);
}

}  // namespace
