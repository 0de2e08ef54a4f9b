#pragma once
// The end of a run in one game scene: a continue offer after each loss while continues are left (a limit
// of L allows L + 1), then the reward screen, which leads home or to a new run.
//
// One run ends once: a single continue offer at a time, a single reward screen per scene, and a loss
// reported after the end (reward screen raised or the way home begun) is ignored with a warning, so no run
// pays twice. A game missing from the catalogue has its coins credited and goes home.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "contracts/minigames/framework/IMiniGameModalProcessor.h"
#include "contracts/minigames/framework/MiniGameType.h"

namespace engine {
class SignalBus;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::Services::Currency {
class ICurrencyService;
}
namespace Game::Services::MiniGames {
class IMiniGameProgressManager;
class IMiniGamesService;
class MiniGameConfigsSet;
}  // namespace Game::Services::MiniGames
namespace Navigation {
class QueueNavigator;
class StackNavigator;
}  // namespace Navigation
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::MiniGames {

class IMiniGameManager;

class MiniGameModalProcessor final : public IMiniGameModalProcessor,
                                     public engine::IInitializable,
                                     public engine::IDisposable,
                                     public std::enable_shared_from_this<MiniGameModalProcessor> {
public:
    static constexpr const char* RC_CONTINUE_LIMIT = "continueWithRewardLimit";
    static constexpr const char* INTERSTITIAL_PLACEMENT = "miniGameEnd";

    MiniGameModalProcessor(std::shared_ptr<engine::SignalBus> signalBus,
                           std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> remoteConfigService,
                           std::shared_ptr<Services::MiniGames::IMiniGamesService> miniGamesService,
                           std::shared_ptr<Services::AdsMonetization::IAdsMonetizationService> adsService,
                           std::shared_ptr<IMiniGameManager> miniGameManager, Services::MiniGames::MiniGameType type,
                           std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> progressManager,
                           std::shared_ptr<const Services::MiniGames::MiniGameConfigsSet> configsSet,
                           std::shared_ptr<Navigation::StackNavigator> screensNavigator,
                           std::shared_ptr<Navigation::QueueNavigator> modalsNavigator, std::int32_t multiplier);

    // Credits a run whose game has no catalogue entry.
    void SetCurrencyService(std::shared_ptr<Services::Currency::ICurrencyService> currencyService) {
        _currencyService = std::move(currencyService);
    }

    void Initialize() override;
    void Dispose() override;

    engine::Task<> TryRaiseRewardScreen(bool interOnQuit) override;
    void TryRaiseRespawnModals() override;

    std::int32_t ContinueWithRewardLimit() const { return _continueWithRewardLimit; }
    std::int32_t RespawnCount() const { return _respawnCount; }
    bool IsRunEnded() const { return _isRunEnded; }

private:
    static engine::Task<> RaiseRewardScreen(std::shared_ptr<MiniGameModalProcessor> self, bool interOnQuit);

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<Services::MiniGames::IMiniGamesService> _miniGamesService;
    std::shared_ptr<Services::AdsMonetization::IAdsMonetizationService> _adsService;
    std::shared_ptr<IMiniGameManager> _miniGameManager;
    Services::MiniGames::MiniGameType _type;
    std::shared_ptr<Services::MiniGames::IMiniGameProgressManager> _progressManager;
    std::shared_ptr<const Services::MiniGames::MiniGameConfigsSet> _configsSet;
    std::shared_ptr<Navigation::StackNavigator> _screensNavigator;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    std::shared_ptr<Services::Currency::ICurrencyService> _currencyService;
    std::int32_t _multiplier;
    std::int32_t _continueWithRewardLimit = 3;
    std::int32_t _respawnCount = 0;
    bool _isOfferShown = false;
    bool _isRunEnded = false;
    bool _isListening = false;
};

}  // namespace Game::MiniGames
