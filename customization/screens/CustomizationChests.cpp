/*
 * Runs the chest part of the customization UI: a button cycling through chest pictures opens the
 * list of chests, and a tile there opens the screen of one chest. Rows build their tiles from
 * prefabs, pass them their data through container bindings and share one sprites provider with
 * them, which the row releases when destroyed. The list and chest screens reset the pet preview
 * when they become active, and the chest screen does so again before it leaves. In the chest row,
 * refresh events from the tiles lead back to the row, which updates its tiles and banner.
 * Injection must precede Start, which reads the injected services.
 */
#include "customization/screens/CustomizationChests.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "customization/screens/CustomizationTileFactory.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector3.h"
#include "engine/di/ObjectInjection.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/RotateMode.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiTweens.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Game::Services::Customization::CustomizationExtensions;
using Game::Services::Customization::ICustomizationService;

namespace {

// A failure here costs only the pictures: the caller keeps a null provider, and LoadChestPicture
// returns at once when it gets one.
std::shared_ptr<CustomizationSpritesProvider> MakeSprites(engine::Injector& in, const char* owner) {
    try {
        return in.GetContainer().Instantiate<CustomizationSpritesProvider>();
    } catch (const std::exception& e) {
        engine::Log::Warning("{}: no pictures to load: {}", owner, e.what());
    }
    return nullptr;
}

// Loads the chest's picture into the images while they live.
engine::Task<> LoadChestPicture(std::shared_ptr<CustomizationSpritesProvider> provider,
                                std::shared_ptr<const ChestConfig> chest, std::vector<engine::Ref<engine::Image>> images) {
    if (!provider || !chest || !chest->PreviewSpriteReference()) co_return;
    auto loaded = co_await provider->GetContainer(chest->PreviewSpriteReference());
    if (!loaded) co_return;
    // The images are looked up again after the await, since a tile may have been destroyed while
    // its picture loaded. The color is set only together with the sprite, so an image whose
    // picture never arrives keeps its old color.
    for (const auto& ref : images)
        if (engine::Image* image = ref.Get()) {
            image->SetSprite(loaded->Asset());
            image->SetColor(UI::Kit::Style::Palette::EmojiShown);
        }
}

// The shines turn half a turn in 6 s, over and over.
void TurnShines(engine::Image* shines) {
    if (!shines) return;
    engine::Transform* t = shines->GetTransform();
    // The turn is relative to the angle set in the prefab: from a z of 30 it runs to 210, then
    // restarts at 30. The jump back goes unnoticed only if the picture looks the same after half a
    // turn.
    const engine::Vector3 start = t->GetLocalEulerAngles();
    engine::Tweens::LocalRotate(t, start + engine::Vector3(0, 0, 180), 6, engine::RotateMode::FastBeyond360)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart);
}

// A type of its own lets the tile's Inject ask the container for exactly this data;
// SetTileBindings does the same for the set tile.
struct ChestTileBindings {
    std::shared_ptr<const ChestConfig> chest;
};
struct SetTileBindings {
    std::shared_ptr<const ChestConfig> chest;
    std::vector<ChestPiece> configs;
};

}  // namespace

// --- handle

void CustomizationChestHandle::Inject(engine::Injector& in) {
    in.TryResolve(_customizationService);
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    _spritesProvider = MakeSprites(in, "CustomizationChestHandle");
}

