#pragma once
// The satiety context's screen: a paged strip with one food item per food the player owns (after the gift
// box, when the screen has one), the pet's eyes wandering between the items on show, and the grill button
// that opens the fridge.
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "home/screens/satiety/FoodBox.h"
#include "home/screens/satiety/GrillButton.h"
#include "contracts/sdk/config/data/FoodType.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Button;
class Canvas;
class Container;
class SignalBus;
class Transform;
}  // namespace engine
namespace Game::Services::Food {
class IFoodService;
}
namespace Game::Quorbeline {
class QuorbelineInstance;
}
namespace Game::UserTarget {
class UserTargetManager;
}
namespace Game::UserTarget::Providers {
class UITargetProvider;
}
namespace UI::Components {
class Shelf;
class ShelfCell;
}  // namespace UI::Components
namespace UI::Scenes::Quorbeline::Screens::Satiety::FoodItems {
class FoodItem;
}
namespace UI::Scenes::Quorbeline::Screens::Satiety::GardenButton {
class GardenButton;
}

namespace UI::Scenes::Quorbeline::Screens::Feeding {

class SatietyScreen final : public UI::Kit::Screens::FadingStackScreen {
public:
    using FoodType = Configs::RemoteConfig::Data::Foods::FoodType;
    using FoodItem = Satiety::FoodItems::FoodItem;

    static constexpr Navigation::ScreenTypeName<SatietyScreen> TypeName{"UI.Scenes.Quorbeline.Screens.Feeding.SatietyScreen"};
    static constexpr int kPageSize = 2;
    static constexpr int kLookMs = 2000;
    // Half a unit up, so that the pet sits above the strip.
    static constexpr float kPetLift = 0.5f;

    // The gift box in the strip's first cell; an empty prefab leaves the strip to the foods.
    engine::Prefab _foodBoxTemplate = Satiety::FoodItems::FoodBox::Template();

    void Inject(engine::Injector& in);
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;

    Utils::Events::Event<FoodType>& OnFoodEaten() { return _onFoodEaten; }
    Utils::Events::Event<void>& OnGrillButtonPressed() { return _onGrillButtonPressed; }
    UI::Components::Shelf* Shelf() const;
    // The item in the cell of that type, and the cell; null when the type has no cell.
    FoodItem* ItemOf(FoodType type) const;
    UI::Components::ShelfCell* CellOf(FoodType type) const;
    Satiety::GrillButton::GrillButton* Grill() const;
    Satiety::FoodItems::FoodBox* FoodBox() const;
    Satiety::GardenButton::GardenButton* Garden() const;
    // The cell the pet's eyes rest on while nothing is dragged; null when they look at no cell.
    UI::Components::ShelfCell* LookedAtCell() const;

    void InitializeShelf();
    void SetupDataBinding();
    void RecalcShelf();
    void FoodEaten(FoodType type);
    void RemoveCell(FoodType type);

private:
    void Build();
    FoodItem* CreateFoodItem(UI::Components::ShelfCell* cell, FoodType type);
    // The cell index of the record at `recordIndex`: one further along behind a food box.
    int CellIndexOfRecord(int recordIndex) const { return recordIndex + (_foodBox ? 1 : 0); }
    void LookAt(UI::Components::ShelfCell* cell);
    engine::Task<> TrackFoodCell();
    bool PetIsEating() const;

    engine::Ref<UI::Components::Shelf> _shelf;
    engine::Ref<Satiety::GrillButton::GrillButton> _grillButton;
    engine::Ref<Satiety::FoodItems::FoodBox> _foodBox;
    engine::Ref<Satiety::GardenButton::GardenButton> _gardenButton;
    engine::Ref<UI::Components::ShelfCell> _lookedAt;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::Transform> _dragContainer;
    std::shared_ptr<engine::Container> _diContainer;
    std::shared_ptr<engine::Container> _itemsContainer;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Game::Services::Food::IFoodService> _foodService;
    std::shared_ptr<Game::Quorbeline::QuorbelineInstance> _quorbeline;
    std::shared_ptr<Game::UserTarget::UserTargetManager> _userTargetManager;
    std::shared_ptr<Game::UserTarget::Providers::UITargetProvider> _targetProvider;
    std::map<FoodType, engine::Ref<UI::Components::ShelfCell>> _foodTypeToShelfCell;
    bool _trackingActive = false;
    Utils::Events::InvokableEvent<FoodType> _onFoodEaten;
    Utils::Events::InvokableEvent<void> _onGrillButtonPressed;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Feeding
