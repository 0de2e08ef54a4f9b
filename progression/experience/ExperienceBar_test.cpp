/*
 * Exercises the bar against scripted experience, tutorial, modal and navigation services. Starting
 * values are set before Open, which builds the bar and spends half a second letting the first fill
 * settle. The tests then change the services, fire a signal or tap, and let simulated time run
 * before they look, because fills and screen changes take effect over frames.
 */
#include "progression/experience/ExperienceBar.h"

#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "progression/experience/ExperienceBarPrefab.h"
#include "progression/levelup/LevelUpScreen.h"
#include "progression/levelup/LevelUpScreenPrefab.h"
#include "progression/testing/ProgressionScreensBed.h"
#include "ui/kit/values/ProgressBar.h"
#include "ui/modals/QuitModal.h"
#include "ui/modals/SettingsModal.h"

namespace UI::Root::ScreensNavigator::Components::Experience {
namespace {

using Game::Progression::Testing::ProgressionScreensBed;
using Game::Services::Experience::LevelUpSignal;
using Screens::LevelMap::LevelMapScreen;
using Screens::LevelUp::LevelUpScreen;

class ExperienceBarTest : public ProgressionScreensBed {
protected:
    // Leaving out the level-up screen means the stack has no template for it, so it cannot be
    // shown. The plain screen is pushed before the bar is built, so the stack already has a screen
    // when the bar starts.
    void Open(bool subscribed = true, bool withLevelUpScreen = true) {
        std::vector<Navigation::ScreenTemplate> screens;
        if (withLevelUpScreen)
            screens.push_back(Navigation::ScreenTemplate::Of<LevelUpScreen>(Screens::LevelUp::LevelUpScreenPrefab()));
        StartBed(std::move(screens));
        stack->Push<Game::Progression::Testing::PlainScreen>();
        bar = ExperienceBarPrefab::Build(Canvas(), subscribed);
        Wake();
        app.Seconds(0.5);
    }
    Kit::Values::ProgressBar* Progress() const { return bar->ProgressBar(); }
    std::string Level() const { return bar->LevelText()->GetText(); }
    // The service is changed before the signal goes out, so a handler that reads it back finds the
    // new level and range.
    void LevelUp(int level, float current, float target) {
        experience->level = level;
        experience->current = current;
        experience->target = target;
        bus->Fire(LevelUpSignal{level});
    }

