/*
 * Checks the level-up screen on a test bed: the analytics events it reports, its delayed pop-in
 * and where its rewards button leads. Tests set the level and remote config first, then start the
 * bed, push a plain screen and the level-up screen above it, and let simulated time run. The
 * button has two outcomes, the level map when the config shows it, otherwise queued rewards and a
 * presenter.
 */
#include "progression/levelup/LevelUpScreen.h"

#include <gtest/gtest.h>

#include "engine/core/Transform.h"
#include "progression/levelup/LevelUpScreenPrefab.h"
#include "progression/testing/ProgressionScreensBed.h"

namespace UI::Root::ScreensNavigator::Screens::LevelUp {
namespace {

using Game::Progression::Testing::PresenterStandIn;
using Game::Progression::Testing::ProgressionScreensBed;
using LevelMap::LevelMapScreen;

class LevelUpScreenTest : public ProgressionScreensBed {
protected:
    // Starts the bed itself, so whatever a test wants in the remote config must be set before this
    // call. The 1.5 seconds let the delayed pop-in play before the test acts on the screen.
    LevelUpScreen* Open(int level) {
        experience->level = level;
        StartBed({Navigation::ScreenTemplate::Of<LevelUpScreen>(LevelUpScreenPrefab())});
        stack->Push<Game::Progression::Testing::PlainScreen>();
        LevelUpScreen* screen = stack->Push<LevelUpScreen>(LevelUpScreen::GetContextDecorator({0, 0, 300, 90}));
        app.Seconds(1.5);
        return screen;
    }
    std::vector<std::string> Events(const std::string& category) const { return Actions(category); }
};

TEST_F(LevelUpScreenTest, ReachingLevelThreeReportsOnlyTheShowEvent) {
    Open(3);
    EXPECT_EQ(Events("level_up_screen"), std::vector<std::string>{"show"});
    EXPECT_TRUE(Events("level_up").empty());
}

TEST_F(LevelUpScreenTest, ReachingLevelFourAlsoReportsMoreThanThree) {
    Open(4);
    EXPECT_EQ(Events("level_up_screen"), std::vector<std::string>{"show"});
    ASSERT_EQ(Events("level_up"), std::vector<std::string>{"more_than_3"});
    for (const auto& e : analytics->Events()) {
        if (e.category == "level_up") {
            // The 3 belongs to the parameter's name; the value is the level reached, here 4.
            EXPECT_EQ(e.parameters["player_lvl_3"], 4);
        }
    }
}

TEST_F(LevelUpScreenTest, ItPopsInAfterHalfASecondWithItsBarSizedLikeTheHeadersOne) {
    // Repeats the steps of Open instead of calling it, because the screen must be seen at 0.4
    // seconds, before the pop-in begins, and Open would already have run past that.
    experience->level = 2;
    StartBed({Navigation::ScreenTemplate::Of<LevelUpScreen>(LevelUpScreenPrefab())});
    stack->Push<Game::Progression::Testing::PlainScreen>();
    LevelUpScreen* screen = stack->Push<LevelUpScreen>(LevelUpScreen::GetContextDecorator({0, 0, 300, 90}));
    app.Seconds(0.4);
    EXPECT_FLOAT_EQ(screen->GetTransform()->GetLocalScale().x, 0);
    app.Seconds(1.2);
    EXPECT_FLOAT_EQ(screen->GetTransform()->GetLocalScale().x, 1);
    EXPECT_FLOAT_EQ(screen->ExperienceBarView()->GetSizeDelta().x, 300);
    // The width of 300 comes from the context and is applied as a real size; a scale other than 1
    // would mean the bar had been stretched to fit.
    EXPECT_FLOAT_EQ(screen->ExperienceBarView()->GetTransform()->GetLocalScale().x, 1);
}

TEST_F(LevelUpScreenTest, WithTheLevelMapTheButtonOpensItAndLeavesTheQueueAlone) {
    remoteConfig->values["showLevelMap"] = true;
    LevelUpScreen* screen = Open(5);
    TapOn(screen->GoToMapButton()->GetGameObject());
    app.Seconds(1);
    EXPECT_NE(Current<LevelMapScreen>(), nullptr);
    EXPECT_EQ(rewards->levelQueueings, 0);
    EXPECT_EQ(presenterReplacements, 0);
    // The press is reported on this path too, although no rewards are queued and no presenter is
    // made.
    EXPECT_EQ(Events("level_up_screen"), (std::vector<std::string>{"show", "get_rewards_press"}));
}

TEST_F(LevelUpScreenTest, WithoutTheMapTheButtonQueuesTheReachedLevelsOnceAndAwaitsThePresenter) {
    LevelUpScreen* screen = Open(5);
    // Both presses arrive with no time between them, so the second meets a handover already under
    // way and must not queue the levels again.
    screen->HandleRewardsPress();
    screen->HandleRewardsPress();
    app.Seconds(1);
    EXPECT_EQ(rewards->levelQueueings, 1);
    EXPECT_EQ(presenterReplacements, 1) << "a second press replaced nothing";
    EXPECT_NE(Current<PresenterStandIn>(), nullptr);
    // The presentation is still open here: showing the presenter must not count as its end.
    EXPECT_FALSE(presented.GetTask().IsCompleted());
}

}  // namespace
}  // namespace UI::Root::ScreensNavigator::Screens::LevelUp
