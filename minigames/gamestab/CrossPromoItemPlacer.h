#pragma once
// Places the promoted apps among the games tab's tiles once they exist, when the remote
// "showPromoAtMiniGamesScreen" is on and the first game has been opened. Each goes to its Index among the
// grid's children, in list order, so a later one's move can shift an earlier one; an Index past the end
// places it last. The tiles themselves, look and tap, are the cross-promotion's.
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "contracts/foundation/utils/events/Listener.h"

namespace engine {
class Container;
class RectTransform;
}  // namespace engine
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Services::CrossPromo {
class ICrossPromoItemFactory;
class ICrossPromoService;
}

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

class MiniGamesScreen;

class CrossPromoItemPlacer final : public engine::Component {
public:
    static constexpr const char* kShowPromoKey = "showPromoAtMiniGamesScreen";

    engine::Ref<engine::RectTransform> grid;
    engine::Ref<MiniGamesScreen> screen;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;
    void PlaceCrossPromoItems();

private:
    Utils::Events::Listener<> Handler() { return {this, &CrossPromoItemPlacer::PlaceCrossPromoItems}; }

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::CrossPromo::ICrossPromoService> _crossPromoService;
    std::shared_ptr<Game::Services::CrossPromo::ICrossPromoItemFactory> _itemFactory;
    bool _showPromoAtMiniGamesScreen = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
