/*
 * Runs the squishing tutorial in a real mood context with simulated touches and checks the hand's
 * path, its hiding and its final disappearance. Open registers the installer under the mood
 * scene's name while the home loads and then activates that context, so whatever the installer
 * reads must be set before Open. The tests then advance time by amounts chosen to land inside
 * known parts of the hand's two second round.
 */
#include "tutorial/mood/SquishingTutorial.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/input/InputSimulator.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "home/testing/ContextsTestBed.h"
#include "pet/needs/MoodProperty.h"
#include "pet/needs/PropertiesSet.h"

namespace Game::Tutorial::Mood {
namespace {

using Home::Testing::ContextsTestBed;
using ::Services::Tutorial::TutorialStep;
using ContextType = Game::Contexts::ContextController::ContextType;

// The mood context with the pet and real pointer input, its scene carrying the squishing tutorial.
class SquishingTutorialTest : public ::testing::Test {
protected:
    void Open() {
        bed.LoadHome([this](engine::Container& c) {
            auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
            tutorials->AddForScene(*bed.config->GetSceneNameOf(ContextType::Mood),
                                   [](engine::Container& scene, engine::GameObject*) { InstallSquishingTutorial(scene); });
            c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
        });
        ASSERT_EQ(bed.Await(bed.system->ActivateSpecificContext(ContextType::Mood, false)), "");
        bed.Frames(2);
    }
    // Found while shown (a search finds active objects only), then kept.
    engine::Image* Hand() {
        if (!_hand)
            if (engine::GameObject* found = engine::GameObject::Find("TutorialHand"))
                _hand = engine::Ref<engine::Image>(found->GetComponent<engine::Image>());
        return _hand.Get();
    }
    engine::Ref<engine::Image> _hand;
    // The alpha test counts a hand that is still active but mostly faded as hidden.
    bool HandShown() { return Hand() && Hand()->GetGameObject()->ActiveInHierarchy() && Hand()->GetColor().a > 0.5f; }
    engine::Vector2 HandAt() { return Hand()->GetRectTransform()->GetAnchoredPosition(); }
    void SetMood(float level) {
        auto mood = bed.properties->PropertiesSet().Get<Game::Properties::MoodProperty>();
        // The property takes a change, not a target, so the current level is subtracted: going
        // from 0.99 to 0.995 passes 0.005.
        mood->UpdateLevelValue(level - mood->Level().Value());
        bed.Frames(2);
    }

    ContextsTestBed bed{{.withPet = true, .realInput = true}};
};

TEST_F(SquishingTutorialTest, TheHandDragsUpRightOverThePetAndATouchHidesItForTwoSeconds) {
    Open();
    ASSERT_NE(Hand(), nullptr);
    bed.app.Seconds(0.3);
    EXPECT_TRUE(HandShown());
    // Press at the middle, then up and to the right.
    bed.app.Seconds(0.4);
    // About 0.7 seconds in, the opening 0.6 second move is over and the press, which lasts until
    // 0.8, still holds the hand in the middle.
    EXPECT_NEAR(HandAt().x, 0, 1);
    bed.app.Seconds(0.75);
    // At about 1.45 seconds the drag, running from 0.8 to 1.4, has just ended, and the hand rests
    // there while it is released.
    EXPECT_NEAR(HandAt().x, SquishingTutorialManager::kDragX, 1);
    EXPECT_NEAR(HandAt().y, SquishingTutorialManager::kDragY, 1);

    auto& input = bed.app.app().Extension<engine::InputSimulator>();
    input.TouchDown(0, {270, 500});
    bed.app.Seconds(0.5);
    EXPECT_FALSE(HandShown()) << "a touch hides the hand";
    input.TouchUp(0);
    // 1.8 seconds stays short of the 2 second timeout; the next 0.5 passes it and leaves about 0.3
    // for the fade in.
    bed.app.Seconds(1.8);
    EXPECT_FALSE(HandShown());
    bed.app.Seconds(0.5);
    EXPECT_TRUE(HandShown()) << "back two seconds after the finger lifts";
}

TEST_F(SquishingTutorialTest, AFullMoodCompletesTheStepAndTheHandGoesForGood) {
    Open();
    ASSERT_NE(Hand(), nullptr);
    SetMood(0.99f);
    EXPECT_FALSE(bed.tutorial->completed.contains(TutorialStep::Squishing)) << "0.99 is not yet above 0.99";
    SetMood(0.995f);
    EXPECT_TRUE(bed.tutorial->completed.contains(TutorialStep::Squishing));
    bed.app.Seconds(0.5);
    EXPECT_FALSE(Hand()->GetGameObject()->ActiveSelf());
    auto& input = bed.app.app().Extension<engine::InputSimulator>();
    input.Tap({270, 500});
    // Longer than the 2 second timeout, so a hand that could still come back after the tap would
    // have done so.
    bed.app.Seconds(3);
    EXPECT_FALSE(Hand()->GetGameObject()->ActiveSelf()) << "a completed tutorial never shows again";
}

TEST_F(SquishingTutorialTest, ALearntSqueezeInstallsNoHand) {
    // Set before Open, since the installer looks at the step only once, when the scene is built.
    bed.tutorial->completed.insert(TutorialStep::Squishing);
    Open();
    EXPECT_EQ(Hand(), nullptr);
}

}  // namespace
}  // namespace Game::Tutorial::Mood