    ExperienceBar* bar = nullptr;
};

TEST_F(ExperienceBarTest, AcrossALevelUpTheRangeSwitchesAtOnceAndTheFillDrops) {
    experience->current = 95;
    Open();
    EXPECT_FLOAT_EQ(Progress()->Current, 95);
    EXPECT_FLOAT_EQ(Progress()->Maximum, 100);

    experience->level = 2;
    experience->current = 10;
    experience->target = 200;
    // No signal is fired here, so the bar has to notice the change in the service by itself. The
    // range jumps from 100 to 200 in one frame while the value still travels from 95 towards 10.
    app.Frame();
    EXPECT_FLOAT_EQ(Progress()->Maximum, 200) << "the new level's range at once";
    app.Seconds(0.1);
    EXPECT_LT(Progress()->Current, 95);
    EXPECT_GT(Progress()->Current, 10) << "the value tweens down rather than wrapping round";
    app.Seconds(0.3);
    EXPECT_FLOAT_EQ(Progress()->Current, 10);
    EXPECT_EQ(Level(), "2");
}

TEST_F(ExperienceBarTest, TheLevelTextFollowsTheLevelReadLaterWithoutAnyGainOrLevelUp) {
    // As at start-up: the bar starts before the save is read, which brings the level but no experience.
    experience->level = 0;
    experience->current = 20;
    Open();
    EXPECT_EQ(Level(), "0");
    experience->level = 4;
    // The experience stays at 20 throughout, so a text refreshed only on a gain would still read
    // 0.
    app.Seconds(0.3);
    EXPECT_EQ(Level(), "4");
    EXPECT_FLOAT_EQ(Progress()->Current, 20);
}

TEST_F(ExperienceBarTest, ALevelUpWaitsForTheLastModalThenPushesTheLevelUpScreen) {
    Open();
    modals->Enqueue<UI::Modals::SettingsModal>();
    modals->Enqueue<UI::Modals::QuitModal>();
    app.Seconds(0.5);
    LevelUp(3, 5, 150);
    app.Seconds(1);
    EXPECT_EQ(Current<LevelUpScreen>(), nullptr);
    // Two modals are queued so that closing the first shows the bar waiting for the last one, not
    // just for any modal to close.
    modals->Dequeue();
    app.Seconds(1);
    EXPECT_EQ(Current<LevelUpScreen>(), nullptr) << "one modal is still up";
    modals->Dequeue();
    app.Seconds(1);
    EXPECT_NE(Current<LevelUpScreen>(), nullptr);
    EXPECT_EQ(Level(), "3");
    EXPECT_FALSE(locker->IsActive());
}

TEST_F(ExperienceBarTest, LevelUpsWhileALevelUpScreenIsOnTopPushNoSecondOne) {
    Open();
    LevelUp(2, 0, 120);
    LevelUp(3, 0, 150);
    app.Seconds(1);
    ASSERT_NE(Current<LevelUpScreen>(), nullptr);
    // Taken once the screen is up, so the comparison covers the level 4 signal that follows.
    const int size = stack->GetStackSize();
    LevelUp(4, 0, 180);
    app.Seconds(1);
    EXPECT_EQ(stack->GetStackSize(), size);
}

TEST_F(ExperienceBarTest, TheInputLockerIsReleasedWhenTheLevelUpScreenCannotBeShown) {
    Open(true, false);
    // The screen cannot be pushed in this setup, so this covers the path where the lock has to be
    // released without it.
    LevelUp(2, 0, 120);
    app.Seconds(1);
    EXPECT_EQ(Current<LevelUpScreen>(), nullptr);
    EXPECT_FALSE(locker->IsActive()) << "the whole interface would stay locked";
}

TEST_F(ExperienceBarTest, ADisabledBarStopsAnimatingAndCatchesUpWhenEnabled) {
    experience->current = 10;
    Open();
    experience->current = 60;
    app.Frame();
    // Two frames start the tween from 10 towards 60 and leave it part way, so a value that stands
    // still can be told from one that has arrived.
    app.Frame();
    bar->GetGameObject()->SetActive(false);
    const float stopped = Progress()->Current;
    EXPECT_LT(stopped, 60);
    experience->current = 80;
    app.Seconds(0.5);
    EXPECT_FLOAT_EQ(Progress()->Current, stopped) << "tweens killed and the binding paused";
    bar->GetGameObject()->SetActive(true);
    app.Seconds(0.5);
    EXPECT_FLOAT_EQ(Progress()->Current, 80);
}

TEST_F(ExperienceBarTest, TheBarOpensTheLevelMapOnlyOnceTheGameFlowTutorialIsDone) {
    tutorial->gameFlowCompleted = false;
    Open();
    TapOn(bar->GetGameObject());
    app.Seconds(0.5);
    EXPECT_EQ(Current<LevelMapScreen>(), nullptr);
    tutorial->gameFlowCompleted = true;
    const int size = stack->GetStackSize();
    TapOn(bar->GetGameObject());
    // Called right after the tap with no frame between them, as a quick second press would be.
    bar->ShowRoadMap();
    app.Seconds(0.5);
    EXPECT_NE(Current<LevelMapScreen>(), nullptr);
    EXPECT_EQ(stack->GetStackSize(), size + 1) << "a second press finds the map on top";
}

TEST_F(ExperienceBarTest, ACopyWithoutTheSubscriptionAnimatesButNeitherOpensTheMapNorReactsToLevelUps) {
    Open(false);
    EXPECT_FALSE(bar->NeedsLevelUpSubscription());
    const int size = stack->GetStackSize();
    TapOn(bar->GetGameObject());
    // The level-up must leave the stack alone while the fill still reaches 30 of 120: the flag
    // cuts off navigation, not the display of values.
    LevelUp(2, 30, 120);
    app.Seconds(1);
    EXPECT_EQ(stack->GetStackSize(), size);
    EXPECT_FLOAT_EQ(Progress()->Current, 30);
    EXPECT_FLOAT_EQ(Progress()->Maximum, 120);
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Components::Experience