void CustomizationChestHandle::Start() {
    // With no service or no chests the button hides itself before any listener, tween or routine
    // is started.
    if (!_customizationService || _customizationService->ChestsSetConfig().empty()) {
        GetGameObject()->SetActive(false);
        return;
    }
    if (engine::Button* b = buttonComponent.Get()) _click = b->OnClick().Add([this] { Open(); });
    TurnShines(shines.Get());
    if (engine::Image* chest = chestImage.Get()) {
        // The icon swings from -8 to 8 degrees in 2 s and back in another 2, while the separate
        // scale tween makes it pop up from nothing.
        engine::Transform* t = chest->GetTransform();
        t->SetLocalEulerAngles(engine::Vector3(0, 0, -8));
        engine::Tweens::LocalRotate(t, engine::Vector3(0, 0, 8), 2)
            .SetEase(engine::Ease::InOutQuad)
            .SetLoops(-1, engine::LoopType::Yoyo);
        t->SetLocalScale(engine::Vector3(0, 0, 0));
        engine::Tweens::Scale(t, 1, kScaleSeconds).SetEase(engine::Ease::OutBack);
    }
    // The routine holds a Ref, not a bare pointer, so it can notice that the handle was destroyed.
    // It starts without animation because the scale tween above is already bringing the icon in.
    engine::Routines::Start(*this, [self = engine::Ref<CustomizationChestHandle>(this)] {
        return SetChestImage(self, false);
    }).Forget();
}

void CustomizationChestHandle::OnDestroy() {
    if (engine::Button* b = buttonComponent.Get()) b->OnClick().Remove(_click);
    _click = 0;
    // The handle made this provider for itself, so it also releases the loaded pictures.
    if (_spritesProvider) _spritesProvider->ReleaseContainers();
    _spritesProvider.reset();
}

void CustomizationChestHandle::Open() {
    if (!_screensNavigator) return;
    // One list per press: a second tap while the first push runs finds the list in front already.
    if (dynamic_cast<CustomizationChestsSliderScreen*>(_screensNavigator->GetCurrent())) return;
    _screensNavigator->Push<CustomizationChestsSliderScreen>();
}

// Each pass picks a chest, swaps the picture and waits kCycleMs. From the second pass on, the icon
// shrinks away before the swap and grows back after it. The method is static and takes a Ref
// because the handle can be destroyed during any of the waits, so the Ref is checked again after
// them.
engine::Task<> CustomizationChestHandle::SetChestImage(engine::Ref<CustomizationChestHandle> self, bool withAnimation) {
    for (;;) {
        CustomizationChestHandle* handle = self.Get();
        if (!handle || !handle->chestImage.Get() || !handle->_customizationService) co_return;
        const auto& chests = handle->_customizationService->ChestsSetConfig();
        const int count = static_cast<int>(chests.size());
        // None: nothing to show; one: it stays, with nothing to change to.
        if (count == 0) {
            handle->GetGameObject()->SetActive(false);
            co_return;
        }
        // With one chest the loop ends once _currentIndex is 0, which the pass that draws that
        // chest sets.
        if (count == 1 && handle->_currentIndex == 0) co_return;
        if (withAnimation) {
            co_await engine::Tweens::Scale(handle->chestImage.Get()->GetTransform(), 0, kScaleSeconds)
                .SetEase(engine::Ease::InBack)
                .AwaitCompletion();
            // The shrink took time, so both the handle and its image have to be looked up again
            // before use.
            handle = self.Get();
            if (!handle || !handle->chestImage.Get()) co_return;
        }
        int index = 0;
        // Draws again until the chest differs from the one on show: with three chests and index 1
        // current, only 0 or 2 ends the loop. A single chest must skip this, as its only index
        // could equal the current one forever.
        if (count > 1) do {
                index = engine::Random::Shared().Range(0, count);
            } while (index == handle->_currentIndex);
        handle->_currentIndex = index;
        ++handle->_draws;
        auto chest = std::dynamic_pointer_cast<const ChestConfig>(
            handle->_customizationService->ChestsSetConfig()[static_cast<std::size_t>(index)]);
        // Not awaited, so the icon may start growing back before the new picture has arrived.
        LoadChestPicture(handle->_spritesProvider, chest, {handle->chestImage}).Forget();
        if (withAnimation) {
            co_await engine::Tweens::Scale(handle->chestImage.Get()->GetTransform(), 1, kScaleSeconds)
                .SetEase(engine::Ease::OutBack)
                .AwaitCompletion();
            if (!self.Get()) co_return;
        }
        co_await engine::DelayMs(kCycleMs);
        withAnimation = true;
    }
}

// --- chests list

