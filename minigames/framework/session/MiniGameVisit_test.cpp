#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "minigames/framework/testing/MiniGameTestBed.h"
#include "pet/needs/EnergyProperty.h"
#include "pet/needs/MoodProperty.h"
#include "ui/main/MainScreen.h"

namespace Game::MiniGames {
namespace {

using Testing::ProbeGame;

class MiniGameVisitTest : public Testing::MiniGameTestBed {
protected:
    float Mood() const { return properties->Get<Game::Properties::MoodProperty>()->Progress(); }
    float Energy() const { return properties->Get<Game::Properties::EnergyProperty>()->Progress(); }
    // Scores, leaves through the exit button and stands on the reward screen.
    End::MiniGameRewardScreen* PlayRun(int points) {
        ScoreProbe(points);
        ExitProbe();
        return RewardScreen();
    }
};

TEST_F(MiniGameVisitTest, AQuitTakesTheRunsExperienceTimesTheMultiplierHomeOnceHomeIsIn) {
    Begin();
    StartProbe(2);
    ASSERT_NE(Probe(), nullptr);
    EXPECT_TRUE(presenter->paused) << "the task pop-ups wait for the visit's end";
    EXPECT_EQ(Actions("minigame"), std::vector<std::string>{"opened"});
    End::MiniGameRewardScreen* screen = PlayRun(10);
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(completedScores, std::vector<int>{10});
    EXPECT_EQ(screen->Multiplier(), 2);
    screen->HandleQuitButtonClick();
    app.Seconds(1);
    EXPECT_EQ(home->loads, 1);
    EXPECT_EQ(experience->added, std::vector<float>{40}) << "GetExp() 20 at x2";
    EXPECT_FALSE(presenter->paused);
    EXPECT_EQ(Actions("minigame"), (std::vector<std::string>{"opened", "completed"}));
    EXPECT_EQ(coins->flights, std::vector<int>{1222});
    EXPECT_EQ(Probe(), nullptr) << "the game scene is gone";
}

TEST_F(MiniGameVisitTest, TwoRestartsAndAQuitReportEveryRunAndPayTheVisitOnceAtHome) {
    Begin();
    StartProbe(1);
    const float energyAtStart = Energy();
    for (int run = 0; run < 2; ++run) {
        End::MiniGameRewardScreen* screen = PlayRun(10);
        ASSERT_NE(screen, nullptr) << "run " << run;
        screen->HandleRestartButtonClick();
        WaitForProbe();
        ASSERT_NE(Probe(), nullptr) << "run " << run;
    }
    End::MiniGameRewardScreen* screen = PlayRun(10);
    ASSERT_NE(screen, nullptr);
    EXPECT_TRUE(experience->added.empty()) << "nothing is paid before the visit ends";
    screen->HandleQuitButtonClick();
    app.Frames(3);
    const float moodAtHome = Mood();
    app.Seconds(1);

    std::vector<std::string> completed;
    for (const auto& e : analytics->Events())
        if (e.category == "minigame" && e.action == "completed") completed.push_back(e.parameters["score"]);
    EXPECT_EQ(completed, (std::vector<std::string>{"10", "10", "10"}));
    EXPECT_EQ(Actions("minigame"), (std::vector<std::string>{"opened", "completed", "restart", "opened", "completed",
                                                              "restart", "opened", "completed"}));
    EXPECT_EQ(experience->added, std::vector<float>{60}) << "3 runs x 20, credited once";
    EXPECT_EQ(home->loads, 1);
    EXPECT_EQ(home->context, ContextType::Mood);
    ASSERT_EQ(home->impact.size(), 3u) << "one mood entry per run";
    for (const auto& entry : home->impact) EXPECT_FLOAT_EQ(entry.impact, 35) << "7 steps of 5 after the third point";
    EXPECT_NEAR(Mood() - moodAtHome, 0.5f, 1e-4f) << "applied after the pet is ready (and capped at full)";
    EXPECT_NEAR(energyAtStart - Energy(), 0.3f, 1e-4f) << "each run costs a tenth once";
    auto* main = dynamic_cast<UI::Root::ScreensNavigator::Screens::Main::MainScreen*>(screens->GetCurrent());
    EXPECT_NE(main, nullptr) << "home on the main screen";
}

}  // namespace
}  // namespace Game::MiniGames
