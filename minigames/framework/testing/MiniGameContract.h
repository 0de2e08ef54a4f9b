#pragma once
// The contract every game scene keeps, checked on a scene loaded through the load command in a
// MiniGameTestBed: the framework is bound in the scene, a pause, a resume and a game over reach the
// game's handlers, the loss offers a continue, a declined one shows the result, and leaving takes the
// player home with the run reported once. A game issue reruns it on its own scene:
//   ExpectKeepsTheMiniGameContract(*this, [&] { /* score something */ });
#include <algorithm>
#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "minigames/framework/testing/MiniGameTestBed.h"

namespace Game::MiniGames::Testing {

class MiniGameContract : public MiniGameTestBed {
public:
    using MiniGameTestBed::app;
    using MiniGameTestBed::Manager;
    using MiniGameTestBed::Processor;
    using MiniGameTestBed::GameScene;
    using MiniGameTestBed::ContinueOffer;
    using MiniGameTestBed::RewardScreen;
    using MiniGameTestBed::home;
    using MiniGameTestBed::analytics;
};

// `score` earns the run some coins; `handlerCalls` counts the game's own handler calls so far ("Pause", ...).
inline void ExpectKeepsTheMiniGameContract(MiniGameContract& bed, const std::function<void()>& score,
                                           const std::function<int(const std::string&)>& handlerCalls) {
    auto scene = bed.GameScene();
    ASSERT_NE(scene, nullptr) << "the game's scene is loaded";
    for (bool bound : {scene->HasBinding<MiniGameManager>(), scene->HasBinding<MiniGameModalProcessor>(),
                       scene->HasBinding<Services::MiniGames::IMiniGameProgressManager>(),
                       scene->HasBinding<Services::MiniGames::MiniGameImpactAccumulator>(),
                       scene->HasBinding<Services::MiniGames::MiniGameExperienceAccumulator>(),
                       scene->HasBinding<MiniGameExitFlow>()})
        EXPECT_TRUE(bound) << "the scene installer calls MiniGameSceneBindings::Install";
    score();
    auto manager = bed.Manager();
    manager->Pause();
    bed.app.Frames(2);
    EXPECT_GE(handlerCalls("Pause"), 1);
    manager->Resume();
    bed.app.Frames(2);
    EXPECT_GE(handlerCalls("Resume"), 1);
    manager->GameOver();
    // Past the games' own game-over handlers (a music glide takes a second).
    bed.app.Seconds(1.6);
    EXPECT_GE(handlerCalls("GameOver"), 1);
    ASSERT_NE(bed.ContinueOffer(), nullptr) << "a loss offers a continue";
    bed.ContinueOffer()->HandleCloseButtonClick();
    bed.app.Seconds(0.8);
    ASSERT_NE(bed.RewardScreen(), nullptr) << "a declined continue shows the result";
    bed.RewardScreen()->HandleQuitButtonClick();
    bed.app.Seconds(1);
    EXPECT_GE(handlerCalls("Quit"), 1);
    EXPECT_EQ(bed.home->loads, 1) << "leaving goes home";
    int completed = 0;
    for (const auto& e : bed.analytics->Events()) completed += e.category == "minigame" && e.action == "completed";
    EXPECT_EQ(completed, 1);
}

}  // namespace Game::MiniGames::Testing
