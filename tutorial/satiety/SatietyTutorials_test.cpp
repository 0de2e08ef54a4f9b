/*
 * Runs the satiety screen's tutorials on a simulated home scene with a pet and a fake food
 * service. Each test sets the tutorial progress it needs, calls Open to load the home and bring up
 * the screen, then advances frames or seconds and looks up the hands by object name. Progress has
 * to be set before Open, because the tutorials are chosen when the screen's container is filled.
 */
#include "tutorial/satiety/SatietyTutorials.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "foundation/app/tutorial/TutorialInstallers.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/screens/SatietyScreen.h"
#include "home/screens/satiety/GardenButton.h"
#include "home/screens/satiety/GrillButton.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/keypoints/UpdateableMeshKeyPoint.h"
#include "pet/needs/PropertiesSet.h"
#include "pet/needs/SatietyProperty.h"
#include "pet/view/QuorbelineView.h"
#include "ui/kit/shelf/ShelfCell.h"

namespace Game::Tutorial::Satiety {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Home::Testing::ContextsTestBed;
using ::Services::Tutorial::TutorialStep;
using UI::Scenes::Quorbeline::Screens::Feeding::SatietyScreen;

// The satiety screen with the pet and two foods, carrying the satiety screen's tutorials.
class SatietyTutorialsTest : public ::testing::Test {
protected:
    // The foods go in before the home loads so that the strip has them from the start, with the
    // apple first.
    void Open() {
        foods->AddFood(FoodType::Apple, 1);
        foods->AddFood(FoodType::Cake, 1);
        bed.LoadHome([this](engine::Container& c) {
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
            auto tutorials = std::make_shared<::Services::Tutorial::TutorialInstallers>();
            // Installers are registered under the screen's full type name. The callback
            // dereferences the component at once, so the screen must already sit on the root
            // object by then.
            tutorials->AddForScreen(std::string(SatietyScreen::TypeName.fullName),
                                    [](engine::Container& container, engine::GameObject* root) {
                                        InstallSatietyScreenTutorials(container, *root->GetComponent<SatietyScreen>());
                                    });
            c.Bind<::Services::Tutorial::TutorialInstallers>().FromInstance(tutorials);
        });
        // Frames run on both sides of the command: a few for the loaded home to settle, then more
        // for the screen to appear before it is looked up.
        bed.Frames(3);
        ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplySatietyContext>(), "");
        bed.Frames(30);
        screen = bed.Need<SatietyScreen>();
        ASSERT_NE(screen, nullptr);
    }
    // Gives null both for a missing object and for one without an Image, so a null result alone
    // does not tell which.
    engine::Image* Find(const char* name) {
        engine::GameObject* found = engine::GameObject::Find(name);
        return found ? found->GetComponent<engine::Image>() : nullptr;
    }
    // A null hand counts as hidden, and so does one under an inactive parent or one still at half
    // alpha or less, as early in a fade.
    bool Shown(engine::Image* hand) const {
        return hand && hand->GetGameObject()->ActiveInHierarchy() && hand->GetColor().a > 0.5f;
    }
    // Compares x and y only, so a difference in depth between the hand and its target does not
    // count.
    float Distance(engine::Image* hand, engine::Vector3 to) const {
        const engine::Vector3 at = hand->GetTransform()->GetPosition();
        return engine::Vector2::Distance({at.x, at.y}, {to.x, to.y});
    }
    // The pet lives in world space and the hand on the UI, so the mouth is projected through the
    // gameplay camera to make the two comparable.
    engine::Vector3 Mouth() const {
        auto* camera = bed.home->Resolve<engine::Camera>("GameplayCamera").get();
        const auto* mouth = bed.petView->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth);
        return camera->WorldToScreenPoint(mouth->GetTransform()->GetPosition());
    }
    // UpdateLevelValue takes a change, not a level, so the current level is subtracted: going from
    // 0.9499 to 0.95 passes about 0.0001. The two frames give listeners time to react.
    void SetSatiety(float level) {
        auto satiety = bed.properties->PropertiesSet().Get<Game::Properties::SatietyProperty>();
        satiety->UpdateLevelValue(level - satiety->Level().Value());
        bed.Frames(2);
    }
    bool Completed(TutorialStep step) const { return bed.tutorial->completed.contains(step); }

    ContextsTestBed bed{{.withPet = true}};
    // Kept by the fixture as well as bound in the container, so a test can change the strip while
    // the screen is open.
    std::shared_ptr<Home::Testing::FakeFoodService> foods = std::make_shared<Home::Testing::FakeFoodService>();
    SatietyScreen* screen = nullptr;
};

