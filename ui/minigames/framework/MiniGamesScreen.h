#pragma once
// The games tab. Only its entrance exists so far: shown with permission, it tries its interstitial.
// Kept in ui/, below the mini-games, so that the main screen and the mood screen can open it.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/navigation/ContextDecorator.h"
#include "foundation/navigation/ScreenTypeName.h"
#include "ui/header/Header.h"
#include "ui/header/HeaderSetup.h"
#include "ui/main/StandInTabScreen.h"

namespace UI::Root::ScreensNavigator::Screens::MiniGames {

class MiniGamesScreen final : public Main::StandInTabScreen {
public:
    static constexpr Navigation::ScreenTypeName<MiniGamesScreen> TypeName{
        "UI.Root.ScreensNavigator.Screens.MiniGames.MiniGamesScreen"};
    static constexpr std::string_view SHOW_INTER_ID = "MiniGamesScreen/SHOW_INTER_ID";
    static constexpr std::string_view FORCE_GAMES_ID = "MiniGamesScreen/FORCE_GAMES_ID";
    static constexpr const char* InterstitialPlacement = "miniGameScreenShown";

    static Navigation::ContextDecorator GetContextDecorator(bool showInter, bool forceGames) {
        return [showInter, forceGames](engine::Container& container) {
            container.BindValue<bool>(showInter).WithId(std::string(SHOW_INTER_ID));
            container.BindValue<bool>(forceGames).WithId(std::string(FORCE_GAMES_ID));
        };
    }

    void Inject(engine::Injector& in) override {
        in.TryResolveId(_showInter, SHOW_INTER_ID);
        in.TryResolveId(_forceGames, FORCE_GAMES_ID);
        in.TryResolve(_adsMonetizationService);
        in.TryResolve(_header);
    }

    void OnAppear(std::function<void()> onComplete) override {
        // Once: a second appearance would stack the setup a second time, and the one removal at the end
        // would leave a copy styling the header for good.
        if (_header && !_isSetupAdded) {
            _header->AddVisualSetup(_headerSetup);
            _isSetupAdded = true;
        }
        StandInTabScreen::OnAppear(std::move(onComplete));
        if (_showInter && _adsMonetizationService)
            _adsMonetizationService->TryShowInterstitial(InterstitialPlacement).Forget();
    }

    void OnDestroy() override {
        if (_header && _isSetupAdded) _header->RemoveVisualSetup(_headerSetup);
        _isSetupAdded = false;
        StandInTabScreen::OnDestroy();
    }

    const std::shared_ptr<const Components::Header::HeaderSetup>& GetHeaderSetup() const { return _headerSetup; }
    bool ShowInter() const { return _showInter; }
    bool ForceGames() const { return _forceGames; }

private:
    bool _showInter = false;
    bool _forceGames = false;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<Components::Header::Header> _header;
    std::shared_ptr<const Components::Header::HeaderSetup> _headerSetup =
        std::make_shared<const Components::Header::HeaderSetup>(true, true, true, true, false,
                                                                Components::Header::CoinPanelPosition::Center);
    bool _isSetupAdded = false;
};

}  // namespace UI::Root::ScreensNavigator::Screens::MiniGames
