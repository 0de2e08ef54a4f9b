/*
 * Tiles are built from a list of item configs, and each one decides which of five interchangeable
 * controls it shows. Control runs downward: CustomizationSlider holds the tiles, each
 * CustomizationSliderItem has a view handler, and the handler points _currentView at one of its
 * views. Results travel back up as events: a view raises a CustomizationRefreshRequest, which is
 * the argument RefreshViews takes. A null Item stands for the empty tile throughout, so the
 * customization type is passed beside the item wherever the slot must still be known.
 */
#pragma once
// The row of a category's tiles. Each tile shows the item's picture (or, on a category's empty tile, its
// default text), a new-item badge and the control of the item's state: select, selected, a coin price, an
// advert button or its unlocking level. A tap tries the item on; the control selects, buys or unlocks; then
// every tile re-decides its control, and a level item brings in the banner to the level map.
#include <memory>
#include <vector>

#include "contracts/customization/service/CustomizationType.h"
#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "customization/screens/CustomizationControls.h"
#include "customization/screens/CustomizationTileState.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector2.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "engine/render/Sprite.h"
#include "foundation/engine/assets/PersistentAssetContainersProvider.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Button;
class CanvasGroup;
class Container;
class GameObject;
class Image;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}

namespace UI::Root::ScreensNavigator::Screens::Customization {

// Raised by a view that acted: the item, and whether the level-map banner should come in.
using CustomizationSpritesProvider = ::Services::Assets::PersistentAssetContainersProvider<
    Game::Quorbeline::View::Customization::Configs::BaseCustomizationItemConfig::SpriteReference, engine::Sprite>;

// The request keeps its own copy of the item handle, so it can be read independently of the view
// that raised it. The item is null when the request comes from the empty tile. The banner flag
// starts false, so a sender has to ask for the banner explicitly.
struct CustomizationRefreshRequest {
    Game::Services::Customization::ICustomizationService::Item item;
    bool showRoadmapBanner = false;
};

// Shared part of the five controls. A view does not choose itself: CustomizationTileState::Choose
// picks one, and Activate then receives the finished state together with the item and its type.
// Derived views supply Execute, and override HandleButtonPress or Activate only where they need
// more than the base gives.
class CustomizationSliderBaseView : public engine::Component {
public:
    using Item = Game::Services::Customization::ICustomizationService::Item;

    void Inject(engine::Injector& in) override;
    void OnDestroy() override;

    Utils::Events::InvokableEvent<CustomizationRefreshRequest>& OnViewRefreshRequired() { return _onRefresh; }
    virtual void Execute(bool selectImmediately) = 0;
    virtual void Activate(Item config, Game::Services::Customization::CustomizationType type,
                          const CustomizationTileState& state);
    void Deactivate();

    // Editor part: the view's own button, if it has one.
    engine::Ref<engine::Button> button;

protected:
    // Does nothing by default. The selected view and the lock view leave it that way, while the
    // select view and the paid views override it.
    virtual void HandleButtonPress() {}
    // The item with an item, the default of the slot on the empty tile.
    void Preview();
    void Track(const char* action) const;
    void RequestRefresh(bool showBanner);

    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> _customizationPreviewService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    // Null on the empty tile, so check it before reading an id; _type is then the only field that
    // tells the slot.
    Item _config;
    // Hat is just a defined starting value. The real type arrives with Activate.
    Game::Services::Customization::CustomizationType _type = Game::Services::Customization::CustomizationType::Hat;
    engine::Callbacks<>::Id _click = 0;
    // A separate flag, so that whether a click handler is attached need not be read from the value
    // of _click.
    bool _isButtonBound = false;

private:
    // Owned by the view and handed out by reference, so a subscriber must not use that reference
    // after the view is gone.
    Utils::Events::InvokableEvent<CustomizationRefreshRequest> _onRefresh;
};

class CustomizationSliderSelectedView final : public CustomizationSliderBaseView {
public:
    void Execute(bool selectImmediately) override;
};

class CustomizationSliderSelectView final : public CustomizationSliderBaseView {
public:
    void Execute(bool selectImmediately) override;
    engine::Button* SelectButton() const { return button.Get(); }

protected:
    void HandleButtonPress() override;
};

// A paid unlock: the coin price or the advert. A press while the payment runs is ignored.
class CustomizationSliderPaidView : public CustomizationSliderBaseView {
public:
    // One implementation serves both the coin and the advert view, as neither subclass overrides
    // it.
    void Execute(bool selectImmediately) override;
    bool IsPaying() const { return _isPaying; }

protected:
    // Protected, so a paid view exists only through a subclass that names its two actions. The
    // pointers are stored without copying the text, so the strings must outlive the view; both
    // subclasses pass literals, which last for the whole program.
    CustomizationSliderPaidView(const char* pressAction, const char* doneAction)
        : _pressAction(pressAction), _doneAction(doneAction) {}
    void HandleButtonPress() override;

private:
    // Static, with the view, the service and the item passed by value: a coroutine copies such
    // parameters into its frame, so a suspended payment keeps its own service and item and does
    // not depend on a raw this. The view may be destroyed during the wait, so self has to be
    // checked again before it is used.
    static engine::Task<> Pay(engine::Ref<CustomizationSliderPaidView> self,
                              std::shared_ptr<Game::Services::Customization::ICustomizationService> service,
                              Item item);
    const char* _pressAction;
    const char* _doneAction;
    // Has to be a member because the payment can outlast the press that started it. It belongs to
    // one view, so it does not hold back a press on another tile.
    bool _isPaying = false;
};

class CustomizationSliderCoinView final : public CustomizationSliderPaidView {
public:
    CustomizationSliderCoinView() : CustomizationSliderPaidView("coins_item_press", "coins_item_select") {}
    engine::Ref<engine::Text> priceText;
    // Overridden because this view has a text of its own. Choose copies the access amount into
    // state.price only when it picks the coin view: an unselected, unowned item with Coins access
    // and amount 300 arrives here with price 300.
    void Activate(Item config, Game::Services::Customization::CustomizationType type,
                  const CustomizationTileState& state) override;
};

// Differs from the coin view only in its action names and in having no price text, so the
// inherited Activate is enough.
class CustomizationSliderAdView final : public CustomizationSliderPaidView {
public:
    CustomizationSliderAdView() : CustomizationSliderPaidView("ad_item_press", "ad_item_opened") {}
};

class CustomizationSliderLockView final : public CustomizationSliderBaseView {
public:
    engine::Ref<engine::Text> levelRequired;
    // The level comes from state.level, which Choose has looked up only for this view.
    void Activate(Item config, Game::Services::Customization::CustomizationType type,
                  const CustomizationTileState& state) override;
    void Execute(bool selectImmediately) override;
};

// Holds one view for each outcome of CustomizationTileState::Choose and remembers which is
// current. A new kind of control therefore needs a new outcome there, a new reference here and a
// place in ViewsList.
class CustomizationSliderViewHandler final : public engine::Component {
public:
    using Item = CustomizationSliderBaseView::Item;

    // Editor parts.
    engine::Ref<CustomizationSliderSelectedView> selectedView;
    engine::Ref<CustomizationSliderSelectView> selectView;
    engine::Ref<CustomizationSliderCoinView> coinView;
    engine::Ref<CustomizationSliderAdView> adView;
    engine::Ref<CustomizationSliderLockView> lockView;
    engine::Ref<engine::Image> itemBackgroundImage;
    engine::Ref<engine::GameObject> itemOverlay;
    engine::Color backgroundActive;
    engine::Color backgroundSelected;

    void Inject(engine::Injector& in) override;

    // Builds a new vector of plain pointers on each call. They own nothing, so don't store them
    // beyond the life of the tile.
    std::vector<CustomizationSliderBaseView*> ViewsList() const;
    CustomizationSliderSelectView* SelectView() const { return selectView.Get(); }
    // Empty until a first view has been chosen, so check the result for null.
    CustomizationSliderBaseView* CurrentView() const { return _currentView.Get(); }
    void Activate(Item config, Game::Services::Customization::CustomizationType type);
    // Takes no arguments and so relies on the item and type remembered from Activate, which must
    // come first. Call it again after a purchase or a selection, because the right control depends
    // on service state that has changed since.
    void RefreshView();
    void Execute(bool selectImmediately);
    void MarkViewAsSelected(bool isSelected);
    bool IsMarkedSelected() const { return _isSelected; }

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    Item _config;
    Game::Services::Customization::CustomizationType _type = Game::Services::Customization::CustomizationType::Hat;
    engine::Ref<CustomizationSliderBaseView> _currentView;
    // Set from outside through MarkViewAsSelected, separately from the view that Choose picks.
    bool _isSelected = false;
};

class CustomizationSliderItem final : public engine::Component {
public:
    using Item = CustomizationSliderBaseView::Item;

