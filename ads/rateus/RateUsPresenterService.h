#pragma once
// Decides when the player is asked to rate the game: at the run's n-th context switch made with the
// context buttons, and at its m-th showing of the games screen that came without an interstitial (n and
// m from the remote configuration; 0 never asks). The modal is queued once no modal, level-up screen or
// reward presenter is showing. A player who completed the prompt in an earlier run is not asked again.
#include <memory>

#include "engine/core/Cancellation.h"
#include "engine/async/Task.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "home/contexts/ContextChangeEventInfo.h"
#include "contracts/minigames/framework/GamesScreenShownEvent.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Services::RateUs {

class RateUsPresenterService final : public engine::IDisposable {
public:
    void Inject(engine::Injector& in);
    void Dispose() override;

    int SwitchStateCount() const { return switchStateCount; }
    int GamesScreenShownCount() const { return gamesScreenShownCount; }

private:
    void HandleAppBootstrapComplete();
    void HandleGamesScreenShown(const Game::Services::MiniGames::GamesScreenShownEvent& event);
    void HandleContextChange(const Game::Contexts::ContextController::ContextChangeEventInfo& info);
    void ShowModal();
    engine::Task<> ShowModalWhenFree();
    bool IsBlocked() const;

    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<Navigation::StackNavigator> _stackNavigator;
    std::shared_ptr<Navigation::QueueNavigator> _modalNavigator;
    bool wasRateUsDone = false;
    int switchStateTargetCount = 0;
    int gamesScreenShownTargetCount = 0;
    int switchStateCount = 0;
    int gamesScreenShownCount = 0;
    bool _isSubscribed = false;
    // Ends a wait still running when the service goes.
    engine::CancellationSource _lifetime;
};

}  // namespace Services::RateUs
