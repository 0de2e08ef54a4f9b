// The plank hint in the plank scene as a tile starts it: the touch loop, the held press, the strap capped
// where the first plank lands, and the hint's end.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "minigames/plank/Behaviours/PressablePanel.h"
#include "minigames/plank/Behaviours/Strap.h"
#include "minigames/plank/Managers/PlankGameplayManager.h"
#include "minigames/plank/Managers/PlankProgressManager.h"
#include "minigames/plank/Managers/StrapController.h"
#include "minigames/plank/PlankStateMachine/MiniGamePlankStateMachine.h"
#include "minigames/plank/PlankStateMachine/PlankStates/PlankStates.h"
#include "minigames/plank/testing/PlankTestBed.h"
#include "tutorial/minigames/PlankTutorial.h"

namespace Game::Tutorial::MiniGames {
namespace {

using namespace Game::MiniGames::Plank;
using ::Services::Tutorial::TutorialStep;

class PlankTutorialTest : public Testing::PlankTestBed {
protected:
    // A first run unless `stepDone`, with the scene's tutorials registered as the game registers them.
    void Load(bool stepDone = false) {
        BeginPlank(7);
        if (!stepDone) tutorial->completed.erase(TutorialStep::MiniGameScreenShownAfterGameOpening);
        auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
        tutorials->AddForScene(std::string(kPlankSceneName),
                               [](engine::Container& scene, engine::GameObject*) { InstallPlankTutorial(scene); });
        project.GetContainer()->Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
        StartPlank();
        ASSERT_NE(PlankScene(), nullptr);
    }
    std::shared_ptr<PlankTutorialManager> Tutorial() { return PlankScene()->TryResolve<PlankTutorialManager>(); }
    // Also while it is off.
    engine::Image* Hand() {
        engine::Transform* hand = Get<Behaviours::PressablePanel>()->GetTransform()->Find("PlankTutorialHand");
        return hand ? hand->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    }
    bool HandShown() { return Hand() && Hand()->GetGameObject()->ActiveInHierarchy(); }
    float HandScale() { return Hand()->GetTransform()->GetLocalScale().x; }
    float Gap() { return static_cast<float>(Get<Managers::PlankGameplayManager>()->DistanceBetweenBuildings()); }
    void ExpectNoHint() {
        EXPECT_EQ(Tutorial(), nullptr);
        EXPECT_EQ(Hand(), nullptr);
        Tap();
        Down();
        for (int i = 0; i < 300 && CurrentStrap() && CurrentStrap()->Size() <= Gap(); ++i) app.Frame();
        ASSERT_NE(CurrentStrap(), nullptr);
        EXPECT_GT(CurrentStrap()->Size(), Gap() - Managers::StrapController::POSITION_OFFSET) << "the strap is not capped";
        Up();
    }
};

TEST_F(PlankTutorialTest, TheHandTapsUntilThePressThenHoldsTheFirstStrapStopsAtTheGapLessItsOffsetAndTheHandLetsGo) {
    Load();
    auto tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    ASSERT_TRUE(HandShown()) << "the hand taps before the first press";
    // The touch loop: in, press, release, out, again.
    float lowest = 1, highest = 0, smallest = 1;
    for (int i = 0; i < 150; ++i) {
        app.Frame();
        lowest = std::min(lowest, Hand()->GetColor().a);
        highest = std::max(highest, Hand()->GetColor().a);
        smallest = std::min(smallest, HandScale());
    }
    EXPECT_LT(lowest, 0.1f);
    EXPECT_GT(highest, 0.9f);
    EXPECT_NEAR(smallest, 0.8f, 0.03f);
    EXPECT_FALSE(tutorial->IsStarted());

    Tap();  // starts the run and the hold
    ASSERT_TRUE(tutorial->IsStarted());
    ASSERT_TRUE(Is<PlankStateMachine::PlankStates::PlankStrapState>());
    EXPECT_FLOAT_EQ(tutorial->LimiteSize(), Gap() - Managers::StrapController::POSITION_OFFSET);
    app.Seconds(1.7);
    EXPECT_TRUE(HandShown());
    EXPECT_NEAR(Hand()->GetColor().a, 1.0f, 1e-3f);
    EXPECT_NEAR(HandScale(), 0.8f, 1e-3f) << "the hand stays pressed";

    // Held far past the cap: the strap stops at it exactly and the hand lets go.
    Down();
    for (int i = 0; i < 600 && !tutorial->IsFinished(); ++i) app.Frame();
    ASSERT_TRUE(tutorial->IsFinished());
    EXPECT_FLOAT_EQ(CurrentStrap()->Size(), tutorial->LimiteSize());
    app.Frames(30);
    EXPECT_FLOAT_EQ(CurrentStrap()->Size(), tutorial->LimiteSize()) << "no further while still held";
    app.Seconds(0.7);
    EXPECT_FALSE(HandShown()) << "released and faded";
    EXPECT_NEAR(HandScale(), 1.0f, 1e-3f);
    Up();
    app.Frame();
    ASSERT_FALSE(Is<PlankStateMachine::PlankStates::PlankStrapState>()) << "the plank lies down";
    for (int i = 0; i < 600 && !Is<PlankStateMachine::PlankStates::PlankStrapState>(); ++i) app.Frame();
    EXPECT_EQ(Get<Managers::PlankProgressManager>()->BuildingCounter(), 1) << "the capped plank lands";
    EXPECT_FALSE(HandShown());
}

TEST_F(PlankTutorialTest, ALandingAlsoEndsTheHint) {
    Load();
    auto tutorial = Tutorial();
    ASSERT_NE(tutorial, nullptr);
    Tap();
    ASSERT_TRUE(tutorial->IsStarted());
    Get<Managers::PlankGameplayManager>()->InitNextLevel().Forget();
    EXPECT_TRUE(tutorial->IsFinished());
    app.Seconds(0.7);
    EXPECT_FALSE(HandShown());
}

// Later runs, and a first run with its goal off, play without the hint and with the strap free.
TEST_F(PlankTutorialTest, OutsideTheFirstRunThereIsNoHint) {
    Load(true);
    ExpectNoHint();
}

TEST_F(PlankTutorialTest, AFirstRunWithItsGoalOffHasNoHint) {
    remoteConfig->values["tutorialPlankEntersCount"] = 0;
    Load();
    ExpectNoHint();
}

}  // namespace
}  // namespace Game::Tutorial::MiniGames