    // A static function stands in for a constructor because the tile is made by instantiating a
    // template. InstantiateTile binds the tile's data before it creates the object, so the data is
    // there to be injected, and it returns null when the template has no such tile at its root.
    static CustomizationSliderItem* CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                                       engine::Container& container, Item config,
                                                       Game::Services::Customization::CustomizationType type,
                                                       std::shared_ptr<CustomizationSpritesProvider> sprites,
                                                       bool selectImmediately);

    // Editor parts.
    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::GameObject> itemDefaultText;
    engine::Ref<CustomizationSliderViewHandler> viewHandler;
    engine::Ref<Badge> badge;
    engine::Ref<engine::Button> itemButton;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    const Item& Config() const { return _config; }
    CustomizationSliderViewHandler* ViewHandler() const { return viewHandler.Get(); }
    Utils::Events::InvokableEvent<>& OnItemPress() { return _onItemPress; }
    void Refresh();
    void UpdatePreviewVisual();
    void HandleItemPress();

private:
    void SetupBadge();
    // Static with a reference to the tile rather than this, since the tile can be destroyed while
    // its picture is loading; self must be checked after each wait.
    static engine::Task<> LoadPicture(engine::Ref<CustomizationSliderItem> self);

    Item _config;
    std::shared_ptr<CustomizationSpritesProvider> _spritesProvider;
    Game::Services::Customization::CustomizationType _type = Game::Services::Customization::CustomizationType::Hat;
    bool _selectImmediately = false;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<Game::Services::Customization::ICustomizationPreviewService> _previewService;
    // The child container InstantiateTile made for this tile alone. The tile holds it for its
    // whole life and has to dispose of it when destroyed.
    std::shared_ptr<engine::Container> _ownContainer;
    engine::Callbacks<>::Id _click = 0;
    bool _isStarted = false;
    Utils::Events::InvokableEvent<> _onItemPress;
};

// Slides in over the row for a level item, naming the level; its button opens the level map there.
class CustomizationRoadmapBanner final : public engine::Component {
public:
    static constexpr float BANNER_ANIMATION_OFFSET = 50;
    static constexpr float kSeconds = 0.2f;

    engine::Ref<engine::Button> goToRoadmapButton;
    engine::Ref<engine::Text> levelNumber;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    // Returns a task, so a caller can wait for the slide to end before going on. The item is taken
    // by value and stays valid across that wait.
    engine::Task<> Show(CustomizationSliderBaseView::Item item);
    engine::Task<> Hide();
    const CustomizationSliderBaseView::Item& Config() const { return _config; }

private:
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    CustomizationSliderBaseView::Item _config;
    // A member, so that Show and Hide can work from the same position instead of one already
    // shifted by a slide.
    engine::Vector2 _initialPos;
    engine::Callbacks<>::Id _click = 0;
};

class CustomizationSlider final : public engine::Component {
public:
    using Item = CustomizationSliderBaseView::Item;
    static constexpr float kScrollSeconds = 1;

    // Editor parts.
    engine::Prefab itemTemplate;
    engine::Ref<engine::RectTransform> scrollItemsContainer;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<CustomizationRoadmapBanner> customizationRoadmapBanner;

    void Inject(engine::Injector& in) override;
    void OnDestroy() override;

    void CreateItems(const std::vector<Item>& configsOfType, Game::Services::Customization::CustomizationType type,
                     bool selectImmediately);
    // Finds its target by item, not by index, so the tiles must have been created first. A null
    // item means the empty tile.
    engine::Task<> ScrollTo(Item targetItemConfig, bool animated);
    void RefreshViews(CustomizationRefreshRequest request);
    const std::vector<engine::Ref<CustomizationSliderItem>>& ItemsList() const { return _itemsList; }
    bool IsPreview() const { return _isPreview; }

private:
    // Weak, so the slider does not keep the container alive. Lock it before creating tiles and
    // handle the case where it has gone.
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<CustomizationSpritesProvider> _spritesContainer;
    bool _isPreview = false;
    std::vector<engine::Ref<CustomizationSliderItem>> _itemsList;
    // Remembers the views whose refresh events were subscribed to, so the same ones can be
    // unsubscribed later. Keep it in step with _itemsList.
    std::vector<engine::Ref<CustomizationSliderBaseView>> _subscribed;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
