/*
 * Checks the tasks button against a scripted task service, tutorial and screen stack. Task data is
 * set before Open, which builds the button and runs two frames so that its first count is done.
 * After that the tests change the services, fire signals or tap, and read the badge's visibility,
 * text and scale.
 */
#include "progression/experience/GameTasksButton.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "progression/experience/GameTasksButtonPrefab.h"
#include "progression/gametasks/TasksScreen.h"
#include "progression/tasksscreen/TasksScreenPrefab.h"
#include "progression/testing/ProgressionScreensBed.h"

namespace UI::Root::ScreensNavigator::Components::Experience {
namespace {

using Game::Progression::Testing::CountedTask;
using Game::Progression::Testing::ProgressionScreensBed;
namespace Signals = Game::GameTasks::Signals;
using ::Services::Tutorial::TutorialStep;
using ::Services::Tutorial::TutorialStepCompleted;

class GameTasksButtonTest : public ProgressionScreensBed {
protected:
    void Open() {
        StartBed({Navigation::ScreenTemplate::Of<Screens::Tasks::TasksScreen>(Screens::Tasks::TasksScreenPrefab())});
        stack->Push<Game::Progression::Testing::PlainScreen>();
        button = GameTasksButtonPrefab::Build(Canvas());
        Wake();
        app.Frames(2);
    }
    // Reads the badge's own active flag, which does not depend on whether the button above it is
    // shown.
    bool BadgeShown() const { return button->Badge()->GetGameObject()->ActiveSelf(); }
    std::string Count() const { return TextOf(button->Badge()->GetGameObject(), "Count"); }
    float BadgeScale() const { return button->Badge()->GetTransform()->GetLocalScale().x; }

    GameTasksButton* button = nullptr;
};

TEST_F(GameTasksButtonTest, TheBadgeCountsTheRewardsWaitingAndHidesAtNone) {
    tasks->Set({std::make_shared<CountedTask>(3, 3), std::make_shared<CountedTask>(1, 3),
                std::make_shared<CountedTask>(5, 5)});
    tasks->daily = std::make_shared<CountedTask>(3, 3);
    Open();
    ASSERT_TRUE(BadgeShown());
    // The tasks at 3/3 and 5/5 count along with the daily one; the task at 1/3 does not.
    EXPECT_EQ(Count(), "3");
    // The service changes before the signal is fired, because the button recounts from the service
    // and takes nothing from the signal itself.
    tasks->rewarded[0] = true;
    bus->Fire(Signals::GameTaskRewardClaimedSignal{tasks->tasks[0]});
    EXPECT_EQ(Count(), "2");
    tasks->rewarded[2] = true;
    bus->Fire(Signals::GameTaskRewardClaimedSignal{tasks->tasks[2]});
    EXPECT_EQ(Count(), "1");
    EXPECT_TRUE(BadgeShown());
    tasks->dailyRewarded = true;
    bus->Fire(Signals::DailyGameTaskRewardClaimedSignal{tasks->daily});
    EXPECT_FALSE(BadgeShown());
    // The pulse may be caught at any size when the badge hides, so the scale has to be back at 1.
    EXPECT_FLOAT_EQ(BadgeScale(), 1);
}

TEST_F(GameTasksButtonTest, AServiceNotYetStartedShowsNoBadgeUntilTheGameHasBootstrapped) {
    tasks->Set({std::make_shared<CountedTask>(1, 1)});
    tasks->initialized = false;
    Open();
    EXPECT_FALSE(BadgeShown());
    tasks->initialized = true;
    // The signal is what triggers the recount; a service that merely becomes ready does not tell
    // the button.
    bus->Fire<Game::Services::Bootstrap::GameBootstrappedSignal>();
    EXPECT_TRUE(BadgeShown());
    EXPECT_EQ(Count(), "1");
}

TEST_F(GameTasksButtonTest, TheButtonStaysHiddenUntilTheTimeSkipStepIsDone) {
    // With no step recorded as done, Start hides the button. The signal for another step must then
    // leave it hidden.
    tutorial->completed.clear();
    Open();
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    bus->Fire(TutorialStepCompleted{TutorialStep::Sleeping});
    EXPECT_FALSE(button->GetGameObject()->ActiveSelf());
    bus->Fire(TutorialStepCompleted{TutorialStep::TimeSkip});
    EXPECT_TRUE(button->GetGameObject()->ActiveSelf());
}

// Forth: wait, grow; back: shrink, wait. So two seconds of rest lie between pulses.
TEST_F(GameTasksButtonTest, TheBadgePulsesAfterASecondThenRestsTwoSecondsBetweenPulses) {
    tasks->Set({std::make_shared<CountedTask>(1, 1)});
    Open();
    // One pass forth is 1.15 s and one back is the same, so the peaks are expected at 1.15 s and
    // 1.15 + 2.3 = 3.45 s. The tolerances at the later points leave room for frames that do not
    // land exactly on them.
    app.Seconds(0.9);
    EXPECT_FLOAT_EQ(BadgeScale(), 1) << "it waits a second first";
    app.Seconds(0.25);  // 1.15 s: at its height
    EXPECT_NEAR(BadgeScale(), 1.2f, 0.03f);
    app.Seconds(0.25);  // 1.4 s: shrunk back
    EXPECT_NEAR(BadgeScale(), 1, 0.01f);
    app.Seconds(1.8);  // 3.2 s: resting still
    EXPECT_NEAR(BadgeScale(), 1, 0.01f);
    app.Seconds(0.25);  // 3.45 s: the next pulse at its height
    EXPECT_NEAR(BadgeScale(), 1.2f, 0.03f);
    EXPECT_TRUE(button->IsPulsing());
}

TEST_F(GameTasksButtonTest, APressReportsItselfAndOpensOneTasksScreen) {
    Open();
    const int size = stack->GetStackSize();
    TapOn(button->GetGameObject());
    app.Frames(2);
    TapOn(button->GetGameObject());
    app.Seconds(1);
    EXPECT_NE(Current<Screens::Tasks::TasksScreen>(), nullptr);
    EXPECT_EQ(stack->GetStackSize(), size + 1);
    // The whole list is compared, so the second tap must neither push a screen nor report a press.
    EXPECT_EQ(tasks->events, std::vector<std::string>{"button_pressed (no task)"});
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Components::Experience