CustomizationChestSliderItem* CustomizationChestSliderItem::CreateFromTemplate(
    const engine::Prefab& itemTemplate, engine::Transform* parent, engine::Container& container,
    std::shared_ptr<const ChestConfig> chestConfig, std::shared_ptr<CustomizationSpritesProvider> sprites) {
    // InstantiateTile hands the tile's own container back through this variable. The tile takes it
    // over and disposes of it in OnDestroy; without a tile, it is dropped on return.
    std::shared_ptr<engine::Container> own;
    auto* tile = InstantiateTile<CustomizationChestSliderItem>(itemTemplate, parent, container,
                                                           ChestTileBindings{std::move(chestConfig)}, std::move(sprites),
                                                           own, "CustomizationChestSliderItem");
    if (tile) tile->_ownContainer = std::move(own);
    return tile;
}

void CustomizationChestSliderItem::Inject(engine::Injector& in) {
    ChestTileBindings bindings;
    if (in.TryResolve(bindings)) _chestConfig = std::move(bindings.chest);
    in.TryResolve(_spritesProvider);
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
}

void CustomizationChestSliderItem::Start() {
    if (engine::Button* b = itemButton.Get()) _click = b->OnClick().Add([this] { HandlePress(); });
    // A tile can exist without a chest, when the list entry was not a ChestConfig or the binding
    // was missing; it then loads no picture.
    if (_chestConfig) LoadChestPicture(_spritesProvider, _chestConfig, {itemImage}).Forget();
}

void CustomizationChestSliderItem::OnDestroy() {
    if (engine::Button* b = itemButton.Get()) b->OnClick().Remove(_click);
    _click = 0;
    // Only the tile's own container is disposed of here. The sprites provider is shared with the
    // other tiles, so its pictures are released by the slider.
    if (_ownContainer) _ownContainer->Dispose();
    _ownContainer.reset();
}

void CustomizationChestSliderItem::HandlePress() {
    if (!_screensNavigator) return;
    // One chest screen per press, from any tile: a second tap finds the first one's screen in front.
    if (dynamic_cast<CustomizationChestScreen*>(_screensNavigator->GetCurrent())) return;
    // The empty arguments mean no close callback and no item to put first, so the chest screen
    // shows its row in the sorted order.
    _screensNavigator->Push<CustomizationChestScreen>(CustomizationChestScreen::GetContextDecorator(_chestConfig, {}, nullptr));
    _onItemPress.Invoke();
}

void CustomizationChestsSlider::Inject(engine::Injector& in) {
    // Held weakly, so the slider does not keep the container alive; CreateItems builds nothing
    // once it has expired.
    _container = in.GetContainer().weak_from_this();
    _spritesContainer = MakeSprites(in, "CustomizationChestsSlider");
}

void CustomizationChestsSlider::OnDestroy() {
    if (_spritesContainer) _spritesContainer->ReleaseContainers();
    _spritesContainer.reset();
}

void CustomizationChestsSlider::CreateItems(const std::vector<ChestPiece>& configsOfType) {
    auto container = _container.lock();
    engine::RectTransform* content = scrollItemsContainer.Get();
    if (!container || !content) return;
    for (const ChestPiece& entry : configsOfType) {
        // The cast gives null for an entry that is not a chest, and the tile is still created with
        // that null.
        auto* tile = CustomizationChestSliderItem::CreateFromTemplate(
            itemTemplate, content->GetTransform(), *container, std::dynamic_pointer_cast<const ChestConfig>(entry),
            _spritesContainer);
        if (!tile) continue;
        _itemsList.emplace_back(tile);
    }
}

void CustomizationChestsSliderScreen::Inject(engine::Injector& in) {
    BaseCustomizationScreen::Inject(in);
    in.TryResolve(_customizationService);
    in.TryResolve(_adsMonetizationService);
}

void CustomizationChestsSliderScreen::Start() {
    // Both the slider and the service are optional; without either, the list stays empty.
    if (CustomizationChestsSlider* slider = customizationChestsSlider.Get(); slider && _customizationService)
        slider->CreateItems(_customizationService->ChestsSetConfig());
}

