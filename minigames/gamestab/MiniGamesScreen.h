/*
 * Declares a stack screen that is configured from outside by container bindings and keeps what
 * must last between appearances. The decorator from GetContextDecorator puts the opening flags in
 * a container, where Inject can find them along with the services. After that the base class's
 * hooks drive it: each OnAppear renews the tiles and the close listener, while the header setup,
 * the gate and the last readable game order carry over. Tiles are reached through Items(), which
 * skips those already destroyed.
 */
#pragma once
// The games tab: a column of tiles, the games in the remote "miniGamesOrder" first, then the other open
// games, then teasers of games to come; the banner above them. Shown, it may ask for an interstitial
// (always when opened with showInter, and on the very first opening as the remote configuration says);
// a tile whose game starts takes the screen off its navigator.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "contracts/minigames/framework/MiniGamesScreenParameters.h"
#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/gamestab/MiniGameItem.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"
#include "ui/kit/screens/FadingStackScreen.h"

namespace engine {
class Container;
class RectTransform;
class SignalBus;
}  // namespace engine
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::Services::MiniGames {
class IMiniGamesService;
class MiniGameConfigsSet;
struct MiniGameConfig;
}  // namespace Game::Services::MiniGames
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
}

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

class MiniGamesScreen final : public UI::Kit::Screens::FadingStackScreen,
                              public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<MiniGamesScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.MiniGames.MiniGamesScreen"};
    static constexpr const char* InterstitialPlacement = "miniGameScreenShown";
    static constexpr const char* kMiniGamesOrderKey = "miniGamesOrder";
    static constexpr const char* kShowInterDuringTutorialKey = "showInterDuringLeftPanelButtonsTutorial";
    // The first teaser shows level 10, the next ones 15, 20 and so on. The numbers are only
    // displayed: a teaser is locked whatever its level.
    static constexpr int kFirstTeaserLevel = 10;
    static constexpr int kTeaserLevelStep = 5;

    static Navigation::ContextDecorator GetContextDecorator(bool showInter, bool forceGames) {
        // The flags are captured by value, so the decorator can be run after this call has
        // returned.
        return [parameters = MiniGamesScreenParameters{showInter, forceGames}](engine::Container& container) {
            container.BindValue(parameters);
        };
    }

    // Editor parts, set by the prefab.
    engine::Ref<engine::RectTransform> scrollContent;  // the tiles' parent
    // Has to be set before the first appearance, as Spawn builds each tile from it.
    engine::Prefab tileTemplate;

    void Inject(engine::Injector& in) override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnDisappear(std::function<void()> onComplete) override;
    void OnDestroy() override;

    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override { return _headerSetup; }
    const std::shared_ptr<const Components::Header::HeaderSetup>& HeaderSetup() const { return _headerSetup; }
    // Fired at the end of each appearance that outlives the wait for the ad, even if no tile could
    // be made.
    Utils::Events::InvokableEvent<>& OnAllItemsSpawned() { return _onAllItemsSpawned; }
    bool ShowInter() const { return _showInter; }
    bool ForceGames() const { return _forceGames; }
    const std::vector<std::string>& MiniGamesOrder() const { return _miniGamesOrder; }
    // The tiles of the last appearance, in their order.
    std::vector<MiniGameItem*> Items() const;

    void HandlePlayButtonClick();

private:
    // Takes both arguments by value because the coroutine's frame has to hold them across its
    // wait.
    static engine::Task<> Appearance(engine::Ref<MiniGamesScreen> self, std::function<void()> onComplete);
    void ReadOrder();
    void SpawnItems();
    // Returns null, and adds nothing to _items, if the container or the parent is gone or the
    // template made no tile. Adding a play listener is left to the caller.
    MiniGameItem* Spawn(const Game::Services::MiniGames::MiniGameConfig& config, bool locked,
                        std::int32_t lockLevel, std::int32_t bestScore, std::int32_t multiplier);
    void HandleCloseButtonClick();
    void AddCloseListener();
    void RemoveCloseListener();

    bool _showInter = false;
    bool _forceGames = false;
    // Weak, so the screen does not keep its container alive; Spawn makes no tile once it has gone.
    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Game::Services::MiniGames::IMiniGamesService> _miniGamesService;
    std::shared_ptr<Components::Header::Header> _header;
    std::shared_ptr<Game::Services::MiniGames::MiniGameConfigsSet> _configsSet;
    std::vector<std::string> _miniGamesOrder;
    // One object for the screen's whole life, because AddVisualSetup and RemoveVisualSetup are
    // given the same pointer.
    std::shared_ptr<const Components::Header::HeaderSetup> _headerSetup =
        std::make_shared<const Components::Header::HeaderSetup>(true, true, true, true, false,
                                                                Components::Header::CoinPanelPosition::Center);
    bool _isSetupAdded = false;
    Utils::Events::InvokableEvent<> _onAllItemsSpawned;
    // A Ref reads as null once its tile is destroyed, so the list may hold dead entries between
    // appearances.
    std::vector<engine::Ref<MiniGameItem>> _items;
    // Made once per screen and handed to each tile, so its state outlives a rebuild of the column.
    std::shared_ptr<MiniGameItem::Gate> _gate = std::make_shared<MiniGameItem::Gate>();
    // Goes together with the listener id below: the id belongs to this button's callbacks, and
    // both are reset at once.
    engine::Ref<engine::Button> _closeButton;
    engine::Callbacks<>::Id _closeListener = 0;
};

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
