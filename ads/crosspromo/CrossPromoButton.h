#pragma once
// The 📣 over the main screen's tab bar that opens the promotion screen. With "showPromoButton" on it shows
// once the game-flow tutorial is done, or at once when the time-skip step is completed. A press while the
// promotion screen is in front is ignored, so a double tap opens one.
#include <memory>

#include "engine/core/Callbacks.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalSubscription.h"
#include "foundation/app/tutorial/TutorialStepCompleted.h"

namespace engine {
class Button;
class SignalBus;
}  // namespace engine
namespace Navigation {
class StackNavigator;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}

namespace Game::Services::CrossPromo {

class CrossPromoButton final : public engine::Component {
public:
    static constexpr const char* kShowPromoButtonKey = "showPromoButton";

    // A round plate with 📣, at the bottom left just above the main screen's tab bar.
    static engine::Prefab Prefab();

    void Inject(engine::Injector& in) override;
    void Awake() override;
    void OnDestroy() override;

    void HandleClick();
    bool IsShowing() const { return _isShowing; }

private:
    void HandleTutorialStepCompleted(const ::Services::Tutorial::TutorialStepCompleted& completed);

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    engine::Ref<engine::Button> _button;
    engine::Callbacks<>::Id _click = 0;
    engine::SignalSubscription _subscription;
    bool _subscribed = false;
    bool _canBeShown = false;
    bool _isShowing = false;
};

}  // namespace Game::Services::CrossPromo
