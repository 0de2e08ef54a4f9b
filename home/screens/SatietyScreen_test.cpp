#include "home/screens/SatietyScreen.h"

#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/EventHandlers.h"
#include "home/commands/gameplay/contexts/ApplyMoodContext.h"
#include "home/commands/gameplay/contexts/ApplySatietyContext.h"
#include "home/screens/satiety/FoodItem.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "pet/events/FoodEatenEvent.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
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
        bed.LoadHome([this](engine::Container& c) {
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
        });
        bed.Frames(3);
        subscription = bed.home->Resolve<engine::SignalBus>()->Subscribe<Game::InGameEvents::FoodEatenEvent>(
            [this](const Game::InGameEvents::FoodEatenEvent& e) { events.push_back(e.type); });
        EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplySatietyContext>(), "");
        bed.Frames(30);
        screen = bed.Need<SatietyScreen>();
    }
    std::vector<FoodType> CellTypes() const {
        std::vector<FoodType> types;
        auto* shelf = screen->Shelf();
        for (int i = 0; i < shelf->CellsCount(); ++i)
            if (auto* item = shelf->Item(i)->GetGameObject()->GetComponentInChildren<SatietyScreen::FoodItem>(true))
                types.push_back(item->Type());
        return types;
    }
    engine::PointerEventData AtMouth() const {
        auto* camera = bed.home->Resolve<engine::Camera>("GameplayCamera").get();
        const auto* mouth = bed.petView->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth);
        const auto onScreen = camera->WorldToScreenPoint(mouth->Container()->GetPosition());
        engine::PointerEventData data;
        data.position = {onScreen.x + 20, onScreen.y};
        return data;
    }
    void Feed(FoodType type) {
        auto* item = screen->ItemOf(type);
        ASSERT_NE(item, nullptr);
        auto data = AtMouth();
        item->OnBeginDrag(data);
        bed.Frames(2);
        data = AtMouth();
        item->OnEndDrag(data);
        bed.app.Seconds(3);
    }

    ContextsTestBed bed{{.withPet = true}};
    std::shared_ptr<Game::Home::Testing::FakeFoodService> foods =
        std::make_shared<Game::Home::Testing::FakeFoodService>();
    engine::SignalSubscription subscription;
    std::vector<FoodType> events;
    SatietyScreen* screen = nullptr;
};

TEST_F(SatietyScreenTest, TheStripFollowsTheRecords) {
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(CellTypes(), (std::vector<FoodType>{FoodType::Apple, FoodType::Cake}));
    foods->AddFood(FoodType::Burger, 1);
    bed.Frames(3);
    EXPECT_EQ(CellTypes(), (std::vector<FoodType>{FoodType::Apple, FoodType::Cake, FoodType::Burger}));
    foods->AddFood(FoodType::Apple, 3);
    bed.Frames(3);
    EXPECT_EQ(screen->Shelf()->CellsCount(), 3) << "a count change adds no cell";
}

TEST_F(SatietyScreenTest, EatingTheLastPieceRemovesItsCellAndReportsOnce) {
    ASSERT_NE(screen, nullptr);
    EXPECT_FALSE(bed.system->IsContextActivated());
    Feed(FoodType::Cake);
    EXPECT_EQ(events, (std::vector<FoodType>{FoodType::Cake}));
    EXPECT_TRUE(bed.system->IsContextActivated()) << "a meal is the satiety activity";
    bed.Frames(40);
    EXPECT_EQ(CellTypes(), (std::vector<FoodType>{FoodType::Apple}));
    EXPECT_EQ(screen->ItemOf(FoodType::Cake), nullptr);
    Feed(FoodType::Apple);
    EXPECT_EQ(events, (std::vector<FoodType>{FoodType::Cake, FoodType::Apple}));
    EXPECT_EQ(CellTypes(), (std::vector<FoodType>{FoodType::Apple})) << "one apple is left";
}

TEST_F(SatietyScreenTest, ThePetSitsHigherWhileTheScreenShows) {
    ASSERT_NE(screen, nullptr);
    const auto rest = bed.petView->InitialPosition();
    EXPECT_NEAR(bed.petView->GetTransform()->GetPosition().y - rest.y, SatietyScreen::kPetLift, 1e-3);
    EXPECT_EQ(bed.Execute<Game::Commands::Gameplay::Contexts::ApplyMoodContext>(), "");
    bed.Frames(30);
    EXPECT_NEAR(bed.petView->GetTransform()->GetPosition().y, rest.y, 1e-3);
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens::Feeding
