#pragma once
// The pet tab: transparent, so the home scene's pet shows through. A navigation that carries a context
// asks the home scene for it.
#include <memory>

#include "engine/core/Object.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "home/contexts/ContextType.h"
#include "ui/kit/screens/FadingStackScreen.h"
#include "ui/main/IMainScreenActivationListener.h"

#include "ui/main/CustomizationButtonInstaller.h"

namespace engine {
class SignalBus;
}

namespace UI::Root::ScreensNavigator::Screens::Quorbeline {

class QuorbelineScreen final : public UI::Kit::Screens::FadingStackScreen,
                               public Main::IMainScreenActivationListener {
public:
    static constexpr Navigation::ScreenTypeName<QuorbelineScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.Quorbeline.QuorbelineScreen"};

    // Installed into the screen's container when it is made.
    void SetCustomizationButtonInstaller(CustomizationButtonInstaller* installer) { _buttonInstaller = installer; }

    void Inject(engine::Injector& in) override;

    // None asks for nothing; any other context is asked for as not chosen by the player.
    void SetTargetContextId(Game::Contexts::ContextController::ContextType type);
    void OnMainScreenActivation() override {}

private:
    std::shared_ptr<engine::SignalBus> _signalBus;
    engine::Ref<CustomizationButtonInstaller> _buttonInstaller;
};

}  // namespace UI::Root::ScreensNavigator::Screens::Quorbeline
