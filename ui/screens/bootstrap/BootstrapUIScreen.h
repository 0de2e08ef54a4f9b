#pragma once
// The screen the app bootstrap puts on the root stack while the app starts; it pops itself when the app
// has bootstrapped, and hides the header meanwhile. Header-only, so that the app bootstrap, below this
// library, can push it.
#include <memory>

#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "foundation/navigation/StackNavigator.h"
#include "foundation/navigation/StackScreen.h"
#include "ui/header/HeaderSetup.h"
#include "ui/header/IHeaderSetupProvider.h"

namespace UI::Root::ScreensNavigator::Screens::BootstrapUI {

class BootstrapUIScreen : public Navigation::StackScreen,
                          public Components::Header::IHeaderSetupProvider {
public:
    static constexpr Navigation::ScreenTypeName<BootstrapUIScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.BootstrapUI.BootstrapUIScreen"};

    void Inject(engine::Injector& in) {
        in.Resolve(_signalBus);
        in.ResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
    }
    void Awake() override {
        _signalBus->Subscribe<::Services::Bootstrap::AppBootstrappedSignal>(
            this, &BootstrapUIScreen::HandleAppBootstrapped);
        _isSubscribed = true;
    }
    void OnDestroy() override { Unsubscribe(); }
    // A screen pushed over this one before the app bootstrapped stays; this one leaves once it is on top.
    void Update() override {
        if (_leaveWhenOnTop && IsOnTop()) Leave();
    }

    std::shared_ptr<const Components::Header::HeaderSetup> GetHeaderSetup() const override {
        using Components::Header::CoinPanelPosition;
        return std::make_shared<const Components::Header::HeaderSetup>(false, true, true, true, false,
                                                                       CoinPanelPosition::Center);
    }

private:
    void HandleAppBootstrapped() {
        Unsubscribe();
        _leaveWhenOnTop = true;
        if (IsOnTop()) Leave();
    }
    bool IsOnTop() const { return _stackNavigator->GetCurrent() == this; }
    void Leave() {
        _leaveWhenOnTop = false;
        _stackNavigator->Pop();
    }
    void Unsubscribe() {
        if (!_isSubscribed) return;
        _isSubscribed = false;
        _signalBus->TryUnsubscribe<::Services::Bootstrap::AppBootstrappedSignal>(
            this, &BootstrapUIScreen::HandleAppBootstrapped);
    }

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    bool _isSubscribed = false;
    bool _leaveWhenOnTop = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::BootstrapUI
