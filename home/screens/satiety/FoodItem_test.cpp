/*
 * Drags a real FoodItem through its pointer handlers in a home scene with a pet and a fake food
 * inventory, and checks what the pet, the inventory and the item's pictures do. The fixture turns
 * a distance in pixels from the mouth into pointer data, so the tests speak of distances and not
 * of screen positions. A test stocks the inventory, makes the item, then calls Begin, Move and
 * Drop, letting frames or simulated seconds pass so that tasks and tweens can run. Satiety and the
 * removal count carry over within a test, so tests that feed more than once compare differences.
 */
#include "home/screens/satiety/FoodItem.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/signals/SignalBus.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "home/testing/ContextsTestBed.h"
#include "home/testing/FakeFoodService.h"
#include "pet/food/FoodSpritesProvider.h"
#include "pet/food/IFoodService.h"
#include "pet/instance/PropertyLevelRequireSignal.h"
#include "pet/instance/QuorbelineInstance.h"
#include "pet/statemachine/states/EatingState.h"
#include "pet/view/KeyPointType.h"
#include "pet/view/blends/BlendType.h"
#include "ui/kit/values/Counter.h"

namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems {
namespace {

using Configs::RemoteConfig::Data::Foods::FoodType;
using Game::Home::Testing::ContextsTestBed;
using ::Services::Tutorial::TutorialStep;

class FoodItemTest : public ::testing::Test {
protected:
    FoodItemTest() {
        // The meal tests expect satiety to rise by 0.1 for this impact of 10, so the two have to
        // change together.
        bed.remote->values["baseFoodImpact"] = R"([{"type": 1, "impact": 10}])";
        bed.LoadHome([this](engine::Container& c) {
            c.Bind<Game::Services::Food::IFoodService>().FromInstance(foods);
            c.Bind<Game::Services::Food::FoodSpritesProvider>().AsSingle();
        });
        bed.Frames(3);
        // One root serves as both canvas and drag container: a picture parented straight to it is
        // being dragged, while one at home has the FoodItem object as its parent.
        auto* root = engine::RectTransform::Create("Screen", nullptr);
        canvas = root->GetGameObject()->AddComponent<engine::Canvas>();
        dragContainer = root->GetTransform();
        cell = engine::RectTransform::Create("Cell", root->GetTransform());
        cell->SetSizeDelta({240, 240});
        camera = bed.home->Resolve<engine::Camera>("GameplayCamera").get();
        bus = bed.home->Resolve<engine::SignalBus>();
        subscription = bus->Subscribe<Game::Quorbeline::Signals::Generic::PropertyLevelRequireSignal>(
            [this](const auto&) { ++levelRequests; });
    }

    // The food has to be in stock before this call. The item sets itself up in a task, so three
    // frames pass before a caller may drag it. The scene owns the item, and the pointer is good
    // until its game object is destroyed.
    FoodItem* Make(FoodType type) {
        auto* item = FoodItem::CreateFromTemplate(FoodItem::Template(), cell->GetTransform(), *bed.home, canvas,
                                                  dragContainer, type);
        item->OnFoodEaten().AddListener(Utils::Events::Listener<FoodType>([this](FoodType t) { eaten.push_back(t); }));
        bed.Frames(3);
        return item;
    }
    float Satiety() const {
        return bed.properties->PropertiesSet().Get<Game::Properties::SatietyProperty>()->Level().Value();
    }
    float OpenMouth() const {
        return bed.petView->BlendsController()->GetBlendWeight(Game::Quorbeline::View::Blends::BlendType::OpenMouth);
    }
    // The cast gives null for every other state, so this is true only while the machine's current
    // state is the eating one.
    bool Eating() const {
        const auto& machine = bed.home->Resolve<Game::Quorbeline::QuorbelineInstance>()->StateMachine();
        return std::dynamic_pointer_cast<Game::Quorbeline::StateMachine::States::EatingState>(
                   machine->CurrentState()) != nullptr;
    }
    static std::string Badge(FoodItem* item) {
        return item->_counter->GetGameObject()->GetComponentInChildren<engine::Text>()->GetText();
    }
    // The pointer at `distance` pixels right of the mouth where it is now: the breathing body moves it.
    engine::PointerEventData At(float distance, engine::Vector2 delta = {}) const {
        const auto* mouth = bed.petView->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth);
        const auto onScreen = camera->WorldToScreenPoint(mouth->Container()->GetPosition());
        engine::PointerEventData data;
        // The offset is purely horizontal, so it equals the distance to the mouth: with the mouth
        // at (500, 800), a distance of 150 puts the pointer at (650, 800).
        data.position = engine::Vector2{onScreen.x, onScreen.y} + engine::Vector2{distance, 0};
        data.delta = delta;
        return data;
    }
    // The drag starts 600 pixels away, well outside the 300 at which the mouth begins to open.
    // Starting is a task, so two frames pass before IsDragging is worth reading.
    void Begin(FoodItem* item) {
        auto data = At(600);
        item->OnBeginDrag(data);
        bed.Frames(2);
    }
    // The distance places the pointer and the delta shifts the picture. They are independent, so a
    // test can vary one without the other.
    void Move(FoodItem* item, float distance, engine::Vector2 delta = {10, 0}) {
        auto data = At(distance, delta);
        item->OnDrag(data);
    }
    // No frame runs here, which lets a test act while the piece is still on its way to the mouth.
    void Drop(FoodItem* item, float distance) {
        auto data = At(distance);
        item->OnEndDrag(data);
    }

    // Declared first and so destroyed last, after the subscription and the bus that came out of
    // its container.
    ContextsTestBed bed{{.withPet = true}};
    std::shared_ptr<Game::Home::Testing::FakeFoodService> foods =
        std::make_shared<Game::Home::Testing::FakeFoodService>();
    engine::Canvas* canvas = nullptr;
    engine::Transform* dragContainer = nullptr;
    engine::RectTransform* cell = nullptr;
    engine::Camera* camera = nullptr;
    std::shared_ptr<engine::SignalBus> bus;
    engine::SignalSubscription subscription;
    int levelRequests = 0;
    std::vector<FoodType> eaten;
};

TEST_F(FoodItemTest, TheMouthOpensAsTheFoodNears) {
    foods->AddFood(FoodType::Apple, 2);
    FoodItem* item = Make(FoodType::Apple);
    Begin(item);
    ASSERT_TRUE(item->IsDragging());
    struct Row {
        float distance;
        float open;
    };
    // The expected weight is 1 - distance / 300, never below zero: 150 px gives 0.5, 299 px gives
    // 1/300, and 300 px or more gives 0. No frame passes between the move and the reading, so the
    // weight has to follow the pointer at once.
    for (const Row row : {Row{0, 1}, Row{150, 0.5f}, Row{299, 1.0f / 300}, Row{300, 0}, Row{450, 0}}) {
        Move(item, row.distance);
        EXPECT_NEAR(OpenMouth(), row.open, 1e-4) << row.distance << " px";
    }
}

TEST_F(FoodItemTest, APointerMoveIsScaledByTheCanvas) {
    foods->AddFood(FoodType::Apple, 2);
    canvas->SetScaleFactor(2);
    FoodItem* item = Make(FoodType::Apple);
    Begin(item);
    // Read after Begin, so that the change of parent at the start of the drag stays out of the
    // difference. With a scale factor of 2 the pointer's (40, -20) becomes (20, -10) on the
    // canvas.
    const auto before = item->Draggable()->GetAnchoredPosition();
    Move(item, 500, {40, -20});
    const auto after = item->Draggable()->GetAnchoredPosition();
    EXPECT_NEAR(after.x - before.x, 20, 1e-3);
    EXPECT_NEAR(after.y - before.y, -10, 1e-3);
    EXPECT_EQ(item->Draggable()->GetTransform()->GetParent(), dragContainer);
}

TEST_F(FoodItemTest, ADropBelowTwoHundredPixelsFeedsAndElsewhereFliesBack) {
    struct Row {
        const char* name;
        int pieces;
        float distance;
        bool fed;
    };
    // 199 and 200 pin down the feeding limit, which is exclusive. The single-piece rows cover the
    // cell that is left empty during the drag.
    const std::vector<Row> rows{
        {"at 199 px with two pieces", 2, 199, true},
        {"at 200 px with two pieces", 2, 200, false},
        {"the last piece at 199 px", 1, 199, true},
        {"the last piece far away", 1, 700, false},
    };
    for (const auto& row : rows) {
        foods->AddFood(FoodType::Cake, row.pieces);
        eaten.clear();
        // The fake keeps counting over all rows, so each row compares with the value it started
        // from.
        const int removals = foods->removals;
        const float satiety = Satiety();
        FoodItem* item = Make(FoodType::Cake);
        Begin(item);
        // During the drag the badge counts only what stays behind: two pieces show 1, the last
        // piece shows 0. The picture left in the cell is enabled only if another piece remains.
        EXPECT_EQ(Badge(item), std::to_string(row.pieces - 1)) << row.name;
        EXPECT_EQ(item->_foodImage->IsEnabled(), row.pieces > 1) << row.name;
        // Time for the shadow to finish its fade, to nothing when the last piece has been lifted.
        bed.app.Seconds(0.6);
        EXPECT_NEAR(item->_shadowImage->GetColor().a, row.pieces > 1 ? 1.0f : 0.0f, 1e-3) << row.name;
        Move(item, row.distance);
        Drop(item, row.distance);
        // Half a second is enough for an accepted piece to reach the mouth and for eating to
        // begin. The removal is checked only after the further 2.5 seconds, when the meal is over.
        bed.app.Seconds(0.5);
        EXPECT_EQ(Eating(), row.fed) << row.name;
        bed.app.Seconds(2.5);
        EXPECT_EQ(foods->removals - removals, row.fed ? 1 : 0) << row.name;
        EXPECT_EQ(eaten.size(), row.fed ? 1u : 0u) << row.name;
        EXPECT_NEAR(Satiety() - satiety, row.fed ? 0.1f : 0.0f, 1e-4) << row.name;
        EXPECT_FLOAT_EQ(OpenMouth(), 0) << row.name;
        EXPECT_EQ(item->Draggable()->GetTransform()->GetParent()->GetGameObject()->GetName(), "FoodItem") << row.name;
        const int left = row.pieces - (row.fed ? 1 : 0);
        // Once the last piece is eaten there is nothing to show in the cell, so badge, size and
        // shadow are checked only while a piece remains.
        if (left > 0) {
            EXPECT_EQ(Badge(item), std::to_string(left)) << row.name;
            EXPECT_FLOAT_EQ(item->Draggable()->GetTransform()->GetLocalScale().x, 1) << row.name;
            EXPECT_NEAR(item->_shadowImage->GetColor().a, 1, 1e-3) << row.name;
        }
        // All rows share one inventory. The item goes first, then the leftover cakes are removed
        // until no record is found, so the next row starts with just its own pieces.
        engine::GameObject::DestroyImmediate(item->GetGameObject());
        while (auto record = foods->GetFoodRecordByType(FoodType::Cake)) foods->RemoveFood(record->type);
        bed.Frames(1);
    }
}

TEST_F(FoodItemTest, ADragWhileThePetEatsIsIgnored) {
    // Three pieces, so that a refused drag cannot be put down to an empty stock.
    foods->AddFood(FoodType::Apple, 3);
    FoodItem* item = Make(FoodType::Apple);
    Begin(item);
    Drop(item, 10);
    // The first retry falls before the pet has begun to eat, the second during the meal: two
    // separate moments in which a drag must be refused.
    Begin(item);
    EXPECT_FALSE(item->IsDragging()) << "the piece is on its way into the mouth";
    bed.app.Seconds(0.6);
    ASSERT_TRUE(Eating());
    Begin(item);
    EXPECT_FALSE(item->IsDragging());
    bed.app.Seconds(2.5);
    EXPECT_EQ(foods->removals, 1);
    Begin(item);
    EXPECT_TRUE(item->IsDragging()) << "free again after the meal";
}

TEST_F(FoodItemTest, RestrictionsAreTestedInOrderUntilTheFirstFailure) {
    bed.tutorial->completed.insert(TutorialStep::Feeding);
    // Step and restrictions are set before Make, because the item takes them in when it is made.
    // Both needs fail at level 90, so a single request shows that the check stopped at the first.
    bed.remote->values["feedingRestrictions"] = R"([{"type": 3, "level": 90}, {"type": 0, "level": 90}])";
    foods->AddFood(FoodType::Apple, 2);
    FoodItem* item = Make(FoodType::Apple);
    ASSERT_TRUE(item->Restrictions().has_value());
    Begin(item);
    EXPECT_FALSE(item->IsDragging()) << "refused";
    EXPECT_EQ(levelRequests, 1) << "only the first failing need is asked for";
    EXPECT_EQ(Badge(item), "2");
    // The pointer events after a refused start must have no effect, even with the drop right on
    // the mouth.
    Move(item, 0);
    Drop(item, 0);
    bed.app.Seconds(3);
    EXPECT_EQ(foods->removals, 0);
    EXPECT_FALSE(Eating());
}

TEST_F(FoodItemTest, ItemsMadeBeforeTheFeedingStepNeverTest) {
    bed.remote->values["feedingRestrictions"] = R"([{"type": 3, "level": 90}])";
    foods->AddFood(FoodType::Apple, 2);
    FoodItem* item = Make(FoodType::Apple);
    // Completing the step now is too late for this item: it was made without restrictions and
    // keeps none.
    bed.tutorial->completed.insert(TutorialStep::Feeding);
    Begin(item);
    EXPECT_TRUE(item->IsDragging());
    EXPECT_EQ(levelRequests, 0);
    bed.tutorial->completed.clear();
    bed.remote->values["feedingRestrictions"] = "[{not json";
    bed.tutorial->completed.insert(TutorialStep::Feeding);
    // Text that cannot be parsed leaves the restrictions unset, and the item is still made.
    FoodItem* unreadable = Make(FoodType::Apple);
    EXPECT_FALSE(unreadable->Restrictions().has_value());
}

// Leaving the strip while the pet eats neither loses the meal nor keeps the piece.
TEST_F(FoodItemTest, AMealOutlivesItsItem) {
    foods->AddFood(FoodType::Apple, 2);
    const float satiety = Satiety();
    FoodItem* item = Make(FoodType::Apple);
    Begin(item);
    Drop(item, 50);
    bed.app.Seconds(0.6);
    ASSERT_TRUE(Eating());
    // The item must not be touched from here on, so the outcome is read from the inventory and the
    // satiety level. The removal still happens because the feed holds its own references to the
    // services.
    engine::GameObject::Destroy(item->GetGameObject());
    bed.app.Seconds(3);
    EXPECT_EQ(foods->removals, 1);
    EXPECT_EQ(foods->GetFoodRecordByType(FoodType::Apple)->count, 1);
    EXPECT_NEAR(Satiety() - satiety, 0.1f, 1e-4);
}

TEST_F(FoodItemTest, AFailedFeedPutsThePieceBackWhole) {
    bed.tutorial->completed.insert(TutorialStep::Feeding);
    // An unreadable impact makes the feed fail, so nothing is removed or reported, and the badge
    // returns to 2 with the picture back home at full size.
    bed.remote->values["baseFoodImpact"] = "[{broken";
    foods->AddFood(FoodType::Apple, 2);
    FoodItem* item = Make(FoodType::Apple);
    Begin(item);
    Drop(item, 50);
    bed.app.Seconds(3);
    EXPECT_EQ(foods->removals, 0);
    EXPECT_TRUE(eaten.empty());
    EXPECT_EQ(Badge(item), "2");
    EXPECT_FLOAT_EQ(item->Draggable()->GetTransform()->GetLocalScale().x, 1);
    EXPECT_EQ(item->Draggable()->GetTransform()->GetParent()->GetGameObject()->GetName(), "FoodItem");
    EXPECT_FLOAT_EQ(OpenMouth(), 0);
}

// The strip's own crumbs: they fall under the chewing mouth and their instance goes once they have.
TEST_F(FoodItemTest, TheItemsCrumbsFallUnderTheMouthWhileThePetChews) {
    foods->AddFood(FoodType::Apple, 2);
    FoodItem* item = Make(FoodType::Apple);
    auto* mouth = bed.petView->GetKeyPoint(Game::Quorbeline::View::KeyPointType::Mouth)->Container();
    // Searched anew in every frame, since the instance appears with the meal and is destroyed
    // after it; a kept pointer would dangle.
    auto crumbs = [mouth]() -> engine::ParticleSystem* {
        for (auto* s : mouth->GetGameObject()->GetComponentsInChildren<engine::ParticleSystem>())
            if (s->GetGameObject()->GetName() == "Crumbs") return s;
        return nullptr;
    };
    Begin(item);
    Drop(item, 50);
    int most = 0;
    bool fellBelow = false;
    for (int frame = 0; frame < 60 * 4; ++frame) {
        bed.Frames(1);
        if (auto* system = crumbs()) {
            // Particles come and go, so the highest count seen is what gets tested.
            most = std::max(most, system->ParticleCount());
            const float mouthY = mouth->GetPosition().y;
            for (const auto& p : system->Particles()) fellBelow = fellBelow || p.position.y < mouthY - 1;
        }
    }
    EXPECT_GT(most, 5);
    EXPECT_TRUE(fellBelow);
    EXPECT_EQ(crumbs(), nullptr) << "the spent instance is gone";
}

}  // namespace
}  // namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems
