#pragma once
// The pet tab: transparent, so the home scene's pet shows through. It styles the header for the pet while
// it is the tab shown, and brings the home scene back under the loader when another single scene replaced
// it. A navigation that carries a context asks the home scene for it.
#include <functional>
#include <memory>
#include <string_view>

#include "engine/async/Task.h"
#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "contracts/home/contexts/ContextType.h"
#include "ui/header/HeaderSetup.h"
#include "ui/kit/screens/FadingStackScreen.h"
#include "ui/main/CustomizationButtonInstaller.h"
#include "ui/main/IMainScreenActivationListener.h"

namespace engine {
class SignalBus;
}
namespace Navigation {
class QueueNavigator;
}
namespace Services::Scenes {
class IScenesService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace UI::Root::ScreensNavigator::Components::Header {
class Header;
}

namespace UI::Root::ScreensNavigator::Screens::Quorbeline {

class QuorbelineScreen final : public UI::Kit::Screens::FadingStackScreen,
                               public Main::IMainScreenActivationListener {
public:
    static constexpr Navigation::ScreenTypeName<QuorbelineScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Quorbeline.QuorbelineScreen"};
    static constexpr std::string_view SCENE_NAME = "NewQuorbeline";
    static constexpr const char* InterstitialPlacement = "quorbelineScreenShown";

    QuorbelineScreen();

    // Installed into the screen's container when it is made.
    void SetCustomizationButtonInstaller(CustomizationButtonInstaller* installer) { _buttonInstaller = installer; }

    void Inject(engine::Injector& in) override;

    // None asks for nothing; any other context is asked for as not chosen by the player.
    void SetTargetContextId(Game::Contexts::ContextController::ContextType type);
    bool IsSceneLoaded() const;
    // Loads the home scene under the loader unless it is loaded. The loader comes down however the load
    // ends (a failure is logged), and a load already running, from any pet screen, is joined rather than
    // started again; it runs on when the screen that started it goes.
    engine::Task<> TryLoadScene();

    const std::shared_ptr<const Components::Header::HeaderSetup>& GetHeaderSetup() const { return _headerSetup; }

    void OnMainScreenActivation() override;
    void OnAppear(std::function<void()> onComplete) override;
    void OnBecameActive() override;
    void OnBecameInactive() override;
    void OnDestroy() override;

private:
    static engine::Task<> Entrance(engine::Ref<QuorbelineScreen> self, std::function<void()> onComplete);

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Components::Header::Header> _header;
    std::shared_ptr<::Services::Scenes::IScenesService> _scenesService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<Navigation::QueueNavigator> _alertsNavigator;
    std::shared_ptr<const Components::Header::HeaderSetup> _headerSetup;
    engine::Ref<CustomizationButtonInstaller> _buttonInstaller;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Quorbeline