// Sets the starting alpha and position at once and tweens to the end values, so the table never
// shows at its old place first. Y is given as a distance downwards and negated here: a fromY of
// 100 puts the table at -100. The two halves are independent, so a missing group or table skips
// only its own part.
void CustomizationChestsSliderScreen::SlideTable(float fromAlpha, float toAlpha, float fromY, float toY) {
    if (engine::CanvasGroup* group = tableCanvasGroup.Get()) {
        group->SetAlpha(fromAlpha);
        engine::Tweens::Fade(group, toAlpha, kTableSeconds);
    }
    if (engine::RectTransform* table = tableRectTransform.Get()) {
        table->SetAnchoredPosition({0, -fromY});
        engine::Tweens::AnchorPos(table, {0, -toY}, kTableSeconds);
    }
}

void CustomizationChestsSliderScreen::OnAppear(std::function<void()> onComplete) {
    // The table is moved to its hidden place before the base class begins the appearance, so it is
    // not seen at rest beforehand.
    SlideTable(0, 1, TABLE_HIDE_Y, TABLE_SHOW_Y);
    BaseCustomizationScreen::OnAppear(std::move(onComplete));
}

void CustomizationChestsSliderScreen::OnDisappear(std::function<void()> onComplete) {
    // The base OnDisappear is not called here but inside the coroutine, once the interstitial is
    // over. The service is passed along because the screen may be gone by then.
    Disappear(engine::Ref<CustomizationChestsSliderScreen>(this), _adsMonetizationService, std::move(onComplete))
        .Forget();
}

engine::Task<> CustomizationChestsSliderScreen::Disappear(
    engine::Ref<CustomizationChestsSliderScreen> self,
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads, std::function<void()> onComplete) {
    if (ads) {
        try {
            // A failed interstitial is only logged, so it cannot keep the screen from closing.
            co_await ads->TryShowInterstitial(kCloseInterstitial);
        } catch (const std::exception& e) {
            engine::Log::Warning("CustomizationChestsSliderScreen: the interstitial failed: {}", e.what());
        }
    }
    CustomizationChestsSliderScreen* screen = self.Get();
    // If the screen was destroyed during the interstitial, there is nothing left to animate, but
    // the callback must still run or whoever waits for the disappearance would wait forever.
    if (!screen) {
        if (onComplete) onComplete();
        co_return;
    }
    screen->SlideTable(1, 0, TABLE_SHOW_Y, TABLE_HIDE_Y);
    // The callback is handed to the base class, which takes over from here; this coroutine does
    // not wait for the table tween.
    screen->BaseCustomizationScreen::OnDisappear(std::move(onComplete));
}

void CustomizationChestsSliderScreen::OnBecameActive() {
    // Coming back from a chest screen, the pet may still wear that chest's preview, so it is
    // dressed again in the player's current profile.
    if (_previewService && _customizationService)
        _previewService->ResetPreview(_customizationService->CurrentProfile(), {});
    GetGameObject()->SetActive(true);
    _onBecameActive.Invoke();
    BaseCustomizationScreen::OnBecameActive();
}

void CustomizationChestsSliderScreen::OnBecameInactive() {
    GetGameObject()->SetActive(false);
    BaseCustomizationScreen::OnBecameInactive();
}

// --- set tile

CustomizationChestScreenSliderItem* CustomizationChestScreenSliderItem::CreateFromTemplate(
    const engine::Prefab& itemTemplate, engine::Transform* parent, engine::Container& container,
    std::shared_ptr<const ChestConfig> chestConfig, std::vector<ChestPiece> configs,
    std::shared_ptr<CustomizationSpritesProvider> sprites) {
    std::shared_ptr<engine::Container> own;
    auto* tile = InstantiateTile<CustomizationChestScreenSliderItem>(
        itemTemplate, parent, container, SetTileBindings{std::move(chestConfig), std::move(configs)},
        std::move(sprites), own, "CustomizationChestScreenSliderItem");
    if (tile) tile->_ownContainer = std::move(own);
    return tile;
}

void CustomizationChestScreenSliderItem::Inject(engine::Injector& in) {
    SetTileBindings bindings;
    // Without the binding the tile keeps a null chest and an empty item list; Update then offers
    // no selection.
    if (in.TryResolve(bindings)) {
        _chestConfig = std::move(bindings.chest);
        _configs = std::move(bindings.configs);
    }
    in.TryResolve(_customizationService);
    in.TryResolve(_spritesProvider);
    in.TryResolve(_analyticsService);
}

void CustomizationChestScreenSliderItem::Start() {
    // One load fills both images; Update decides which of them is visible.
    LoadChestPicture(_spritesProvider, _chestConfig, {chestImageBig, chestImageSmall}).Forget();
    if (engine::Button* b = selectButton.Get()) _click = b->OnClick().Add([this] { HandleSelect(); });
    for (engine::Image* image : {chestImageBig.Get(), chestImageSmall.Get()})
        if (image) {
            image->GetTransform()->SetLocalScale(engine::Vector3(0, 0, 0));
            engine::Tweens::Scale(image->GetTransform(), 1, 0.5f).SetEase(engine::Ease::OutBack);
        }
    TurnShines(shines.Get());
    Update();
}

// Select is offered only when the player owns every item of the set and is not wearing them all.
// With two owned items and one worn, allOwned is true and allWorn false, so the small picture and
// button show. With one item not owned, or with both worn, the big picture shows alone. Null
// entries are skipped, and an empty set counts as fully worn, so it gets no button.
void CustomizationChestScreenSliderItem::Update() {
    if (!_customizationService) return;
    bool allOwned = true;
    bool allWorn = true;
    const auto profile = _customizationService->CurrentProfile();
    for (const ChestPiece& item : _configs) {
        if (!item) continue;
        allOwned = allOwned && _customizationService->IsItemOwned(*item);
        allWorn = allWorn && profile.IsSelected(item.get());
    }
    const bool offerSelect = allOwned && !allWorn;
    if (engine::Image* big = chestImageBig.Get()) big->GetGameObject()->SetActive(!offerSelect);
    if (engine::Image* small = chestImageSmall.Get()) small->GetGameObject()->SetActive(offerSelect);
    if (engine::Button* b = selectButton.Get()) b->GetGameObject()->SetActive(offerSelect);
}

void CustomizationChestScreenSliderItem::OnDestroy() {
    if (engine::Button* b = selectButton.Get()) b->OnClick().Remove(_click);
    _click = 0;
    if (_ownContainer) _ownContainer->Dispose();
    _ownContainer.reset();
}

// Items are selected one at a time, and a refusal is logged without stopping the rest, so a set
// can end up partly selected. The refresh comes last, so that listeners see the new selection; its
// null item and false flag make the row hide the roadmap banner.
void CustomizationChestScreenSliderItem::HandleSelect() {
    if (_customizationService)
        for (const ChestPiece& item : _configs)
            if (!_customizationService->TrySelectItem(item)) engine::Log::Error("Unable to select item!");
    if (_analyticsService && _chestConfig)
        _analyticsService->TrackEvent("customization_set", "selected", {{"set_id", _chestConfig->Id()}});
    _onRefresh.Invoke(CustomizationRefreshRequest{nullptr, false});
}

// --- chest row

void CustomizationChestScreenSlider::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_customizationService);
    _spritesContainer = MakeSprites(in, "CustomizationChestScreenSlider");
}

void CustomizationChestScreenSlider::Awake() {
    // Scrolling stays off until SlideRowIn turns it on, so that a drag cannot fight the opening
    // slide.
    if (engine::ScrollRect* scroll = scrollRect.Get()) scroll->SetEnabled(false);
}

void CustomizationChestScreenSlider::OnDestroy() {
    // Built from the same object and method as in CreateItems, so that it matches the listener
    // added there. The views are held as Refs because tiles may be destroyed before the row.
    const Utils::Events::Listener<CustomizationRefreshRequest> listener(this, &CustomizationChestScreenSlider::RefreshViews);
    for (const auto& ref : _subscribed)
        if (CustomizationSliderBaseView* view = ref.Get()) view->OnViewRefreshRequired().RemoveListener(listener);
    if (CustomizationChestScreenSliderItem* set = _chestItem.Get()) set->OnViewRefreshRequired().RemoveListener(listener);
    if (_spritesContainer) _spritesContainer->ReleaseContainers();
    _spritesContainer.reset();
}

// Puts the set tile first and then one tile per item, and subscribes RefreshViews to all of them.
// The order matters: the set tile has to be the first child, where SlideRowIn puts it back, and
// the slide must start after the loop because its distance depends on the number of item tiles.
void CustomizationChestScreenSlider::CreateItems(std::shared_ptr<const ChestConfig> chestConfig,
                                                 const std::vector<ChestPiece>& configs) {
    auto container = _container.lock();
    engine::RectTransform* content = scrollItemsContainer.Get();
    if (!container || !content) return;
    const Utils::Events::Listener<CustomizationRefreshRequest> listener(this, &CustomizationChestScreenSlider::RefreshViews);
    if (auto* set = CustomizationChestScreenSliderItem::CreateFromTemplate(
            chestItemTemplate, content->GetTransform(), *container, chestConfig, configs, _spritesContainer)) {
        set->OnViewRefreshRequired().AddListener(listener);
        _chestItem = engine::Ref<CustomizationChestScreenSliderItem>(set);
    }
    for (const ChestPiece& item : configs) {
        if (!item) continue;
        auto* tile = CustomizationSliderItem::CreateFromTemplate(itemTemplate, content->GetTransform(), *container, item,
                                                                 CustomizationExtensions::GetCustomizationTypeByType(item.get()),
                                                                 _spritesContainer, false);
        if (!tile) continue;
        // A tile can have several views, and any of them may ask for a refresh; each is remembered
        // so that OnDestroy can unsubscribe it.
        if (CustomizationSliderViewHandler* handler = tile->ViewHandler())
            for (CustomizationSliderBaseView* view : handler->ViewsList()) {
                view->OnViewRefreshRequired().AddListener(listener);
                _subscribed.emplace_back(view);
            }
        _itemsList.emplace_back(tile);
    }
    engine::Routines::Start(*this, [self = engine::Ref<CustomizationChestScreenSlider>(this)]() -> engine::Task<> {
        if (CustomizationChestScreenSlider* slider = self.Get()) co_await slider->PlayAppearAnimation();
    }).Forget();
}

// Slides the item tiles in from the left while the set tile stands still. The set tile is lifted
// out to the row's parent for the slide and put back as first child afterwards. Refs are used
// throughout because the screen may close during the animation.
engine::Task<> SlideRowIn(engine::Ref<engine::RectTransform> content, engine::Ref<engine::HorizontalLayoutGroup> layout,
                          engine::Ref<engine::ScrollRect> scroll, engine::Ref<engine::Transform> setTile,
                          float tileWidth, int tiles, float seconds) {
    engine::RectTransform* row = content.Get();
    if (!row) co_return;
    // The layout is forced while the group is still enabled, so the tiles stand at their final
    // places before it is switched off. Left on, the group would close the gap as soon as the set
    // tile leaves the row.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(row);
    if (engine::HorizontalLayoutGroup* group = layout.Get()) group->SetEnabled(false);
    if (engine::Transform* set = setTile.Get()) set->SetParent(row->GetTransform()->GetParent(), true);
    // Starts the row one tile width to the left per item tile: with a width of 200 and 3 tiles, it
    // goes from -600 to 0.
    row->SetAnchoredPosition({-tileWidth * static_cast<float>(tiles), 0});
    co_await engine::Tweens::AnchorPos(row, {0, 0}, seconds).SetEase(engine::Ease::OutSine).AwaitCompletion();
    row = content.Get();
    // The set tile must be back in the row before the layout group is enabled, so that the group
    // counts it again. Being first keeps it ahead of the items.
    if (engine::Transform* set = setTile.Get(); set && row) {
        set->SetParent(row->GetTransform(), true);
        set->SetAsFirstSibling();
    }
    if (engine::HorizontalLayoutGroup* group = layout.Get()) group->SetEnabled(true);
    if (engine::ScrollRect* view = scroll.Get()) view->SetEnabled(true);
}

engine::Task<> CustomizationChestScreenSlider::PlayAppearAnimation() {
    CustomizationChestScreenSliderItem* set = _chestItem.Get();
    // The count covers the item tiles only, since the set tile is kept in _chestItem. Without a
    // set tile the Ref is null and the row slides alone.
    co_await SlideRowIn(scrollItemsContainer, scrollItemsContainerLayoutGroup, scrollRect,
                        engine::Ref<engine::Transform>(set ? set->GetTransform() : nullptr),
                        tileWidth, static_cast<int>(_itemsList.size()), kSlideSeconds);
}

// A request from one view updates every item tile, because one choice can change the state of
// others, as when the whole set is selected. The banner follows the latest request: it is hidden
// unless that request asks for it.
void CustomizationChestScreenSlider::RefreshViews(CustomizationRefreshRequest request) {
    for (const auto& ref : _itemsList)
        if (CustomizationSliderItem* tile = ref.Get()) {
            tile->Refresh();
            tile->UpdatePreviewVisual();
        }
    if (CustomizationRoadmapBanner* banner = customizationRoadmapBanner.Get()) {
        if (request.showRoadmapBanner)
            banner->Show(request.item).Forget();
        else
            banner->Hide().Forget();
    }
}

// --- chest screen

void CustomizationChestScreen::Inject(engine::Injector& in) {
    BaseCustomizationScreen::Inject(in);
    CustomizationChestScreenParameters parameters;
    // The parameters come from the context decorator given to Push or ReplaceWith; without them
    // the screen has no chest and its row gets no items.
    if (in.TryResolve(parameters)) {
        _chestConfig = std::move(parameters.chestConfig);
        _onClose = std::move(parameters.onClose);
        _previewItem = std::move(parameters.previewItem);
    }
    in.TryResolve(_customizationService);
    in.TryResolve(_remoteConfig);
    in.TryResolve(_analyticsService);
}

std::shared_ptr<const Components::Header::HeaderSetup> CustomizationChestScreen::GetHeaderSetup() const {
    // Built on the first call and then reused, so later calls return the same object. The close
    // callback holds a Ref, so a header that outlives the screen does nothing when pressed; the
    // const_cast is needed because this getter is const and closing is not.
    if (!_headerSetup)
        _headerSetup = std::make_shared<const Components::Header::HeaderSetup>(
            true, true, true, true, false, Components::Header::CoinPanelPosition::Center,
            [self = engine::Ref<CustomizationChestScreen>(const_cast<CustomizationChestScreen*>(this))] {
                if (CustomizationChestScreen* screen = self.Get()) screen->HandleClosePress();
            });
    return _headerSetup;
}

void CustomizationChestScreen::Start() {
    if (engine::Button* b = rightArrowButton.Get()) _right = b->OnClick().Add([this] { HandleRightArrow(); });
    if (engine::Button* b = leftArrowButton.Get()) _left = b->OnClick().Add([this] { HandleLeftArrow(); });
    if (_customizationService) _configs = _customizationService->ChestsSetConfig();
    // The chest is found by pointer, not by id, and -1 means it is not in the list.
    _chestIndex = -1;
    for (std::size_t i = 0; i < _configs.size(); ++i)
        if (_chestConfig && _configs[i] == _chestConfig) {
            _chestIndex = static_cast<int>(i);
            break;
        }
    const int count = static_cast<int>(_configs.size());
    // The arrows stop at the ends instead of wrapping. Among three chests, index 2 disables the
    // right arrow and index 0 the left. With an index of -1 and a list that is not empty, only the
    // right arrow works, and it leads to the first chest.
    if (engine::Button* b = rightArrowButton.Get()) b->SetInteractable(_chestIndex < count - 1);
    if (engine::Button* b = leftArrowButton.Get()) b->SetInteractable(_chestIndex > 0);
    _orderedAccessType = CustomizationItemsOrder::ReadOrder(_remoteConfig.get());
    if (_chestConfig) _rowItems = _chestConfig->ChestProfile().CreateCurrentItemsList();
    if (_customizationService) CustomizationItemsOrder::Sort(_rowItems, _orderedAccessType, *_customizationService);
    // Moves the previewed item to the front and keeps the order of the others: A, B, C, D with C
    // previewed becomes C, A, B, D. This has to follow the sort, which would otherwise move it
    // away again.
    if (_previewItem)
        if (auto it = std::find(_rowItems.begin(), _rowItems.end(), _previewItem); it != _rowItems.end())
            std::rotate(_rowItems.begin(), it, it + 1);
    if (CustomizationChestScreenSlider* slider = chestScreenSlider.Get()) slider->CreateItems(_chestConfig, _rowItems);
    if (_analyticsService && _chestConfig)
        _analyticsService->TrackEvent("customization_set", "preview", {{"set_id", _chestConfig->Id()}});
}

void CustomizationChestScreen::OnDestroy() {
    if (engine::Button* b = rightArrowButton.Get()) b->OnClick().Remove(_right);
    if (engine::Button* b = leftArrowButton.Get()) b->OnClick().Remove(_left);
    _right = _left = 0;
    BaseCustomizationScreen::OnDestroy();
}

void CustomizationChestScreen::OnBecameActive() {
    // Dresses the pet in the whole chest, replacing whatever the previous screen had it wear.
    if (_previewService && _chestConfig) _previewService->ResetPreview(_chestConfig->ChestProfile(), {});
    GetGameObject()->SetActive(true);
    BaseCustomizationScreen::OnBecameActive();
}

void CustomizationChestScreen::OnBecameInactive() {
    GetGameObject()->SetActive(false);
    BaseCustomizationScreen::OnBecameInactive();
}

void CustomizationChestScreen::HandleRightArrow() {
    // Checks the range again, so ShowChestAt gets a valid index whatever state the button is in.
    if (_chestIndex + 1 < static_cast<int>(_configs.size())) ShowChestAt(_chestIndex + 1);
}

void CustomizationChestScreen::HandleLeftArrow() {
    if (_chestIndex - 1 >= 0) ShowChestAt(_chestIndex - 1);
}

// Replaces this screen instead of pushing another, so however many chests are browsed, one close
// returns to where the first was opened. The close callback moves on to the new screen and is not
// called here.
void CustomizationChestScreen::ShowChestAt(int index) {
    if (_isLeaving) return;
    auto navigator = GetNavigator();
    if (!navigator || navigator->GetCurrent() != this) return;
    // Set only after the checks, so a refused press does not block later ones. From here on,
    // further arrow or close presses are ignored while the screen goes away.
    _isLeaving = true;
    if (_previewService && _customizationService)
        _previewService->ResetPreview(_customizationService->DefualtProfile(), {});
    navigator->ReplaceWith<CustomizationChestScreen>(GetContextDecorator(
        std::dynamic_pointer_cast<const ChestConfig>(_configs[static_cast<std::size_t>(index)]), _onClose, nullptr));
}

void CustomizationChestScreen::HandleClosePress() {
    if (_isLeaving) return;
    auto navigator = GetNavigator();
    if (!navigator || navigator->GetCurrent() != this) return;
    _isLeaving = true;
    // Drops the chest's look and returns the pet to what the player really wears.
    if (_previewService && _customizationService)
        _previewService->ResetPreview(_customizationService->CurrentProfile(), {});
    // Called before Pop, while this screen is still the current one.
    if (_onClose) _onClose();
    navigator->Pop();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
