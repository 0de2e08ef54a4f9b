/*
 * Builds the row shown after a chest bursts, and drives the look of its tiles. CreateItems makes
 * one tile for the whole set, then one for each non-null item in the order given, and slides them
 * in together. A tile takes its config from its own container, sets its locked or unlocked look in
 * Start and loads its picture there; Unlock later changes that look without touching ownership.
 * The tiles share the slider's sprite provider, whose loaded pictures are released when the slider
 * is destroyed.
 */
#include "customization/presenter/collectables/CustomizationCollectableSlider.h"

#include <exception>
#include <utility>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "customization/screens/CustomizationTileFactory.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables {

using Game::Services::Customization::CustomizationExtensions;
using Game::Services::Customization::CustomizationType;

namespace {
// What a tile's container binds for it.
struct RewardTileBindings {
    CustomizationCollectableSliderItem::Item config;
    CustomizationType type = CustomizationType::Hat;
    bool selectImmediately = false;
};

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}
}  // namespace

// --- tile

CustomizationCollectableSliderItem* CustomizationCollectableSliderItem::CreateFromTemplate(
    const engine::Prefab& itemTemplate, engine::Transform* parent, engine::Container& container, Item config,
    CustomizationType type, std::shared_ptr<SpritesProvider> spritesProvider, bool selectImmediately) {
    std::shared_ptr<engine::Container> own;
    auto* tile = Customization::InstantiateTile<CustomizationCollectableSliderItem>(
        itemTemplate, parent, container, RewardTileBindings{std::move(config), type, selectImmediately},
        std::move(spritesProvider), own, "CustomizationCollectableSliderItem");
    // The tile keeps its container for as long as it lives and disposes it in OnDestroy. If no
    // tile was made, the container is dropped on return.
    if (tile) tile->_ownContainer = std::move(own);
    return tile;
}

void CustomizationCollectableSliderItem::Inject(engine::Injector& in) {
    RewardTileBindings bindings;
    // Without the bindings the tile keeps an empty config, and Start then leaves it without a
    // picture.
    if (in.TryResolve(bindings)) {
        _config = std::move(bindings.config);
        _type = bindings.type;
        _selectImmediately = bindings.selectImmediately;
    }
    in.TryResolve(_spritesProvider);
    in.TryResolve(_customizationService);
}

void CustomizationCollectableSliderItem::Start() {
    engine::Image* picture = _itemImage.Get();
    engine::Image* colour = _itemImageColor.Get();
    // Body items are drawn on the colour image and others on the plain one: a hat turns _itemImage
    // on and _itemImageColor off, a body does the opposite. LoadPicture makes the same choice and
    // has to stay in step.
    const bool body = _type == CustomizationType::Body;
    if (picture) picture->GetGameObject()->SetActive(!body && _config);
    if (colour) colour->GetGameObject()->SetActive(body);
    if (!_config) return;
    // Without the service an item counts as not owned and is shown locked.
    const bool owned = _customizationService && _customizationService->IsItemOwned(*_config);
    SetShown(_unlockedIcon, owned);
    SetShown(_lockedIcon, !owned);
    SetShown(_overlay, !owned);
    engine::Routines::Start(*this, [self = engine::Ref<CustomizationCollectableSliderItem>(this)] {
        return LoadPicture(self);
    }).Forget();
}

engine::Task<> CustomizationCollectableSliderItem::LoadPicture(engine::Ref<CustomizationCollectableSliderItem> self) {
    CustomizationCollectableSliderItem* tile = self.Get();
    // The config is used without a check because Start returns before launching this when there is
    // none.
    if (!tile || !tile->_spritesProvider || !tile->_config->PreviewSpriteReference()) co_return;
    // The local share keeps the provider alive during the load, even if the tile is destroyed
    // meanwhile.
    std::shared_ptr<SpritesProvider> provider = tile->_spritesProvider;
    SpritesProvider::ContainerPtr loaded;
    try {
        loaded = co_await provider->GetContainer(tile->_config->PreviewSpriteReference());
    } catch (const engine::OperationCanceledException&) {
        throw;
    } catch (const std::exception& e) {
        engine::Log::Error("The picture of the reward row's item could not be loaded: {}", e.what());
        co_return;
    }
    // The tile may have been destroyed during the wait, so the pointer from before it must not be
    // reused.
    tile = self.Get();
    if (!tile || !loaded) co_return;
    tile->_spriteContainer = loaded;
    engine::Image* target = tile->_type == CustomizationType::Body ? tile->_itemImageColor.Get() : tile->_itemImage.Get();
    if (target) target->SetSprite(loaded->Asset());
    // Both images get the colour, although only the one chosen by type is switched on.
    for (engine::Image* image : {tile->_itemImage.Get(), tile->_itemImageColor.Get()})
        if (image) image->SetColor(Kit::Style::Palette::EmojiShown);
}

void CustomizationCollectableSliderItem::OnDestroy() {
    // This drops just the tile's own share; the slider releases the provider's containers for the
    // whole row.
    _spriteContainer.reset();
    if (_ownContainer) _ownContainer->Dispose();
    _ownContainer.reset();
}

// Presses the tile, swaps its look at the turning point and lets it settle at scale 1. Started on
// the won tile after it has grown to 1.1, it also brings that tile back to normal size.
engine::Task<> CustomizationCollectableSliderItem::Unlock() {
    engine::Ref<CustomizationCollectableSliderItem> self(this);
    co_await engine::Tweens::Scale(GetTransform(), kPressScale, kPressSeconds)
        .SetEase(engine::Ease::OutQuart)
        .AwaitCompletion();
    // After the wait members are reached through the Ref, since this may point to a destroyed
    // tile.
    CustomizationCollectableSliderItem* tile = self.Get();
    if (!tile) co_return;
    // Not awaited, so the colour changes while the tile is being released.
    if (engine::Image* panel = tile->_itemPanelImage.Get())
        engine::Tweens::GraphicColor(panel, tile->_unlockedColor, kColourSeconds);
    SetShown(tile->_unlockedIcon, true);
    SetShown(tile->_lockedIcon, false);
    SetShown(tile->_overlay, false);
    co_await engine::Tweens::Scale(tile->GetTransform(), 1.0f, kReleaseSeconds)
        .SetEase(engine::Ease::InOutQuad)
        .AwaitCompletion();
}

// --- row

void CustomizationCollectableSlider::Inject(engine::Injector& in) {
    // Held weakly, so the slider does not keep the container alive; CreateItems locks it when
    // needed.
    _diContainer = in.GetContainer().weak_from_this();
    in.TryResolve(_customizationService);
    try {
        // A failure here is only logged. The provider stays null, and the tiles are then built
        // without pictures.
        _spritesContainer = in.GetContainer().Instantiate<SpritesProvider>();
    } catch (const std::exception& e) {
        engine::Log::Warning("CustomizationCollectableSlider: no pictures to load: {}", e.what());
    }
}

void CustomizationCollectableSlider::Awake() {
    if (engine::ScrollRect* scroll = _scrollRect.Get()) scroll->SetEnabled(false);
}

void CustomizationCollectableSlider::OnDestroy() {
    if (_spritesContainer) _spritesContainer->ReleaseContainers();
    _spritesContainer.reset();
}

engine::Task<> CustomizationCollectableSlider::CreateItems(std::shared_ptr<const ChestConfig> chestConfig,
                                                           std::vector<Item> configs) {
    // The lock keeps the container alive while tiles are made. If it is gone, or there is no
    // content to fill, the row stays empty and the card skips its trail.
    auto container = _diContainer.lock();
    engine::RectTransform* content = _scrollItemsContainer.Get();
    if (!container || !content) co_return;
    // Has to come before the loop, which moves the items out of configs.
    if (auto* set = Customization::CustomizationChestScreenSliderItem::CreateFromTemplate(
            chestItemTemplate, content->GetTransform(), *container, chestConfig, configs, _spritesContainer))
        _chestItem = engine::Ref<Customization::CustomizationChestScreenSliderItem>(set);
    for (Item& item : configs) {
        if (!item) continue;
        // The type is read first because the call below moves the item away and leaves the pointer
        // empty.
        const CustomizationType type = CustomizationExtensions::GetCustomizationTypeByType(item.get());
        if (auto* tile = CustomizationCollectableSliderItem::CreateFromTemplate(
                itemTemplate, content->GetTransform(), *container, std::move(item), type, _spritesContainer, false))
            _itemsList.emplace_back(tile);
    }
    co_await PlayAppearAnimation();
}

engine::Task<> CustomizationCollectableSlider::PlayAppearAnimation() {
    Customization::CustomizationChestScreenSliderItem* set = _chestItem.Get();
    // The set's tile is passed separately and is not part of the count: five items with one null
    // give a count of four.
    co_await Customization::SlideRowIn(_scrollItemsContainer, _scrollItemsContainerLayoutGroup, _scrollRect,
                                       engine::Ref<engine::Transform>(set ? set->GetTransform() : nullptr), tileWidth,
                                       static_cast<int>(_itemsList.size()), Customization::CustomizationChestScreenSlider::kSlideSeconds);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Presenter::Collectables
