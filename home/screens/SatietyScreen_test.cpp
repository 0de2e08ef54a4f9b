/*
 * Runs the satiety screen inside a loaded home with a pet and a fake food service, and checks the
 * strip of cells, the pet's gaze, the meals and the pet's lift. The fixture stocks the fake,
 * applies the satiety context and keeps the screen it finds. The tests then change the stock or
 * drag an item to the mouth, let frames or seconds pass so that the screen can catch up, and read
 * the result back from it.
 */
#include "home/screens/SatietyScreen.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/EventHandlers.h"
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/screens/satiety/FoodBox.h"
#include "home/screens/satiety/FoodItem.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "pet/events/FoodEatenEvent.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/view/KeyPointType.h"
#include "ui/kit/shelf/Shelf.h"
#include "ui/kit/shelf/ShelfCell.h"

namespace UI::Scenes::Quorbeline::Screens::Feeding {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Game::Home::Testing::ContextsTestBed;

class SatietyScreenTest : public ::testing::Test {
protected:
    SatietyScreenTest() {
        bed.remote->values["baseFoodImpact"] = R"([{"type": 1, "impact": 10}])";
        foods->AddFood(FoodType::Apple, 2);
        foods->AddFood(FoodType::Cake, 1);
        // The fake goes in as an instance, so a test that adds food changes the same service the
        // home resolves.
        bed.LoadHome([this](engine::Container& c) {
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
        });
        bed.Frames(3);
        // The meals are recorded from the home's signal bus, not from the screen's own
        // OnFoodEaten.
        subscription = bed.home->Resolve<engine::SignalBus>()->Subscribe<Game::InGameEvents::FoodEatenEvent>(
            [this](const Game::InGameEvents::FoodEatenEvent& e) { events.push_back(e.type); });
        // A constructor can't hold ASSERT checks, so a failed setup is only noted here and each
        // test first asserts that the screen was found.
        EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplySatietyContext>(), "");
        bed.Frames(30);
        screen = bed.Need<SatietyScreen>();
    }
    // Lists the foods in strip order. The box's cell holds no food item and drops out, so Apple,
    // Cake here stand for cells 1 and 2.
    std::vector<FoodType> CellTypes() const {
        std::vector<FoodType> types;
        auto* shelf = screen->Shelf();
        for (int i = 0; i < shelf->CellsCount(); ++i)
            if (auto* item = shelf->Item(i)->GetGameObject()->GetComponentInChildren<SatietyScreen::FoodItem>(true))
                types.push_back(item->Type());
        return types;
    }
    // Projects the mouth's world position through the gameplay camera into the screen coordinates
    // that a pointer event carries, 20 to the side of the exact point.
    engine::PointerEventData AtMouth() const {
        auto* camera = bed.home->Resolve<engine::Camera>("GameplayCamera").get();
        const auto* mouth = bed.petView->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth);
        const auto onScreen = camera->WorldToScreenPoint(mouth->Container()->GetPosition());
        engine::PointerEventData data;
        data.position = {onScreen.x + 20, onScreen.y};
        return data;
    }
    // Pages the strip to the food first, as a player would: items off the page sleep.
    void Drop(FoodType type) {
        auto* item = screen->ItemOf(type);
        // A failure here leaves only this helper; the calling test goes on to its next line.
        ASSERT_NE(item, nullptr);
        if (!CellOf(type)->IsVisible()) {
            // The move is started without waiting for it, so the second that follows gives it time
            // to end before the drag.
            screen->Shelf()->MoveToCell(CellOf(type)).Forget();
            bed.app.Seconds(1);
        }
        auto data = AtMouth();
        item->OnBeginDrag(data);
        bed.Frames(2);
        // Taken again, because the mouth may have moved during the two frames of dragging.
        data = AtMouth();
        item->OnEndDrag(data);
    }
    // Leaves time for the whole meal. A test that needs to look at the pet in mid-meal calls Drop
    // instead.
    void Feed(FoodType type) {
        Drop(type);
        bed.app.Seconds(3);
    }
    UI::Components::ShelfCell* CellOf(FoodType type) const { return screen->CellOf(type); }
    // The cast gives null for a state of another type, so this is true only while the eating state
    // is the current one.
    bool PetEats() const {
        auto pet = bed.home->Resolve<Game::Quorbeline::QuorbelineInstance>();
        return std::dynamic_pointer_cast<Game::Quorbeline::StateMachine::States::EatingState>(
                   pet->StateMachine()->CurrentState()) != nullptr;
    }

    // Declared first, so it is built before the members below and destroyed after them, the
    // subscription to its home's bus among them.
    ContextsTestBed bed{{.withPet = true}};
    std::shared_ptr<Game::Home::Testing::FakeFoodService> foods =
        std::make_shared<Game::Home::Testing::FakeFoodService>();
    engine::SignalSubscription subscription;
    std::vector<FoodType> events;
    SatietyScreen* screen = nullptr;
};

TEST_F(SatietyScreenTest, TheStripFollowsTheRecordsBehindTheFoodBox) {
    ASSERT_NE(screen, nullptr);
    ASSERT_NE(screen->FoodBox(), nullptr);
    auto* shelf = screen->Shelf();
    EXPECT_EQ(shelf->Item(0)->GetGameObject()->GetComponentInChildren<Satiety::FoodItems::FoodBox>(true),
              screen->FoodBox());
    EXPECT_EQ(CellTypes(), (std::vector<FoodType>{FoodType::Apple, FoodType::Cake}));
    foods->AddFood(FoodType::Burger, 1);
    bed.Frames(3);
    EXPECT_EQ(CellTypes(), (std::vector<FoodType>{FoodType::Apple, FoodType::Cake, FoodType::Burger}));
    // Burger is the third record, index 2, and the box shifts it by one to cell 3.
    EXPECT_EQ(shelf->GetCellIndex(CellOf(FoodType::Burger)), 3) << "an arrival goes behind the box too";
    // Apple already has a cell, so the strip stays at the box and three foods.
    foods->AddFood(FoodType::Apple, 3);
    bed.Frames(3);
    EXPECT_EQ(shelf->CellsCount(), 4) << "a count change adds no cell";
}

TEST_F(SatietyScreenTest, AnArrivalAfterAnEatenOutTypeKeepsTheRecordOrder) {
    ASSERT_NE(screen, nullptr);
    // The stock holds a single Cake, so this meal uses the type up and its cell goes.
    Feed(FoodType::Cake);
    bed.Frames(40);
    foods->AddFood(FoodType::Banana, 1);
    foods->AddFood(FoodType::Cake, 2);
    bed.Frames(3);
    // The returning Cake counts as a new arrival: it lines up behind Banana and doesn't take back
    // its old place after Apple.
    EXPECT_EQ(CellTypes(), (std::vector<FoodType>{FoodType::Apple, FoodType::Banana, FoodType::Cake}));
}

TEST_F(SatietyScreenTest, TheEyesStayOnALoneVisibleFoodAndTakeTurnsBetweenTwo) {
    ASSERT_NE(screen, nullptr);
    // The first page holds the box and the apple: the box draws no look.
    for (int i = 0; i < 3; ++i) {
        // The steps are as long as one look of kLookMs, so the checks at 0, 2 and 4 s would catch
        // eyes that turn away from a lone food.
        EXPECT_EQ(screen->LookedAtCell(), CellOf(FoodType::Apple)) << "after " << 2 * i << " s";
        bed.app.Seconds(2);
    }
    auto* shelf = screen->Shelf();
    // With two cells to a page, starting at cell 1 shows Apple and Cake and leaves the box out.
    shelf->MoveToCell(1).Forget();
    bed.app.Seconds(1);
    ASSERT_TRUE(CellOf(FoodType::Apple)->IsVisible() && CellOf(FoodType::Cake)->IsVisible());
    // Slightly more than one look of 2 s, so that the samples below fall inside a look and not on
    // the moment of a turn.
    bed.app.Seconds(2.1);
    std::vector<UI::Components::ShelfCell*> looks;
    for (int i = 0; i < 4; ++i) {
        looks.push_back(screen->LookedAtCell());
        bed.app.Seconds(2);
    }
    for (std::size_t i = 0; i < looks.size(); ++i) {
        // Either food may come first; only the alternation is fixed, such as Apple, Cake, Apple,
        // Cake.
        EXPECT_TRUE(looks[i] == CellOf(FoodType::Apple) || looks[i] == CellOf(FoodType::Cake)) << i;
        if (i > 0) {
            EXPECT_NE(looks[i], looks[i - 1]) << "a turn at " << i;
        }
    }
}

