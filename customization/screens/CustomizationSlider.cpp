/*
 * Builds the row of item tiles for one category and keeps it in step with what the player wears
 * and tries on. The slider creates the tiles, each tile's view handler shows one of five views
 * chosen from the service's current state, and a press runs from the tile through the handler to
 * that view. The view changes the preview, the worn profile or a payment and then sends a refresh
 * request. The slider listens to the views of all its tiles, so one request updates the whole row
 * and shows or hides the roadmap banner. Coroutines hold a Ref and check it after waiting, because
 * a screen can close meanwhile.
 */
#include "customization/screens/CustomizationSlider.h"

#include <exception>
#include <string>
#include <utility>

#include "contracts/customization/service/CustomizationExtensions.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "customization/screens/CustomizationTileFactory.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/ObjectInjection.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "ui/kit/style/Palette.h"

namespace UI::Root::ScreensNavigator::Screens::Customization {

using Game::Services::Customization::CustomizationType;
using Game::Services::Customization::ICustomizationService;

namespace {
// Identifies the flag that tells the slider it runs in preview mode, where the roadmap banner is
// left out.
constexpr const char* kIsPreviewId = "IS_PREVIEW";
// What a tile's container binds for it; a struct, as a shared pointer bound by value would read as the
// item's own binding.
struct TileBindings {
    // Null is a valid value and means the empty tile, the one that takes the item of its type off.
    CustomizationSliderItem::Item config;
    CustomizationType type = CustomizationType::Hat;
    // When set, pressing the tile itself acts like pressing its button, where the current view
    // supports that.
    bool selectImmediately = false;
};
}  // namespace

// --- views

void CustomizationSliderBaseView::Inject(engine::Injector& in) {
    // Missing services are tolerated here, so the methods below check for null before using them.
    in.TryResolve(_customizationService);
    in.TryResolve(_customizationPreviewService);
    in.TryResolve(_analyticsService);
}

// Runs again on each refresh that picks this view. The bound flag keeps the click handler single;
// without it, three refreshes would make one press act three times. The state is unused here and
// read by the views that show a price or a level.
void CustomizationSliderBaseView::Activate(Item config, CustomizationType type, const CustomizationTileState&) {
    GetGameObject()->SetActive(true);
    _type = type;
    _config = std::move(config);
    if (!_isButtonBound)
        if (engine::Button* b = button.Get()) {
            _click = b->OnClick().Add([this] { HandleButtonPress(); });
            _isButtonBound = true;
        }
}

// Only hides the view. Its click handler stays attached for the next activation and is removed in
// OnDestroy.
void CustomizationSliderBaseView::Deactivate() { GetGameObject()->SetActive(false); }

void CustomizationSliderBaseView::OnDestroy() {
    if (engine::Button* b = button.Get(); b && _isButtonBound) b->OnClick().Remove(_click);
    _isButtonBound = false;
}

// The empty tile has no item to try on, so it puts the default of its type into the preview slot
// instead.
void CustomizationSliderBaseView::Preview() {
    if (!_customizationPreviewService) return;
    if (_config)
        _customizationPreviewService->PreviewItem(_config);
    else if (_customizationService)
        _customizationPreviewService->SetDefaultByType(_type, _customizationService->DefualtProfile());
}

// Events carry the item's id, so the empty tile, which has none, is not tracked.
void CustomizationSliderBaseView::Track(const char* action) const {
    if (!_analyticsService || !_config) return;
    _analyticsService->TrackEvent("customization_screen", action, {{"item_id", _config->Id()}});
}

// Carries the item along so the slider can hand it to the banner. For the empty tile it is null.
void CustomizationSliderBaseView::RequestRefresh(bool showBanner) {
    _onRefresh.Invoke(CustomizationRefreshRequest{_config, showBanner});
}

// The item is already worn, so the flag makes no difference: the press only brings the preview
// back to it.
void CustomizationSliderSelectedView::Execute(bool) {
    Preview();
    RequestRefresh(false);
}

// Puts the item on, or clears the slot for the empty tile. It ends in Execute with false, because
// true would call straight back into this method and never return.
void CustomizationSliderSelectView::HandleButtonPress() {
    if (_customizationService) {
        if (_config) {
            Track("select_item_press");
            _customizationService->TrySelectItem(_config);
        } else {
            _customizationService->RemoveItem(_type);
        }
    }
    Execute(false);
}

// With true, the work goes through HandleButtonPress, which comes back here with false for the
// preview and the refresh. With false, the item is only tried on.
void CustomizationSliderSelectView::Execute(bool selectImmediately) {
    if (selectImmediately) {
        HandleButtonPress();
        return;
    }
    Preview();
    RequestRefresh(false);
}

// The flag blocks further presses until the payment settles. It is set before Pay is called, since
// Pay clears it and a payment could finish at once; setting it afterwards would then lock the
// button for good.
void CustomizationSliderPaidView::HandleButtonPress() {
    if (_isPaying || !_customizationService || !_config) return;
    Track(_pressAction);
    _isPaying = true;
    Pay(engine::Ref<CustomizationSliderPaidView>(this), _customizationService, _config).Forget();
}

// Works from its parameters and not from the view: the service and the item are held by shared
// pointers in the coroutine's frame, so they outlive a tile that is destroyed during the wait.
engine::Task<> CustomizationSliderPaidView::Pay(engine::Ref<CustomizationSliderPaidView> self,
                                                std::shared_ptr<ICustomizationService> service, Item item) {
    bool unlocked = false;
    try {
        // A thrown exception leaves the result at false, so it is handled like a declined payment
        // after the warning is logged.
        unlocked = co_await service->TryUnlockItem(item);
    } catch (const std::exception& e) {
        engine::Log::Warning("CustomizationSlider: the unlock of {} failed: {}", item->Id(), e.what());
    }
    // The service has recorded the payment; a tile gone meanwhile is not touched.
    CustomizationSliderPaidView* view = self.Get();
    if (!view) co_return;
    // Cleared before the result is looked at, so the player can try again after a failed payment.
    view->_isPaying = false;
    if (!unlocked) co_return;
    view->Track(view->_doneAction);
    service->TrySelectItem(item);
    // False keeps this from starting another payment. The refresh it requests replaces this view
    // with the one for a worn item.
    view->Execute(false);
}

// A plain press on the tile just tries the item on. With the flag set, the payment starts as well,
// and the item is previewed without waiting for it to settle.
void CustomizationSliderPaidView::Execute(bool selectImmediately) {
    if (selectImmediately) HandleButtonPress();
    if (_customizationPreviewService && _config) _customizationPreviewService->PreviewItem(_config);
    RequestRefresh(false);
}

// The price comes from the state already worked out for the tile, not from the config, which has
// been moved into the base call by then.
void CustomizationSliderCoinView::Activate(Item config, CustomizationType type, const CustomizationTileState& state) {
    CustomizationSliderPaidView::Activate(std::move(config), type, state);
    if (engine::Text* text = priceText.Get()) text->SetText(std::to_string(state.price));
}

void CustomizationSliderLockView::Activate(Item config, CustomizationType type, const CustomizationTileState& state) {
    CustomizationSliderBaseView::Activate(std::move(config), type, state);
    if (engine::Text* text = levelRequired.Get()) text->SetText(std::to_string(state.level));
}

// Pressing a locked item never starts an unlock, whatever the flag says. It is the only view here
// that asks for the banner, whose button takes over from there.
void CustomizationSliderLockView::Execute(bool) {
    Track("level_locked_item_press");
    if (_customizationPreviewService && _config) _customizationPreviewService->PreviewItem(_config);
    RequestRefresh(true);
}

// --- view handler

void CustomizationSliderViewHandler::Inject(engine::Injector& in) { in.TryResolve(_customizationService); }

// A template may leave out some of the views, so unset references are skipped. The casts bring the
// different view types to one base type, as the list in the loop needs.
std::vector<CustomizationSliderBaseView*> CustomizationSliderViewHandler::ViewsList() const {
    std::vector<CustomizationSliderBaseView*> views;
    for (CustomizationSliderBaseView* view :
         {static_cast<CustomizationSliderBaseView*>(selectedView.Get()),
          static_cast<CustomizationSliderBaseView*>(selectView.Get()),
          static_cast<CustomizationSliderBaseView*>(coinView.Get()),
          static_cast<CustomizationSliderBaseView*>(adView.Get()),
          static_cast<CustomizationSliderBaseView*>(lockView.Get())})
        if (view) views.push_back(view);
    return views;
}

void CustomizationSliderViewHandler::Activate(Item config, CustomizationType type) {
    _config = std::move(config);
    _type = type;
    RefreshView();
}

// Hides all views before showing one, so two are never visible together. The current view is also
// cleared first, which makes Execute do nothing if no service or no matching view is found.
void CustomizationSliderViewHandler::RefreshView() {
    for (CustomizationSliderBaseView* view : ViewsList()) view->Deactivate();
    _currentView = {};
    if (!_customizationService) return;
    // Worked out afresh from the service each time, so a purchase or a change made through another
    // tile is picked up here.
    const CustomizationTileState state = CustomizationTileState::Choose(*_customizationService, _config, _type);
    if (engine::GameObject* overlay = itemOverlay.Get()) overlay->SetActive(state.overlay);
    CustomizationSliderBaseView* chosen = nullptr;
    switch (state.view) {
        case CustomizationTileView::Selected: chosen = selectedView.Get(); break;
        case CustomizationTileView::Select: chosen = selectView.Get(); break;
        case CustomizationTileView::Coin: chosen = coinView.Get(); break;
        case CustomizationTileView::Ad: chosen = adView.Get(); break;
        case CustomizationTileView::Lock: chosen = lockView.Get(); break;
    }
    // The template may have no view for this state; the tile then shows none.
    if (!chosen) return;
    chosen->Activate(_config, _type, state);
    _currentView = engine::Ref<CustomizationSliderBaseView>(chosen);
}

// The view's refresh request can lead back into RefreshView before this call returns. That hides
// the view but does not destroy it, so the pointer stays valid.
void CustomizationSliderViewHandler::Execute(bool selectImmediately) {
    if (CustomizationSliderBaseView* view = _currentView.Get()) view->Execute(selectImmediately);
}

// The highlight is independent of which view is shown: a coin item being tried on is highlighted
// while it still shows its price. The flag is kept even when there is no background to colour.
void CustomizationSliderViewHandler::MarkViewAsSelected(bool isSelected) {
    _isSelected = isSelected;
    if (engine::Image* background = itemBackgroundImage.Get())
        background->SetColor(isSelected ? backgroundSelected : backgroundActive);
}

// --- tile

CustomizationSliderItem* CustomizationSliderItem::CreateFromTemplate(const engine::Prefab& itemTemplate,
                                                                     engine::Transform* parent,
                                                                     engine::Container& container, Item config,
                                                                     CustomizationType type,
                                                                     std::shared_ptr<CustomizationSpritesProvider> sprites,
                                                                     bool selectImmediately) {
    // Filled in by InstantiateTile with the container made for this one tile. The tile takes it
    // over below and disposes of it when destroyed.
    std::shared_ptr<engine::Container> own;
    auto* item = InstantiateTile<CustomizationSliderItem>(itemTemplate, parent, container,
                                                          TileBindings{std::move(config), type, selectImmediately},
                                                          std::move(sprites), own, "CustomizationSliderItem");
    if (item) item->_ownContainer = std::move(own);
    return item;
}

// Without the bindings, the tile keeps its member defaults. They come as one struct so that a null
// config can be told apart from a missing binding.
void CustomizationSliderItem::Inject(engine::Injector& in) {
    TileBindings bindings;
    if (in.TryResolve(bindings)) {
        _config = std::move(bindings.config);
        _type = bindings.type;
        _selectImmediately = bindings.selectImmediately;
    }
    in.TryResolve(_spritesProvider);
    in.TryResolve(_customizationService);
    in.TryResolve(_previewService);
}

void CustomizationSliderItem::Start() {
    _isStarted = true;
    // The look first, as the preview holds it; without a preview item in the slot, as the pet is dressed.
    if (_previewService && _previewService->IsAnyOfTypeSelected(_type)) {
        UpdatePreviewVisual();
    } else if (CustomizationSliderViewHandler* handler = viewHandler.Get()) {
        // The empty tile counts as selected when the slot holds its default, and any other tile
        // when the worn profile contains its item.
        const bool selected =
            _customizationService &&
            ((!_config && _customizationService->IsDefaultItemSetForType(_type)) ||
             (_config && _customizationService->CurrentProfile().IsSelected(_config.get())));
        handler->MarkViewAsSelected(selected);
    }
    if (engine::Button* b = itemButton.Get()) _click = b->OnClick().Add([this] { HandleItemPress(); });
    if (CustomizationSliderViewHandler* handler = viewHandler.Get()) handler->Activate(_config, _type);
    // Text and picture exclude each other: the empty tile shows the text, a tile with an item
    // shows the picture.
    if (engine::GameObject* text = itemDefaultText.Get()) text->SetActive(!_config);
    if (engine::Image* image = itemImage.Get()) image->GetGameObject()->SetActive(_config != nullptr);
    SetupBadge();
    // Started only for tiles with an item, because LoadPicture uses the config without checking
    // it. The Ref lets the routine notice that the tile has gone.
    if (_config) engine::Routines::Start(*this, [self = engine::Ref<CustomizationSliderItem>(this)] {
                     return LoadPicture(self);
                 }).Forget();
}

engine::Task<> CustomizationSliderItem::LoadPicture(engine::Ref<CustomizationSliderItem> self) {
    CustomizationSliderItem* item = self.Get();
    if (!item || !item->_spritesProvider || !item->_config->PreviewSpriteReference()) co_return;
    // A local copy keeps the provider alive during the wait, even if the tile and the slider
    // release theirs.
    std::shared_ptr<CustomizationSpritesProvider> provider = item->_spritesProvider;
    auto loaded = co_await provider->GetContainer(item->_config->PreviewSpriteReference());
    // The tile may have been destroyed while loading, so the earlier pointer must not be used
    // until the Ref has been asked again.
    item = self.Get();
    if (!item || !loaded) co_return;
    if (engine::Image* image = item->itemImage.Get()) {
        image->SetSprite(loaded->Asset());
        // The colour changes together with the sprite, so the picture keeps the template's colour
        // until there is something to show.
        image->SetColor(UI::Kit::Style::Palette::EmojiShown);
    }
}

// The container was made for this tile alone, so it ends with it. Resetting the pointer keeps a
// repeated call from disposing of it twice.
void CustomizationSliderItem::OnDestroy() {
    if (engine::Button* b = itemButton.Get()) b->OnClick().Remove(_click);
    _click = 0;
    if (_ownContainer) _ownContainer->Dispose();
    _ownContainer.reset();
}

// Covers the view and the badge but not the highlight. Callers that changed the preview also need
// UpdatePreviewVisual.
void CustomizationSliderItem::Refresh() {
    if (CustomizationSliderViewHandler* handler = viewHandler.Get()) handler->RefreshView();
    SetupBadge();
}

// Compares with the preview and not with the worn profile. With hat_coins tried on, its tile is
// highlighted and the empty tile is not, because the hat slot no longer equals the default.
void CustomizationSliderItem::UpdatePreviewVisual() {
    CustomizationSliderViewHandler* handler = viewHandler.Get();
    if (!handler || !_previewService) return;
    const bool selected =
        (!_config && _customizationService &&
         _previewService->IsDefault(_type, _customizationService->DefualtProfile())) ||
        (_config && _previewService->CurrentPreviewProfile().IsSelected(_config.get()));
    handler->MarkViewAsSelected(selected);
}

// The view acts first, so those listening for the press find the preview already asked to change.
void CustomizationSliderItem::HandleItemPress() {
    if (CustomizationSliderViewHandler* handler = viewHandler.Get()) handler->Execute(_selectImmediately);
    _onItemPress.Invoke();
}

void CustomizationSliderItem::SetupBadge() {
    Badge* shown = badge.Get();
    if (!shown) return;
    if (_customizationService && CustomizationTileState::ShouldShowTileBadge(*_customizationService, _config))
        shown->Show();
    else
        shown->Hide();
}

// --- banner

void CustomizationRoadmapBanner::Inject(engine::Injector& in) { in.TryResolve(_customizationService); }

// Remembers the resting position before any tween has moved the banner. Show and Hide both measure
// from it and not from the current position, so interrupted animations do not make the banner
// drift.
void CustomizationRoadmapBanner::Awake() {
    if (engine::Button* b = goToRoadmapButton.Get())
        _click = b->OnClick().Add([this] {
            // Hide clears the item, so a press during the fade-out does nothing.
            if (_customizationService && _config) _customizationService->TryUnlockItem(_config).Forget();
        });
    if (auto* rect = GetGameObject()->GetComponent<engine::RectTransform>()) _initialPos = rect->GetAnchoredPosition();
    // Show and Hide look the group up again and skip their animation without it, so one is added
    // if the object has none.
    auto* group = GetGameObject()->GetComponent<engine::CanvasGroup>();
    if (!group) group = GetGameObject()->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(0);
    GetGameObject()->SetActive(false);
}

void CustomizationRoadmapBanner::OnDestroy() {
    if (engine::Button* b = goToRoadmapButton.Get()) b->OnClick().Remove(_click);
    _click = 0;
}

// Starts the banner at the offset and transparent, then moves and fades it in together. Without
// the rect or the group, it simply stays active. The level reads 0 if no item or service is set.
engine::Task<> CustomizationRoadmapBanner::Show(CustomizationSliderBaseView::Item item) {
    _config = std::move(item);
    GetGameObject()->SetActive(true);
    int level = 0;
    if (_customizationService && _config) _customizationService->IsItemLockedByLevel(_config.get(), level);
    if (engine::Text* text = levelNumber.Get()) text->SetText(std::to_string(level));
    auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
    auto* group = GetGameObject()->GetComponent<engine::CanvasGroup>();
    if (!rect || !group) co_return;
    rect->SetAnchoredPosition(_initialPos + engine::Vector2(0, BANNER_ANIMATION_OFFSET));
    engine::Tweens::AnchorPos(rect, _initialPos, kSeconds);
    group->SetAlpha(0);
    co_await engine::Tweens::Fade(group, 1, kSeconds).AwaitCompletion();
}

// Clears the item first, which disarms the button and also marks the banner as being hidden.
// Without a rect and a group, it is deactivated at once.
engine::Task<> CustomizationRoadmapBanner::Hide() {
    _config = nullptr;
    if (!GetGameObject()->ActiveSelf()) co_return;
    auto* rect = GetGameObject()->GetComponent<engine::RectTransform>();
    auto* group = GetGameObject()->GetComponent<engine::CanvasGroup>();
    if (rect && group) {
        engine::Ref<CustomizationRoadmapBanner> self(this);
        engine::Tweens::AnchorPos(rect, _initialPos + engine::Vector2(0, BANNER_ANIMATION_OFFSET), kSeconds);
        co_await engine::Tweens::Fade(group, 0, kSeconds).AwaitCompletion();
        // Shown again meanwhile, it stays.
        if (!self.Get() || _config) co_return;
    }
    GetGameObject()->SetActive(false);
}

// --- slider

void CustomizationSlider::Inject(engine::Injector& in) {
    // Held weakly, so the slider does not keep the container alive. CreateItems locks it and
    // builds nothing if it has gone.
    _container = in.GetContainer().weak_from_this();
    in.TryResolve(_customizationService);
    in.TryResolveId(_isPreview, kIsPreviewId);
    // Creating the provider may throw when something it needs is not bound. The row then works
    // without pictures, as LoadPicture stops at a null provider.
    try {
        _spritesContainer = in.GetContainer().Instantiate<CustomizationSpritesProvider>();
    } catch (const std::exception& e) {
        engine::Log::Warning("CustomizationSlider: no pictures to load: {}", e.what());
    }
}

// Views that are already destroyed are skipped. The rest must drop their listener, since it points
// at this slider.
void CustomizationSlider::OnDestroy() {
    for (const auto& ref : _subscribed)
        if (CustomizationSliderBaseView* view = ref.Get())
            view->OnViewRefreshRequired().RemoveListener({this, &CustomizationSlider::RefreshViews});
    _subscribed.clear();
    if (_spritesContainer) _spritesContainer->ReleaseContainers();
    _spritesContainer.reset();
}

// Builds one tile for each entry and adds it to the list, without clearing earlier tiles, so it is
// meant to be called once for a row.
void CustomizationSlider::CreateItems(const std::vector<Item>& configsOfType, CustomizationType type,
                                      bool selectImmediately) {
    auto container = _container.lock();
    engine::RectTransform* content = scrollItemsContainer.Get();
    if (!container || !content) return;
    // Stays null for types other than body and eyes, and a null entry becomes the empty tile. Body
    // and eyes start with their default item instead, so they get no empty tile when it is set.
    Item first;
    if (_customizationService) {
        if (type == CustomizationType::Body) first = _customizationService->DefualtProfile().body;
        if (type == CustomizationType::Eyes) first = _customizationService->DefualtProfile().eyes;
    }
    std::vector<Item> row{first};
    // Compares pointers, so the default must be the same object in both places to be dropped. With
    // body_blue as default, the list blue, pink gives the row blue, pink; a hat list gets the null
    // entry in front and keeps all its items.
    for (const Item& item : configsOfType)
        if (item && item != first) row.push_back(item);
    for (const Item& item : row) {
        CustomizationSliderItem* tile = CustomizationSliderItem::CreateFromTemplate(
            itemTemplate, content->GetTransform(), *container, item, type, _spritesContainer, selectImmediately);
        if (!tile) continue;
        if (CustomizationSliderViewHandler* handler = tile->ViewHandler())
            for (CustomizationSliderBaseView* view : handler->ViewsList()) {
                view->OnViewRefreshRequired().AddListener({this, &CustomizationSlider::RefreshViews});
                _subscribed.emplace_back(view);
            }
        _itemsList.emplace_back(tile);
    }
}

// Goes through all tiles because one change affects others: putting on a hat turns the tile of the
// previous one from selected to selectable. The view is refreshed first, then the highlight.
void CustomizationSlider::RefreshViews(CustomizationRefreshRequest request) {
    for (const auto& ref : _itemsList)
        if (CustomizationSliderItem* tile = ref.Get()) {
            tile->Refresh();
            tile->UpdatePreviewVisual();
        }
    // In preview mode the tiles still update, but the banner is left alone.
    if (_isPreview) return;
    if (CustomizationRoadmapBanner* banner = customizationRoadmapBanner.Get()) {
        if (request.showRoadmapBanner)
            banner->Show(request.item).Forget();
        else
            banner->Hide().Forget();
    }
}

// Centres the first tile whose config matches; null finds the empty tile. If there is no match or
// a part is not set, nothing moves.
engine::Task<> CustomizationSlider::ScrollTo(Item targetItemConfig, bool animated) {
    CustomizationSliderItem* target = nullptr;
    for (const auto& ref : _itemsList)
        if (CustomizationSliderItem* tile = ref.Get(); tile && tile->Config() == targetItemConfig) {
            target = tile;
            break;
        }
    engine::RectTransform* content = scrollItemsContainer.Get();
    engine::ScrollRect* scroll = scrollRect.Get();
    if (!target || !content || !scroll) co_return;
    auto* scrollRectTransform = scroll->GetGameObject()->GetComponent<engine::RectTransform>();
    if (!scrollRectTransform) co_return;
    // New tiles get their places only when the layout runs, so it is forced here. Otherwise the
    // positions read below could be those from before the layout.
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    // Both in the scroll view's own space: the content moves by the tile's offset from the view's centre.
    const engine::Vector3 contentAt = scrollRectTransform->GetTransform()->InverseTransformPoint(content->GetTransform()->GetPosition());
    const engine::Vector3 tileAt =
        scrollRectTransform->GetTransform()->InverseTransformPoint(target->GetTransform()->GetPosition());
    // For example, with the content at 0, the tile at 700 and a view 1000 wide, x is 0 - 700 + 500
    // = -200. Shifting the content 200 to the left brings the tile to 500, the middle.
    const float x = contentAt.x - tileAt.x + scrollRectTransform->GetRect().width * 0.5f;
    const engine::Vector2 end(x, content->GetAnchoredPosition().y);
    engine::Ref<engine::ScrollRect> scrollRef(scroll);
    // The scroll rect also moves the content, so it is switched off while the position is set or
    // animated, to keep the two from working against each other.
    scroll->SetEnabled(false);
    if (animated) {
        co_await engine::Tweens::AnchorPos(content, end, kScrollSeconds).SetEase(engine::Ease::InOutQuad).AwaitCompletion();
        content = scrollItemsContainer.Get();
    } else {
        content->SetAnchoredPosition(end);
    }
    // Asked through the Ref because the screen may have closed during the animation. If it still
    // exists, scrolling by hand works again.
    if (engine::ScrollRect* s = scrollRef.Get()) s->SetEnabled(true);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
