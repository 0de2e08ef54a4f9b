#pragma once
// The row of a won chest on its reward card: the set's own tile, then a tile per piece in the card's order,
// each showing whether the player owns it. The row slides in from the left; the won piece's tile then plays
// the unlock, which only shows what the reward will grant once it is paid.
#include <memory>
#include <vector>

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "customization/screens/CustomizationChests.h"
#include "customization/screens/CustomizationSlider.h"
#include "engine/async/Task.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"

namespace engine {
class Container;
class GameObject;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

using SpritesProvider = Customization::CustomizationSpritesProvider;

class CustomizationCollectableSliderItem final : public engine::Component {
public:
    using Item = Game::Services::Customization::ICustomizationService::Item;
    static constexpr float kPressScale = 0.975f;
    static constexpr float kPressSeconds = 0.3f;
    static constexpr float kColourSeconds = 0.5f;
    static constexpr float kReleaseSeconds = 0.2f;

    // Made through a child container of `container` holding the tile's item, type, loader and flag.
    static CustomizationCollectableSliderItem* CreateFromTemplate(const engine::Prefab& itemTemplate,
                                                                  engine::Transform* parent,
                                                                  engine::Container& container, Item config,
                                                                  Game::Services::Customization::CustomizationType type,
                                                                  std::shared_ptr<SpritesProvider> spritesProvider,
                                                                  bool selectImmediately);

    // Editor parts: the picture of ordinary items and of body colours, the marks and the tile's plate.
    engine::Ref<engine::Image> _itemImage;
    engine::Ref<engine::Image> _itemImageColor;
    engine::Ref<engine::GameObject> _unlockedIcon;
    engine::Ref<engine::GameObject> _lockedIcon;
    engine::Ref<engine::GameObject> _overlay;
    engine::Ref<engine::Image> _itemPanelImage;
    engine::Color _unlockedColor;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    const Item& Config() const { return _config; }
    Game::Services::Customization::CustomizationType Type() const { return _type; }
    bool SelectImmediately() const { return _selectImmediately; }
    // A press, the plate's change to the unlocked colour with the unlocked mark, and the release.
    engine::Task<> Unlock();

private:
    static engine::Task<> LoadPicture(engine::Ref<CustomizationCollectableSliderItem> self);

    Item _config;
    Game::Services::Customization::CustomizationType _type = Game::Services::Customization::CustomizationType::Hat;
    bool _selectImmediately = false;
    std::shared_ptr<SpritesProvider> _spritesProvider;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    SpritesProvider::ContainerPtr _spriteContainer;
    std::shared_ptr<engine::Container> _ownContainer;
};

class CustomizationCollectableSlider final : public engine::Component {
public:
    using Item = CustomizationCollectableSliderItem::Item;
    using ChestConfig = Customization::ChestConfig;

    // Editor parts.
    engine::Prefab chestItemTemplate;
    engine::Prefab itemTemplate;
    float tileWidth = 0;
    engine::Ref<engine::RectTransform> _scrollItemsContainer;
    engine::Ref<engine::HorizontalLayoutGroup> _scrollItemsContainerLayoutGroup;
    engine::Ref<engine::ScrollRect> _scrollRect;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    // The set's tile and one per item, in order; completes once the row has slid in.
    engine::Task<> CreateItems(std::shared_ptr<const ChestConfig> chestConfig, std::vector<Item> configs);
    engine::Task<> PlayAppearAnimation();

    const std::vector<engine::Ref<CustomizationCollectableSliderItem>>& ItemsList() const { return _itemsList; }
    Customization::CustomizationChestScreenSliderItem* ChestItem() const { return _chestItem.Get(); }

private:
    std::weak_ptr<engine::Container> _diContainer;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<SpritesProvider> _spritesContainer;
    std::vector<engine::Ref<CustomizationCollectableSliderItem>> _itemsList;
    engine::Ref<Customization::CustomizationChestScreenSliderItem> _chestItem;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
