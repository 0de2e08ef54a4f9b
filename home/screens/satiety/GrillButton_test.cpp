/*
 * Runs the satiety screen's grill inside a home scene without the pet. SetUp loads the scene with
 * an in-memory food service, applies the satiety context and keeps a pointer to the screen that
 * context put on the need stack. One test presses the grill's button and reads the result in three
 * places: the analytics events, the screen's own signal and the two navigation stacks. The other
 * builds a second grill with a particle child and calls its disappear handler directly.
 */
#include "home/screens/satiety/GrillButton.h"

#include <memory>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/di/ObjectInjection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Button.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/screens/SatietyScreen.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
#include "ui/screens/fridge/FridgeScreen.h"

namespace UI::Scenes::Quorbeline::Screens::Satiety::GrillButton {
namespace {

// The satiety screen of the home scene, with its grill.
class GrillButtonTest : public ::testing::Test {
protected:
    // The asserts here are fatal, and gtest skips a test's body when SetUp fails fatally, so the
    // tests use screen and Grill() without checking them again.
    void SetUp() override {
        auto foods = std::make_shared<Game::Home::Testing::FakeFoodService>();
        bed.LoadHome([foods](engine::Container& c) {
            c.DeclareSignal<::Services::Tutorial::TutorialStepCompleted>();
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
        });
        bed.Frames(3);
        // Execute returns the failure text of the command, so comparing with "" both checks
        // success and prints the reason when it fails.
        ASSERT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplySatietyContext>(), "");
        bed.Frames(30);
        screen = bed.Need<Feeding::SatietyScreen>();
        ASSERT_NE(screen, nullptr);
        ASSERT_NE(screen->Grill(), nullptr);
    }
    int Opened() const {
        int opened = 0;
        // Each comparison adds 0 or 1. With three events of which one is satiety/fridge_opened,
        // the sum is 1.
        for (const auto& e : bed.analytics->Events()) opened += e.category == "satiety" && e.action == "fridge_opened";
        return opened;
    }

    Game::Home::Testing::ContextsTestBed bed{{.withPet = false}};
    // Not owned: it points into the need stack of the bed's scene.
    Feeding::SatietyScreen* screen = nullptr;
};

TEST_F(GrillButtonTest, APressOpensTheFridgeOverEverythingAndTellsTheSatietyContext) {
    int told = 0;
    screen->OnGrillButtonPressed().AddListener({this, [&told] { ++told; }});
    screen->Grill()->GetGameObject()->GetComponent<engine::Button>()->OnClick().Invoke();
    bed.Frames(5);
    EXPECT_EQ(Opened(), 1);
    EXPECT_EQ(told, 1);
    EXPECT_NE(dynamic_cast<UI::Screens::Fridge::FridgeScreen*>(bed.rootScreens->GetCurrent()), nullptr)
        << "the fridge goes on the root stack, not the need screens'";
    // The same pointer as in SetUp, so the satiety screen was neither replaced nor covered on its
    // own stack.
    EXPECT_EQ(bed.Need<Feeding::SatietyScreen>(), screen);
}

TEST_F(GrillButtonTest, ItsSparklesStopWhileItsScreenIsAway) {
    // A grill built with sparkles under it, as art would give it.
    engine::Prefab sparkling{"SparklingGrill", [](engine::Transform* parent) {
                                 // The real template builds the grill first, because the sparkles
                                 // need its transform as their parent.
                                 engine::GameObject* grill = GrillButton::Template().build(parent);
                                 engine::GameObject::Create("Sparkles", grill->GetTransform())
                                     ->AddComponent<engine::ParticleSystem>();
                                 return grill;
                             }};
    engine::InstantiateOptions options;
    options.parent = screen->GetTransform();
    engine::GameObject* grill = engine::InstantiatePrefab(*bed.home, sparkling, options);
    ASSERT_NE(grill, nullptr);
    engine::GameObject* sparkles = grill->GetTransform()->Find("Sparkles")->GetGameObject();
    // Checked before the call, so that the inactive state afterwards can only come from
    // OnDisappear.
    ASSERT_TRUE(sparkles->ActiveSelf());
    grill->GetComponent<GrillButton>()->OnDisappear();
    EXPECT_FALSE(sparkles->ActiveSelf());
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::GrillButton
