#pragma once
// On the mood screen's mini-games button: opens the mini-games over the mood screen, with an interstitial
// except on the first opening, where the remote configuration decides.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenRequest.h"
#include "foundation/navigation/StackScreen.h"

namespace engine {
class Button;
}
namespace Navigation {
class StackNavigator;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace UI::Scenes::Quorbeline::Screens::Mood::Components {

class MiniGamesButton final : public engine::Component {
public:
    static constexpr const char* kShowInterDuringTutorialKey = "showInterDuringLeftPanelButtonsTutorial";

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    void HandlePress();

private:
    std::shared_ptr<Navigation::StackNavigator> _navigator;
    std::shared_ptr<Navigation::ScreenRequest<Navigation::StackScreen>> _miniGamesScreen;  // under MiniGamesScreenKey
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    engine::Ref<engine::Button> _button;
    engine::Callbacks<>::Id _click = 0;
};

}  // namespace UI::Scenes::Quorbeline::Screens::Mood::Components
