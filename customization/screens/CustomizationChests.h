/*
 * Declares the chest button of the customization tab, the screen that lists the chests and the
 * screen of a single chest, with the sliders and tiles they are built from. A chest is passed
 * around as a shared pointer to a const ChestConfig, so holders read the same set and none can
 * change it through that pointer. The single-chest screen takes its input from the container,
 * where the decorator made by GetContextDecorator binds it. Services are held by shared pointer,
 * scene objects by engine::Ref, which does not keep its target alive and has to be tested on use.
 */
#pragma once
// Chests are sets of items, one per slot. A handle on the customization tab shows them one after another
// and opens their list; a chest's screen puts the whole set on the pet, lists its pieces as ordinary tiles
// after the set's own tile (which dresses the whole set once every piece is owned) and steps between the
// chests with its arrows. A chest never grants items: its pieces are had one by one.
#include <functional>
#include <memory>
#include <vector>

#include "contracts/customization/service/ICustomizationPreviewService.h"
#include "contracts/customization/service/ICustomizationService.h"
#include "customization/screens/BaseCustomizationScreen.h"
#include "customization/screens/CustomizationItemsOrder.h"
#include "customization/screens/CustomizationSlider.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/ui/Button.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "pet/customization/configs/generic/ChestConfig.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"

namespace engine {
class CanvasGroup;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Navigation {
class StackNavigator;
}

namespace UI::Root::ScreensNavigator::Screens::Customization {

using ChestConfig = Game::Quorbeline::View::Customization::Configs::Generic::ChestConfig;
using ChestPiece = Game::Services::Customization::ICustomizationService::Item;

// What the openers of a chest's screen bind for it.
struct CustomizationChestScreenParameters {
    std::shared_ptr<const ChestConfig> chestConfig;
    // A std::function may be empty, and calling an empty one throws std::bad_function_call, so
    // test it before the call.
    std::function<void()> onClose;
    // The item can be empty, as a default-constructed ChestPiece is, so test it before reading
    // through it.
    ChestPiece previewItem;
};

// The button on the customization tab: a chest picture that changes every 2 s; it opens the chests' list.
class CustomizationChestHandle final : public engine::Component {
public:
    static constexpr int kCycleMs = 2000;
    // In seconds, while kCycleMs is in milliseconds: 0.5 here is 500 on that scale, a quarter of
    // one cycle.
    static constexpr float kScaleSeconds = 0.5f;

    engine::Ref<engine::Image> chestImage;
    engine::Ref<engine::Image> shines;
    engine::Ref<engine::Button> buttonComponent;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    int CurrentIndex() const { return _currentIndex; }
    int Draws() const { return _draws; }

private:
    // Static and given a Ref instead of using this: the handle may be destroyed while the
    // coroutine waits, and self.Get() lets it find that out after each wait.
    static engine::Task<> SetChestImage(engine::Ref<CustomizationChestHandle> self, bool withAnimation);
    void Open();

    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<CustomizationSpritesProvider> _spritesProvider;
    // The id of a handler belongs to the button that issued it and is what removes the handler
    // again; 0 is the value before any is added.
    engine::Callbacks<>::Id _click = 0;
    // Starts at -1, which is no valid position, so a reader of CurrentIndex() has to rule it out
    // before indexing a list with it.
    int _currentIndex = -1;
    int _draws = 0;
};

// One entry in the list of chests. It carries its own chest, so a listener to its press event,
// which passes no arguments, learns which chest was meant by asking Chest().
class CustomizationChestSliderItem final : public engine::Component {
public:
    // The result is a raw pointer, which says nothing about how long the entry lives. Keep it as
    // an engine::Ref, as CustomizationChestsSlider does in its list, if it is needed later.
    static CustomizationChestSliderItem* CreateFromTemplate(const engine::Prefab& itemTemplate, engine::Transform* parent,
                                                            engine::Container& container,
                                                            std::shared_ptr<const ChestConfig> chestConfig,
                                                            std::shared_ptr<CustomizationSpritesProvider> sprites);

    engine::Ref<engine::Image> itemImage;
    engine::Ref<engine::Button> itemButton;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;

    // Returns a reference to the member, so copy the shared pointer if the chest must outlast this
    // entry.
    const std::shared_ptr<const ChestConfig>& Chest() const { return _chestConfig; }
    // Hands out the event itself and not a copy, so listeners added through it stay attached to
    // this entry.
    Utils::Events::InvokableEvent<>& OnItemPress() { return _onItemPress; }
    void HandlePress();

private:
    std::shared_ptr<const ChestConfig> _chestConfig;
    std::shared_ptr<CustomizationSpritesProvider> _spritesProvider;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    // A strong pointer: this container lives at least as long as the entry holds it, unlike the
    // weak one kept by the sliders.
    std::shared_ptr<engine::Container> _ownContainer;
    engine::Callbacks<>::Id _click = 0;
    Utils::Events::InvokableEvent<> _onItemPress;
};

class CustomizationChestsSlider final : public engine::Component {
public:
    engine::Prefab itemTemplate;
    engine::Ref<engine::RectTransform> scrollItemsContainer;
    engine::Ref<engine::ScrollRect> scrollRect;

