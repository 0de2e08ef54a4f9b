/*
 * Puts the customization screens on a navigator stack for tests, with stubs for scenes and
 * adverts. The constructor adds chests and bindings, then starts the wardrobe, then resolves the
 * preview and the root stack, so whatever a test wants bound before the start has to go through
 * its arguments. Tests open the items screen, find a tile by its item, press it or its control,
 * and read back analytics events and advert placements.
 */
#pragma once
// The real customization tab, items and chest screens on a wardrobe's root stack, with the preview over
// scenes that load at once and adverts that are counted (and held when asked).
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "customization/preview/CustomizationPreviewService.h"
#include "customization/screens/CustomizationChests.h"
#include "customization/screens/CustomizationItemsScreen.h"
#include "customization/screens/CustomizationScreen.h"
#include "customization/screens/CustomizationScreensPrefabs.h"
#include "customization/service/testing/WardrobeTestBed.h"
#include "engine/async/CompletionSource.h"
#include "engine/ui/Button.h"
#include "foundation/engine/scenes/IScenesService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"

namespace UI::Root::ScreensNavigator::Screens::Customization::Testing {

using Game::Services::Customization::CustomizationType;
using Game::Services::Customization::ICustomizationPreviewService;
using Game::Services::Customization::ICustomizationService;
using Game::Services::Customization::Testing::WardrobeTestBed;
using Events = std::vector<std::string>;

// Every scene loads at once.
class InstantScenes final : public ::Services::Scenes::IScenesService {
public:
    bool IsLoaded(const std::string& sceneName) const override { return loaded.contains(sceneName); }
    engine::Task<> LoadScene(std::string sceneName, engine::LoadSceneMode, ::Services::Scenes::ExtraBindings,
                             ::Services::Scenes::ContainerMode, ::Services::Scenes::ExtraBindings) override {
        loaded.insert(sceneName);
        co_return;
    }
    // Leaves the name in loaded, so IsLoaded keeps answering true for it.
    engine::Task<> UnloadScene(std::string) override { co_return; }
    std::set<std::string> loaded;
};

// Rewarded adverts answer false and are not recorded. Interstitials are recorded and answer false
// at once, or wait for the test while hold is set.
class CountingAds final : public Game::Services::AdsMonetization::IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string) override { co_return false; }
    engine::Task<bool> TryShowInterstitial(std::string placement) override {
        interstitials.push_back(placement);
        if (hold) {
            // The test ends the wait by completing this source. Each held call makes a new one, so
            // waiting points to the latest. The placement is recorded earlier, so a test can see
            // the request while it is pending.
            waiting = std::make_shared<engine::CompletionSource<bool>>();
            co_return co_await waiting->GetTask();
        }
        co_return false;
    }
    std::vector<std::string> interstitials;
    bool hold = false;
    std::shared_ptr<engine::CompletionSource<bool>> waiting;
};

// Ties each screen class to its prefab; the bed hands the list to its base so that the root stack
// can build these screens when they are pushed.
inline std::vector<Navigation::ScreenTemplate> CustomizationTemplates() {
    return {Navigation::ScreenTemplate::Of<CustomizationScreen>(CustomizationScreensPrefabs::Screen()),
            Navigation::ScreenTemplate::Of<CustomizationItemsScreen>(CustomizationScreensPrefabs::ItemsScreen()),
            Navigation::ScreenTemplate::Of<CustomizationChestsSliderScreen>(CustomizationScreensPrefabs::ChestsSliderScreen()),
            Navigation::ScreenTemplate::Of<CustomizationChestScreen>(CustomizationScreensPrefabs::ChestScreen())};
}

// The real tab and items screen on the root stack, over the wardrobe, the preview and counted adverts.
struct ScreensBed : WardrobeTestBed {
    using MoreChests = std::function<std::vector<ICustomizationService::Item>(
        const Game::Services::Customization::Testing::WardrobeItems&)>;
    // bind: more bindings for the project, made before it starts.
    explicit ScreensBed(MoreChests moreChests = {}, std::function<void(engine::Container&)> bind = {})
        : WardrobeTestBed(nullptr, {}, 1, CustomizationTemplates()) {
        // The base constructor has already built items, and the chests have to be added before
        // Start.
        if (moreChests)
            for (auto& chest : moreChests(items)) chests.push_back(std::move(chest));
        auto& c = bed.Container();
        c.Bind<::Services::Scenes::IScenesService>().FromInstance(
            std::static_pointer_cast<::Services::Scenes::IScenesService>(scenes));
        c.Bind<ICustomizationPreviewService>().To<Game::Services::Customization::CustomizationPreviewService>().AsSingle();
        c.Bind<Game::Services::AdsMonetization::IAdsMonetizationService>().FromInstance(
            std::static_pointer_cast<Game::Services::AdsMonetization::IAdsMonetizationService>(ads));
        // Runs after the bed's own bindings and before Start.
        if (bind) bind(c);
        Start();
        preview = c.Resolve<ICustomizationPreviewService>();
        preview->Bootstrap();
        screens = bed.Stack(Navigation::NavigatorsIds::RootScreens);
    }

    // Lets three frames pass after the push, then returns the top screen, or null when that is not
    // the items screen.
    CustomizationItemsScreen* OpenItems(CustomizationType type, bool isPreview = false,
                                        std::shared_ptr<CustomizationItemsScreen::ItemConfig> previewItem = nullptr) {
        screens->Push<CustomizationItemsScreen>(
            CustomizationItemsScreen::GetContextDecorator(type, isPreview, std::move(previewItem), {}, !isPreview));
        bed.app.Frames(3);
        return Items();
    }
    CustomizationItemsScreen* Items() const { return dynamic_cast<CustomizationItemsScreen*>(screens->GetCurrent()); }
    // Compares pointers, so the item must be the very instance the tile holds; null finds the tile
    // without a config. The items screen must be on top, as Items() is dereferenced.
    CustomizationSliderItem* Tile(const ICustomizationService::Item& item) const {
        for (const auto& ref : Items()->Slider()->ItemsList())
            if (CustomizationSliderItem* tile = ref.Get(); tile && tile->Config() == item) return tile;
        return nullptr;
    }
    CustomizationSliderBaseView* View(const ICustomizationService::Item& item) const {
        CustomizationSliderItem* tile = Tile(item);
        return tile ? tile->ViewHandler()->CurrentView() : nullptr;
    }
    // Invokes the click directly, so the item must have a tile; the two frames let the screen
    // react before the test looks.
    void Press(const ICustomizationService::Item& item) {
        Tile(item)->itemButton.Get()->OnClick().Invoke();
        bed.app.Frames(2);
    }
    // Presses the button inside the tile's current view, not the tile itself.
    void PressControl(const ICustomizationService::Item& item) {
        View(item)->button.Get()->OnClick().Invoke();
        bed.app.Frames(2);
    }
    Events ScreenEvents() const {
        Events out;
        for (const std::string& e : analytics->events)
            if (e.rfind("customization_screen/", 0) == 0) out.push_back(e);
        return out;
    }

    // Both stubs exist before the constructor body runs, which binds them; preview and screens
    // stay null until after Start.
    std::shared_ptr<InstantScenes> scenes = std::make_shared<InstantScenes>();
    std::shared_ptr<CountingAds> ads = std::make_shared<CountingAds>();
    std::shared_ptr<ICustomizationPreviewService> preview;
    std::shared_ptr<Navigation::StackNavigator> screens;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Customization::Testing