// Follows one cycle by the clock: the hand is on the apple at 0.55 seconds and at the mouth by
// 1.55. The limit of 4 units leaves room for where a frame falls within the movement.
TEST_F(SatietyTutorialsTest, TheHandCarriesTheFirstFoodToTheMouthUntilThePetIsFed) {
    bed.tutorial->gameFlowCompleted = false;
    Open();
    EXPECT_FALSE(screen->Grill()->GetGameObject()->ActiveSelf()) << "no fridge before the energy context and first game";
    bed.app.Seconds(0.55);
    engine::Image* hand = Find("FeedingHand");
    ASSERT_NE(hand, nullptr);
    EXPECT_TRUE(Shown(hand));
    EXPECT_LT(Distance(hand, screen->CellOf(FoodType::Apple)->GetTransform()->GetPosition()), 4.0f) << "on the apple";
    bed.app.Seconds(1.0);
    EXPECT_LT(Distance(hand, Mouth()), 4.0f) << "at the mouth";

    // 0.9499 is not fed; 0.95 is.
    SetSatiety(0.9499f);
    EXPECT_FALSE(Completed(TutorialStep::Feeding));
    SetSatiety(0.95f);
    EXPECT_TRUE(Completed(TutorialStep::Feeding));
    // The step completes within two frames, but the hand needs this time to fade before its object
    // is switched off.
    bed.app.Seconds(0.5);
    EXPECT_FALSE(hand->GetGameObject()->ActiveSelf());
}

TEST_F(SatietyTutorialsTest, AnEmptyStripHidesTheHandAndANewFoodBringsItBack) {
    Open();
    bed.app.Seconds(0.6);
    engine::Image* hand = Find("FeedingHand");
    ASSERT_NE(hand, nullptr);
    // Both foods must go: with the cake left, the strip would not be empty and the hand would have
    // a food to show.
    foods->RemoveFood(FoodType::Apple);
    foods->RemoveFood(FoodType::Cake);
    bed.app.Seconds(0.5);
    EXPECT_FALSE(hand->GetGameObject()->ActiveSelf());
    foods->AddFood(FoodType::Apple, 1);
    bed.app.Seconds(0.5);
    // This is the same image pointer as before, so the hand is reused and not created anew.
    EXPECT_TRUE(Shown(hand));
}

TEST_F(SatietyTutorialsTest, AfterTheFirstRunTheFridgeIsPointedAtUntilOpenedAndThenTheGarden) {
    // Done before Open so that the feeding step is already behind the player when the tutorials
    // are installed.
    for (TutorialStep step : {TutorialStep::Feeding, TutorialStep::EnergyContext}) bed.tutorial->completed.insert(step);
    Open();
    bed.app.Seconds(0.3);
    engine::Image* fridge = Find("FridgeHand");
    ASSERT_NE(fridge, nullptr);
    EXPECT_TRUE(Shown(fridge));
    EXPECT_LT(fridge->GetTransform()->GetLocalScale().x, 0) << "mirrored";
    EXPECT_EQ(Find("GardenHand"), nullptr) << "the garden waits for the fridge";
    // The button component is searched for among the children as well, not only on the grill's own
    // object.
    screen->Grill()->GetGameObject()->GetComponentInChildren<engine::Button>()->Press();
    bed.app.Seconds(0.5);
    EXPECT_TRUE(Completed(TutorialStep::FridgeOpening));

    // The garden button, hidden until now, shows with its hand on the same screen.
    bed.project.GetContainer()->Resolve<engine::SignalBus>()->Fire(
        ::Services::Tutorial::TutorialStepCompleted{TutorialStep::FridgeOpening});
    bed.app.Seconds(0.3);
    engine::Image* garden = Find("GardenHand");
    ASSERT_NE(garden, nullptr);
    EXPECT_TRUE(Shown(garden));
    ASSERT_TRUE(screen->Garden()->GetGameObject()->ActiveInHierarchy());
    // Unlike Distance, this measures all three axes, and the tiny limit means the hand sits
    // exactly on the button.
    EXPECT_LT((garden->GetTransform()->GetPosition() - screen->Garden()->GetTransform()->GetPosition()).Magnitude(),
              1e-3f);
}

}  // namespace
}  // namespace Game::Tutorial::Satiety
