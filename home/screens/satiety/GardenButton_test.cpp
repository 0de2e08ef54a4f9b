/*
 * Brings up the satiety screen in a home scene without a pet and checks when its garden button
 * shows and what a press does. Bed fixes the tutorial state, loads the home, runs the command that
 * applies the satiety context and then takes the button from the screen. Tests complete further
 * steps by firing the tutorial signal, and read the press from the recorded analytics events.
 */
#include "home/screens/satiety/GardenButton.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Button.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/screens/SatietyScreen.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "ui/minigames/garden/GardenLoader.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"

namespace UI::Scenes::Quorbeline::Screens::Satiety::GardenButton {
namespace {

using ::Services::Tutorial::TutorialStep;
using ::Services::Tutorial::TutorialStepCompleted;

struct Bed {
    explicit Bed(bool fridgeOpened, bool gameFlowDone) {
        // Tutorial progress is set before the home loads, because the button reads it once in
        // Awake.
        if (fridgeOpened) bed.tutorial->completed.insert(TutorialStep::FridgeOpening);
        bed.tutorial->gameFlowCompleted = gameFlowDone;
        auto foods = std::make_shared<Game::Home::Testing::FakeFoodService>();
        bed.LoadHome([foods](engine::Container& c) {
            // Declared here so that the button can subscribe to the signal and Complete can fire
            // it.
            c.DeclareSignal<TutorialStepCompleted>();
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
            c.Bind<Game::MiniGames::Garden::GardenLoader>().AsSingle();
        });
        bed.Frames(3);
        EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplySatietyContext>(), "");
        bed.Frames(30);
        auto* screen = bed.Need<Feeding::SatietyScreen>();
        // Null when the screen did not come up, so a test checks the button before using it.
        button = screen ? screen->Garden() : nullptr;
    }
    // Being active in the hierarchy also needs every parent to be active, so this is false for a
    // button on a hidden screen too.
    bool Shows() const { return button && button->GetGameObject()->ActiveInHierarchy(); }
    void Complete(TutorialStep step) {
        // The fridge step is recorded before the signal fires, so a listener that asks the service
        // finds it already completed.
        if (step == TutorialStep::FridgeOpening) bed.tutorial->completed.insert(step);
        bed.home->Resolve<engine::SignalBus>()->Fire(TutorialStepCompleted{step});
        bed.Frames(1);
    }

    Game::Home::Testing::ContextsTestBed bed{{.withPet = false}};
    GardenButton* button = nullptr;
};

TEST(GardenButtonTest, ShowsOnceTheFridgeWasOpenedAfterTheGameFlowTutorial) {
    struct Case {
        const char* name;
        bool fridgeOpened;
        bool gameFlowDone;
        bool showsAtFirst;
        bool showsAfterTheFridgeStep;
    };
    // In the third case the fridge step is completed from the start and signalled again, yet the
    // button stays hidden, as the game flow is not done.
    const Case cases[] = {
        {"both done", true, true, true, true},
        {"the fridge step still to come", false, true, false, true},
        {"the game flow still under way", true, false, false, false},
        {"neither", false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bed bed(c.fridgeOpened, c.gameFlowDone);
        ASSERT_NE(bed.button, nullptr);
        EXPECT_EQ(bed.Shows(), c.showsAtFirst);
        bed.Complete(TutorialStep::Melting);
        EXPECT_EQ(bed.Shows(), c.showsAtFirst) << "another step changes nothing";
        bed.Complete(TutorialStep::FridgeOpening);
        EXPECT_EQ(bed.Shows(), c.showsAfterTheFridgeStep);
    }
}

TEST(GardenButtonTest, APressOpensTheGarden) {
    Bed bed(true, true);
    ASSERT_TRUE(bed.Shows());
    // Clicking through the Button component also tests the listener that Awake attached, which
    // calling HandlePress directly would skip.
    bed.button->GetGameObject()->GetComponent<engine::Button>()->OnClick().Invoke();
    bed.bed.Frames(1);
    int opened = 0;
    // Each matching event adds 1 and any other adds 0, so a press that opened the garden twice
    // would fail as well.
    for (const auto& e : bed.bed.analytics->Events()) opened += e.category == "garden" && e.action == "open";
    EXPECT_EQ(opened, 1);
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::GardenButton
