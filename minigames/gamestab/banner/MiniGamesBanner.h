#pragma once
// The banner over the games tab: it points to a need that has run low or to the suggested game, in a
// small layout beside an unwatched customization item when there is one. A remote strategy may hide it,
// and it stays hidden until the games screen is built anew. It decides again when an item is unlocked
// or a mini-game's results come home, unless the old banner logic is on.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "minigames/gamestab/banner/InfoType.h"
#include "minigames/gamestab/banner/ViewObjectWithType.h"

namespace engine {
class SignalBus;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Services::Customization {
class ICustomizationService;
}
namespace Game::Services::Properties {
class IPropertiesService;
}

namespace Game::MiniGames {

class MiniGamesBanner final : public engine::Component {
public:
    static constexpr const char* kStrategyKey = "miniGamesBannerStrategy";
    static constexpr const char* kOldLogicKey = "isOldGamesBannerLogic";

    engine::Ref<engine::GameObject> defaultContainer;
    std::vector<ViewObjectWithType> defaultViews;
    engine::Ref<engine::GameObject> smallContainer;
    std::vector<ViewObjectWithType> smallViews;

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    void InitBanner();
    bool HasUnwatchedCustomization() const;
    bool HasLowLevelProperty() const;
    bool ForceGames() const { return _forceGames; }

private:
    bool IsStrategyHidden() const;

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Game::Services::Customization::ICustomizationService> _customizationService;
    std::shared_ptr<Game::Services::Properties::IPropertiesService> _propertiesService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    bool _forceGames = false;
    bool _subscribed = false;
};

}  // namespace Game::MiniGames
