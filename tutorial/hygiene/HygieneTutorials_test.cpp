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
    bed.app.Seconds(1.4);
    engine::Image* cleaning = Find("CleaningOpeningHand");
    ASSERT_NE(cleaning, nullptr);
    EXPECT_TRUE(Shown(cleaning));
    EXPECT_LT(cleaning->GetTransform()->GetLocalScale().x, 0) << "mirrored";
    ASSERT_NE(ShortDoor(true), nullptr);
    EXPECT_TRUE(ShortDoor(true)->ActiveSelf()) << "before the game flow, the short tutorial door";

    bed.tutorial->completed.insert(TutorialStep::Cleaning);
    bed.app.Seconds(1.5);
    EXPECT_FALSE(cleaning->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(Shown(Find("WashingOpeningHand"))) << "no washing hand before the game flow";

    bed.tutorial->gameFlowCompleted = true;
    bed.app.Seconds(1.5);
    EXPECT_TRUE(Shown(Find("WashingOpeningHand")));
}

TEST_F(HygieneTutorialsTest, ACleanPetCompletesCleaningOnTheFirstFrame) {
    Load();
    ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyCleaningContext>(), "");
    bed.Frames(5);
    EXPECT_TRUE(Completed(TutorialStep::Cleaning));
}

TEST_F(HygieneTutorialsTest, WithDirtLeftTheHandTapsOnItAndTheLastPieceCompletesCleaning) {
    bed.remote->values["isCleaningAutoClick"] = false;
    Load();
    auto picker = bed.home->Resolve<Game::Quorbeline::Visualizers::DirtSpotPicker>();
    auto* piece = engine::GameObject::Create("Piece")->AddComponent<Game::Quorbeline::Visualizers::Dirt>();
    picker->Add(piece, Game::Quorbeline::View::KeyPointType::Mouth);
    ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyCleaningContext>(), "");
    bed.app.Seconds(1.5);
    engine::Image* hand = Find("CleaningHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(Shown(hand));
    EXPECT_FALSE(Completed(TutorialStep::Cleaning));
    picker->Remove(piece);
    bed.Frames(2);
    EXPECT_TRUE(Completed(TutorialStep::Cleaning));
    EXPECT_FALSE(Shown(hand));
}

}  // namespace
}  // namespace Game::Tutorial::Hygiene