TEST_F(SatietyScreenTest, TheEyesLeaveTheStripWhileThePetEats) {
    ASSERT_NE(screen, nullptr);
    Drop(FoodType::Apple);
    // Stops at the first eating frame, and after 120 frames at the latest, so a pet that never
    // eats fails the assertion instead of hanging the test.
    for (int i = 0; i < 120 && !PetEats(); ++i) bed.Frames(1);
    ASSERT_TRUE(PetEats());
    // The gaze is given two frames to follow the change of state, here and after the meal.
    bed.Frames(2);
    EXPECT_EQ(screen->LookedAtCell(), nullptr);
    bed.app.Seconds(3);
    ASSERT_FALSE(PetEats());
    bed.Frames(2);
    // One of the two apples is left, so its cell is still there to look at.
    EXPECT_EQ(screen->LookedAtCell(), CellOf(FoodType::Apple)) << "back on the strip after the meal";
}

TEST_F(SatietyScreenTest, EatingTheLastPieceRemovesItsCellAndReportsOnce) {
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(bed.system->IsContextActivated());
    Feed(FoodType::Cake);
    EXPECT_EQ(events, (std::vector<FoodType>{FoodType::Cake}));
    EXPECT_TRUE(bed.system->IsContextActivated()) << "a meal is the satiety activity";
    // The cell is not gone the moment the meal ends, so the strip is read only after some more
    // frames.
    bed.Frames(40);
    EXPECT_EQ(CellTypes(), (std::vector<FoodType>{FoodType::Apple}));
    EXPECT_EQ(screen->ItemOf(FoodType::Cake), nullptr);
    Feed(FoodType::Apple);
    // The list is never cleared, so the exact match also shows that neither meal was reported
    // twice.
    EXPECT_EQ(events, (std::vector<FoodType>{FoodType::Cake, FoodType::Apple}));
    EXPECT_EQ(CellTypes(), (std::vector<FoodType>{FoodType::Apple})) << "one apple is left";
}

TEST_F(SatietyScreenTest, ThePetSitsHigherWhileTheScreenShows) {
    ASSERT_NE(screen, nullptr);
    const auto rest = bed.petView->InitialPosition();
    EXPECT_NEAR(bed.petView->GetTransform()->GetPosition().y - rest.y, SatietyScreen::kPetLift, 1e-3);
    // Another context takes the screen's place, and the pet must come back down to its initial
    // height.
    EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyMoodContext>(), "");
    bed.Frames(30);
    EXPECT_NEAR(bed.petView->GetTransform()->GetPosition().y, rest.y, 1e-3);
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens::Feeding

namespace UI::Scenes::Quorbeline::Screens::Feeding {
namespace {

// Builds its own bed, since the fixture would stock two foods before the screen opens.
TEST(SatietyScreenEmptyTest, AnEmptyInventoryLeavesTheBoxAloneAndTheEyesResting) {
    Game::Home::Testing::ContextsTestBed bed{{.withPet = true}};
    auto foods = std::make_shared<Game::Home::Testing::FakeFoodService>();
    bed.LoadHome([foods](engine::Container& c) {
        c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
        c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
    });
    bed.Frames(3);
    EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplySatietyContext>(), "");
    // Longer than one look of 2 s, so the null below isn't just a first look that hasn't come yet.
    bed.app.Seconds(3);
    auto* screen = bed.Need<SatietyScreen>();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->Shelf()->CellsCount(), 1);
    EXPECT_EQ(screen->LookedAtCell(), nullptr);
    foods->AddFood(Configs::RemoteConfig::Data::Foods::FoodType::Burger, 1);
    bed.app.Seconds(1);
    // The box in cell 0 and Burger, record 0, in cell 1.
    EXPECT_EQ(screen->Shelf()->CellsCount(), 2);
    EXPECT_NE(screen->LookedAtCell(), nullptr) << "the first food draws the eyes";
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens::Feeding