    void Inject(engine::Injector& in) override;
    void OnDestroy() override;
    // The parameter is a list of the service's general items, not of ChestConfig, while an entry
    // is created from a ChestConfig; the element type alone does not promise that an item is a
    // chest.
    void CreateItems(const std::vector<ChestPiece>& configsOfType);
    const std::vector<engine::Ref<CustomizationChestSliderItem>>& ItemsList() const { return _itemsList; }

private:
    // Weak, so the slider does not prolong the container's life. It must be locked, and the result
    // tested, before entries are created from it.
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<CustomizationSpritesProvider> _spritesContainer;
    // These are references and not owners: dropping one does not destroy the entry, and an entry
    // destroyed elsewhere leaves a Ref whose Get() gives null.
    std::vector<engine::Ref<CustomizationChestSliderItem>> _itemsList;
};

class CustomizationChestsSliderScreen final : public BaseCustomizationScreen,
                                              public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<CustomizationChestsSliderScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Customization.CustomizationChestsSliderScreen"};
    static constexpr float TABLE_SHOW_Y = 55;
    // From here to TABLE_SHOW_Y is 250 - 55 = 195 units; covered in kTableSeconds, that is 650
    // units per second on average.
    static constexpr float TABLE_HIDE_Y = 250;
    static constexpr float kTableSeconds = 0.3f;
    static constexpr const char* kCloseInterstitial = "customizationScreenChestsClose";

    engine::Ref<engine::RectTransform> tableRectTransform;
    engine::Ref<engine::CanvasGroup> tableCanvasGroup;
    engine::Ref<CustomizationChestsSlider> customizationChestsSlider;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;
    void OnBecameActive() override;
    void OnBecameInactive() override;

    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override { return _headerSetup; }
    Utils::Events::InvokableEvent<>& OnBecameActiveEvent() { return _onBecameActive; }

private:
    // The advertising service and onComplete are passed by value, so the coroutine's frame owns
    // them. Both stay usable after a wait even if the screen has been destroyed meanwhile; only
    // self has to be tested again.
    static engine::Task<> Disappear(engine::Ref<CustomizationChestsSliderScreen> self,
                                    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads,
                                    std::function<void()> onComplete);
    // Start and end are both given, so one method serves both directions: 0, 1, 250, 55 fades the
    // table in while moving it to its shown place, and 1, 0, 55, 250 does the reverse.
    void SlideTable(float fromAlpha, float toAlpha, float fromY, float toY);

    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    // Built with the screen object itself, before Inject() runs, so it can depend on no service.
    // GetHeaderSetup() returns this same object on each call.
    std::shared_ptr<const Components::Header::HeaderSetup> _headerSetup =
        std::make_shared<const Components::Header::HeaderSetup>(true, true, true, true, false,
                                                                Components::Header::CoinPanelPosition::Center);
    Utils::Events::InvokableEvent<> _onBecameActive;
};

// The set's own tile: the chest, and the select button that dresses the whole set once all is owned.
class CustomizationChestScreenSliderItem final : public engine::Component {
public:
    static CustomizationChestScreenSliderItem* CreateFromTemplate(const engine::Prefab& itemTemplate,
                                                                  engine::Transform* parent,
                                                                  engine::Container& container,
                                                                  std::shared_ptr<const ChestConfig> chestConfig,
                                                                  std::vector<ChestPiece> configs,
                                                                  std::shared_ptr<CustomizationSpritesProvider> sprites);

    engine::Ref<engine::Image> chestImageBig;
    engine::Ref<engine::Image> chestImageSmall;
    engine::Ref<engine::Button> selectButton;
    engine::Ref<engine::Image> shines;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    // Carries the same request type that CustomizationChestScreenSlider::RefreshViews() accepts,
    // so a request raised here can be handed on unchanged.
    Utils::Events::InvokableEvent<CustomizationRefreshRequest>& OnViewRefreshRequired() { return _onRefresh; }
    void HandleSelect();

private:
    static engine::Task<> LoadPicture(engine::Ref<CustomizationChestScreenSliderItem> self);

    std::shared_ptr<const ChestConfig> _chestConfig;
    // The tile's own list of the pieces, needed because the select button acts on the whole set
    // and not on a single item.
    std::vector<ChestPiece> _configs;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<CustomizationSpritesProvider> _spritesProvider;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<engine::Container> _ownContainer;
    engine::Callbacks<>::Id _click = 0;
    Utils::Events::InvokableEvent<CustomizationRefreshRequest> _onRefresh;
};

// A row of `tiles` tiles, tileWidth each, slides in from the left in `seconds`: its layout is computed, then
// off during the slide, the set tile (if any) waiting outside the row where it stands; the set tile then goes
// back first and the layout and the scrolling are on again. Whatever went meanwhile is left alone.
engine::Task<> SlideRowIn(engine::Ref<engine::RectTransform> content, engine::Ref<engine::HorizontalLayoutGroup> layout,
                          engine::Ref<engine::ScrollRect> scroll, engine::Ref<engine::Transform> setTile,
                          float tileWidth, int tiles, float seconds);

// The set tile, then a tile per piece, sliding in from the left.
class CustomizationChestScreenSlider final : public engine::Component {
public:
    static constexpr float kSlideSeconds = 1;

    engine::Prefab chestItemTemplate;
    engine::Prefab itemTemplate;
    // The width of one tile in the row. With a width of 200, five tiles make a row of 1000; the
    // default of 0 makes a row with no width, so the template has to set it.
    float tileWidth = 0;
    engine::Ref<engine::RectTransform> scrollItemsContainer;
    engine::Ref<engine::HorizontalLayoutGroup> scrollItemsContainerLayoutGroup;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<CustomizationRoadmapBanner> customizationRoadmapBanner;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    // The tiles come from here, and PlayAppearAnimation() takes no arguments, so the row has to be
    // filled before it is slid in.
    void CreateItems(std::shared_ptr<const ChestConfig> chestConfig, const std::vector<ChestPiece>& configs);
    void RefreshViews(CustomizationRefreshRequest request);
    const std::vector<engine::Ref<CustomizationSliderItem>>& ItemsList() const { return _itemsList; }
    // Null until a set tile has been made, and again once that tile is destroyed.
    CustomizationChestScreenSliderItem* ChestItem() const { return _chestItem.Get(); }
    engine::Task<> PlayAppearAnimation();

private:
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<CustomizationSpritesProvider> _spritesContainer;
    std::vector<engine::Ref<CustomizationSliderItem>> _itemsList;
    // Kept apart from _itemsList and typed by the base view. The set tile derives straight from
    // engine::Component, so it fits in neither list and has its own field, _chestItem.
    std::vector<engine::Ref<CustomizationSliderBaseView>> _subscribed;
    engine::Ref<CustomizationChestScreenSliderItem> _chestItem;
};

class CustomizationChestScreen final : public BaseCustomizationScreen,
                                       public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<CustomizationChestScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Customization.CustomizationChestScreen"};

    // Packs the arguments into a function that can be run later, when a container for the screen
    // exists. The parameters live inside that function, so the chest and whatever onClose captured
    // stay alive as long as any copy of it does.
    static Navigation::ContextDecorator GetContextDecorator(std::shared_ptr<const ChestConfig> chestConfig,
                                                            std::function<void()> onClose, ChestPiece previewItem) {
        // The braces fill the struct by position, so the order here must follow the order of its
        // fields.
        return [parameters = CustomizationChestScreenParameters{std::move(chestConfig), std::move(onClose),
                                                                std::move(previewItem)}](engine::Container& container) {
            // The lambda is not mutable, so parameters is const here and cannot be moved out.
            // Running the decorator on a second container binds the same values again.
            container.BindValue(parameters);
        };
    }

    engine::Ref<CustomizationChestScreenSlider> chestScreenSlider;
    engine::Ref<engine::Button> rightArrowButton;
    engine::Ref<engine::Button> leftArrowButton;

    void Inject(engine::Injector& in) override;
    void Start() override;
    void OnDestroy() override;
    void OnBecameActive() override;
    void OnBecameInactive() override;

    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override;
    const std::shared_ptr<const ChestConfig>& Chest() const { return _chestConfig; }
    int ChestIndex() const { return _chestIndex; }
    const std::vector<ChestPiece>& RowItems() const { return _rowItems; }

    void HandleRightArrow();
    void HandleLeftArrow();
    void HandleClosePress();

private:
    void ShowChestAt(int index);

    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<const ChestConfig> _chestConfig;
    ChestPiece _previewItem;
    std::function<void()> _onClose;
    std::vector<OrderType> _orderedAccessType;
    std::vector<ChestPiece> _configs;
    // Separate from _configs, and the only one of the two lists that outside code can read,
    // through RowItems().
    std::vector<ChestPiece> _rowItems;
    int _chestIndex = -1;
    // One id per arrow. Each is valid only for the button that issued it, so the two must not be
    // swapped when the handlers are removed.
    engine::Callbacks<>::Id _right = 0, _left = 0;
    bool _isLeaving = false;
    // Mutable so that the const GetHeaderSetup() is able to assign it; it is null when the screen
    // is constructed.
    mutable std::shared_ptr<const Components::Header::HeaderSetup> _headerSetup;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization
