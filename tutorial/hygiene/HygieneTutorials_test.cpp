/*
 * Runs the hygiene screen and cleaning scene tutorials in a test bed and checks what a player
 * would see: whether the hand shows, where it is and which steps get completed. Each test calls
 * Load, which registers the install functions for their screen and scene, then opens the screen or
 * applies the cleaning context and advances time. The waits follow the delays and tween lengths in
 * the managers, so a change to those timings has to be carried over here.
 */
#include "tutorial/hygiene/HygieneTutorials.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "home/commands/gameplay/contexts/ApplyCleaningContext.h"
#include "home/commands/gameplay/contexts/ApplyHygieneContext.h"
#include "care/cleaning/CleaningToolController.h"
#include "engine/render/Camera.h"
#include "engine/scenes/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "home/screens/hygiene/HygieneScreen.h"
#include "home/testing/ContextsTestBed.h"
#include "pet/visualizers/Dirt.h"
#include "pet/visualizers/DirtSpotPicker.h"

namespace Game::Tutorial::Hygiene {
namespace {

using Home::Testing::ContextsTestBed;
using ::Services::Tutorial::TutorialStep;
using UI::Scenes::Quorbeline::Screens::Hygiene::HygieneScreen;
using ContextType = Game::Contexts::ContextController::ContextType;

// The hygiene screen and the cleaning scene with the pet, carrying the hygiene tutorials.
class HygieneTutorialsTest : public ::testing::Test {
protected:
    void Load() {
        // The installers are bound inside the load callback, so they are in place before a test
        // opens the screen or the cleaning scene.
        bed.LoadHome([this](engine::Container& c) {
            auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
            tutorials->AddForScreen(std::string(HygieneScreen::TypeName.fullName),
                                    [](engine::Container& container, engine::GameObject* root) {
                                        InstallHygieneScreenTutorials(container, *root->GetComponent<HygieneScreen>());
                                    });
            tutorials->AddForScene(*bed.config->GetSceneNameOf(ContextType::Cleaning),
                                   [](engine::Container& scene, engine::GameObject*) { InstallCleaningTutorial(scene); });
            c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
        });
        bed.Frames(3);
    }
    // Fills screen, which ShortDoor dereferences, so a test must call this before asking for a
    // door. It returns void because the ASSERT macros leave the function with a plain return.
    void OpenHygiene() {
        ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyHygieneContext>(), "");
        bed.Frames(10);
        screen = bed.Need<HygieneScreen>();
        ASSERT_NE(screen, nullptr);
    }
    engine::Image* Find(const char* name) {
        engine::GameObject* found = engine::GameObject::Find(name);
        return found ? found->GetComponent<engine::Image>() : nullptr;
    }
    // A null hand counts as not shown. Being active is not enough, since the cleaning scene's hand
    // stays active and hides by turning transparent.
    static bool Shown(engine::Image* hand) {
        return hand && hand->GetGameObject()->ActiveInHierarchy() && hand->GetColor().a > 0.5f;
    }
    bool Completed(TutorialStep step) const { return bed.tutorial->completed.contains(step); }
    engine::GameObject* ShortDoor(bool right) const {
        engine::Transform* door = screen->GetTransform()->Find(std::string("SafeArea/Cabinet/") +
                                                              (right ? "DoorShelfRight" : "DoorShelfLeft") +
                                                              "/ShortTutorDoor");
        return door ? door->GetGameObject() : nullptr;
    }

    ContextsTestBed bed{{.withPet = true}};
    HygieneScreen* screen = nullptr;
};

TEST_F(HygieneTutorialsTest, TheCleaningToolIsPointedAtUntilCleanedAndWashingOnlyAfterTheGameFlow) {
    bed.tutorial->gameFlowCompleted = false;
    Load();
    OpenHygiene();
    // The opening hand waits 1 s before it fades in, which leaves at least 0.4 s for the fade.
    bed.app.Seconds(1.4);
    engine::Image* cleaning = Find("CleaningOpeningHand");
    ASSERT_NE(cleaning, nullptr);
    EXPECT_TRUE(Shown(cleaning));
    EXPECT_LT(cleaning->GetTransform()->GetLocalScale().x, 0) << "mirrored";
    ASSERT_NE(ShortDoor(true), nullptr);
    EXPECT_TRUE(ShortDoor(true)->ActiveSelf()) << "before the game flow, the short tutorial door";

    bed.tutorial->completed.insert(TutorialStep::Cleaning);
    // Long enough for the fade-out to end and deactivate the cleaning hand, and also longer than
    // the 1 s after which a washing hand would begin to show.
    bed.app.Seconds(1.5);
    EXPECT_FALSE(cleaning->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(Find("WashingOpeningHand"))) << "no washing hand before the game flow";

    // The washing manager was installed along with the screen, so changing the flag is enough and
    // the screen stays open.
    bed.tutorial->gameFlowCompleted = true;
    bed.app.Seconds(1.5);
    EXPECT_TRUE(Shown(Find("WashingOpeningHand")));
}

// No dirt is added, so the dictionary is empty and the first Tick completes the step, ahead of the
// hand's half-second delay.
TEST_F(HygieneTutorialsTest, ACleanPetCompletesCleaningOnTheFirstFrame) {
    Load();
    ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyCleaningContext>(), "");
    bed.Frames(5);
    EXPECT_TRUE(Completed(TutorialStep::Cleaning));
}

TEST_F(HygieneTutorialsTest, WithDirtLeftTheHandTapsOnItAndTheLastPieceCompletesCleaning) {
    // Selects the tapping hand. The manager reads the mode once in Initialize, so the value must
    // be set before the cleaning scene opens.
    bed.remote->values["isCleaningAutoClick"] = false;
    Load();
    auto picker = bed.home->Resolve<Game::Quorbeline::Visualizers::DirtSpotPicker>();
    auto* piece = engine::GameObject::Create("Piece")->AddComponent<Game::Quorbeline::Visualizers::Dirt>();
    // Added before the scene opens; with an empty dictionary the first Tick would complete the
    // step at once.
    picker->Add(piece, Game::Quorbeline::View::KeyPointType::Mouth);
    ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyCleaningContext>(), "");
    // The hand is opaque after the 0.5 s start delay, the 0.5 s interval and the 0.2 s fade, 1.2 s
    // in all.
    bed.app.Seconds(1.5);
    engine::Image* hand = Find("CleaningHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(Shown(hand));
    EXPECT_FALSE(Completed(TutorialStep::Cleaning));
    picker->Remove(piece);
    // Two frames are enough because Hide makes the hand transparent at once, with no fade to wait
    // for.
    bed.Frames(2);
    EXPECT_TRUE(Completed(TutorialStep::Cleaning));
    EXPECT_FALSE(Shown(hand));
}

TEST_F(HygieneTutorialsTest, WithAutoClickTheHandDragsTheTweezersAcrossTheMiddleFromWhereverTheyAreNow) {
    bed.remote->values["isCleaningAutoClick"] = true;
    Load();
    auto picker = bed.home->Resolve<Game::Quorbeline::Visualizers::DirtSpotPicker>();
    picker->Add(engine::GameObject::Create("Piece")->AddComponent<Game::Quorbeline::Visualizers::Dirt>(),
                Game::Quorbeline::View::KeyPointType::Mouth);
    ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyCleaningContext>(), "");
    bed.Frames(2);
    auto& scenes = engine::SceneManager::Current();
    auto scene = scenes.GetSceneContainer(scenes.GetScene(*bed.config->GetSceneNameOf(ContextType::Cleaning)));
    ASSERT_NE(scene, nullptr);
    auto tool = scene->Resolve<Game::Care::Cleaning::CleaningToolController>();
    // The same first child that the manager's Inject takes as the tweezers.
    engine::Transform* tweezers = tool->GetTransform()->GetChild(0);
    auto camera = bed.home->Resolve<engine::Camera>("GameplayCamera");
    const auto onScreen = [&](engine::Vector3 world) {
        const engine::Vector3 p = camera->WorldToScreenPoint(world);
        return engine::Vector2(p.x, p.y);
    };
    engine::Image* hand = Find("CleaningHand");
    ASSERT_NE(hand, nullptr);
    // The hand's canvas is an overlay, so its world position can be compared directly with the
    // camera's screen points.
    const auto handAt = [&] {
        const engine::Vector3 p = hand->GetTransform()->GetPosition();
        return engine::Vector2(p.x, p.y);
    };
    // The drag crosses the middle of the hand's area to the mirrored point.
    const auto corners = hand->GetRectTransform()->ParentRect()->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
    const engine::Vector2 middle((corners[0].x + corners[2].x) * 0.5f, (corners[0].y + corners[2].y) * 0.5f);

    // Shown 1.5 s in, pressing at 2 s, dragged by 3 s; each drag takes 2 s.
    bed.app.Seconds(2.0);
    EXPECT_TRUE(Shown(hand));
    // Just above the pressed scale of 0.85, so this holds only when the press has all but
    // finished.
    EXPECT_LT(hand->GetTransform()->GetLocalScale().y, 0.86f) << "pressed";
    const engine::Vector2 from = handAt();
    EXPECT_LT((from - onScreen(tweezers->GetPosition())).Magnitude(), 1.0f) << "on the tweezers";
    bed.app.Seconds(1.0);
    // Mirroring through the middle: with the middle at (500, 300) and a start at (420, 380), the
    // drag must end at (580, 220).
    EXPECT_LT((handAt() - (middle * 2 - from)).Magnitude(), 1.0f) << "dragged across the middle";

    // The tweezers move on (to the next piece, as after a pull): the next drag starts where they are.
    tool->GetTransform()->SetPosition(tool->GetTransform()->GetPosition() + engine::Vector3{0.6f, 0.4f, 0});
    // The first cycle ends at about 3.5 s and the next one reads the tweezers' position again. At
    // 4 s the hand has faded in and pressed but is not dragging yet, so it must still be on them.
    bed.app.Seconds(1.0);
    EXPECT_TRUE(Shown(hand));
    EXPECT_LT((handAt() - onScreen(tweezers->GetPosition())).Magnitude(), 1.0f) << "on the tweezers again";
    // Shows that the tweezers really moved a visible distance on screen, so the check above could
    // not have passed with the old position.
    EXPECT_GT((handAt() - from).Magnitude(), 20.0f) << "not where they were";
}

}  // namespace
}  // namespace Game::Tutorial::Hygiene
