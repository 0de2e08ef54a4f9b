/*
 * Carries a lost run to its result: each loss reported by the game manager raises a continue offer
 * while continues are left, and otherwise the run ends in the reward screen or goes straight home.
 * Accepting the offer respawns the player, closing it ends the run, and both the offer and the
 * direct call meet in RaiseRewardScreen. Two flags keep the order: one blocks a second offer while
 * the first is up, the other is set for good once the run has ended. Initialize must run before
 * losses can be heard, and Dispose undoes it.
 */
#include "minigames/framework/end/MiniGameModalProcessor.h"

#include <algorithm>
#include <limits>
#include <string>
#include <utility>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/signals/SignalBus.h"
#include "foundation/navigation/QueueNavigator.h"
#include "foundation/navigation/StackNavigator.h"
#include "contracts/foundation/utils/events/Listener.h"
#include "contracts/minigames/framework/IMiniGameManager.h"
#include "contracts/minigames/framework/IMiniGamesService.h"
#include "minigames/framework/MiniGameConfigsSet.h"
#include "minigames/framework/end/MiniGameRewardScreen.h"
#include "minigames/framework/end/MinigameCompleteModal.h"
#include "minigames/framework/end/RewardableVideoPlacements.h"
#include "minigames/framework/progress/IMiniGameProgressManager.h"
#include "pet/currency/ICurrencyService.h"
#include "pet/events/MiniGameCompletedEvent.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::MiniGames {

using namespace Services::MiniGames;
using End::MiniGameRewardScreen;
using End::MinigameCompleteModal;

// A multiplier below 1 is raised to 1, so 0 or -2 cannot wipe out the run's coins. The currency
// service is not among the arguments and stays null until its setter is called, so its uses here
// check for null.
MiniGameModalProcessor::MiniGameModalProcessor(
    std::shared_ptr<engine::SignalBus> signalBus,
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> remoteConfigService,
    std::shared_ptr<IMiniGamesService> miniGamesService,
    std::shared_ptr<Services::AdsMonetization::IAdsMonetizationService> adsService,
    std::shared_ptr<IMiniGameManager> miniGameManager, MiniGameType type,
    std::shared_ptr<IMiniGameProgressManager> progressManager, std::shared_ptr<const MiniGameConfigsSet> configsSet,
    std::shared_ptr<Navigation::StackNavigator> screensNavigator,
    std::shared_ptr<Navigation::QueueNavigator> modalsNavigator, std::int32_t multiplier)
    : _signalBus(std::move(signalBus)),
      _remoteConfigService(std::move(remoteConfigService)),
      _miniGamesService(std::move(miniGamesService)),
      _adsService(std::move(adsService)),
      _miniGameManager(std::move(miniGameManager)),
      _type(type),
      _progressManager(std::move(progressManager)),
      _configsSet(std::move(configsSet)),
      _screensNavigator(std::move(screensNavigator)),
      _modalsNavigator(std::move(modalsNavigator)),
      _multiplier(multiplier < 1 ? 1 : multiplier) {}

void MiniGameModalProcessor::Initialize() {
    // The listener holds a plain pointer to this object, so Dispose has to run before the object
    // dies.
    _miniGameManager->OnGameOver().AddListener(
        Utils::Events::Listener<>(this, &MiniGameModalProcessor::TryRaiseRespawnModals));
    _isListening = true;
    const auto limit = _remoteConfigService->GetValue(RC_CONTINUE_LIMIT).LongValue();
    // Clamped before the cast, as the remote value is wider than the field: 5000000000 becomes
    // 2147483647 instead of wrapping to some other number.
    _continueWithRewardLimit = static_cast<std::int32_t>(std::clamp<long long>(
        limit, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

void MiniGameModalProcessor::Dispose() {
    // The flag makes a second Dispose, or one without Initialize, do nothing. Removal works with a
    // listener built from the same object and method as the one added.
    if (_isListening)
        _miniGameManager->OnGameOver().RemoveListener(
            Utils::Events::Listener<>(this, &MiniGameModalProcessor::TryRaiseRespawnModals));
    _isListening = false;
}

void MiniGameModalProcessor::TryRaiseRespawnModals() {
    if (_isRunEnded) {
        engine::Log::Warning("A loss was reported after the run had ended; it is ignored");
        return;
    }
    if (_isOfferShown) {
        engine::Log::Warning("A loss was reported while the continue offer is up; it is ignored");
        return;
    }
    // With a limit of 3 the counts 0, 1, 2 and 3 still get an offer, and the loss at count 4 goes
    // to the result. A negative limit gives no offer at all.
    if (_continueWithRewardLimit < _respawnCount) {
        TryRaiseRewardScreen(false).Forget();
        return;
    }
    auto* modal = _modalsNavigator->Enqueue<MinigameCompleteModal>();
    if (!modal) {
        engine::Log::Error("The continue offer could not be shown; the run goes to its result");
        TryRaiseRewardScreen(false).Forget();
        return;
    }
    _isOfferShown = true;
    // The modal's callbacks take a weak reference, so an offer that outlives this object neither
    // keeps it alive nor calls into it.
    std::weak_ptr<MiniGameModalProcessor> weak = weak_from_this();
    modal->OnContinue().AddListener(Utils::Events::Listener<>(this, [weak] {
        auto self = weak.lock();
        if (!self) return;
        // Cleared before Respawn, so that a loss reported right after it can raise the next offer.
        // The count grows here and not when the offer is shown, so it holds accepted continues.
        self->_isOfferShown = false;
        ++self->_respawnCount;
        self->_miniGameManager->Respawn();
    }));
    modal->OnClose().AddListener(Utils::Events::Listener<>(this, [weak] {
        auto self = weak.lock();
        if (!self) return;
        self->_isOfferShown = false;
        self->TryRaiseRewardScreen(false).Forget();
    }));
}

// Passes a shared owner into a static coroutine, whose frame then keeps the object alive across
// the ad. This object must therefore be held by a shared_ptr.
engine::Task<> MiniGameModalProcessor::TryRaiseRewardScreen(bool interOnQuit) {
    return RaiseRewardScreen(shared_from_this(), interOnQuit);
}

engine::Task<> MiniGameModalProcessor::RaiseRewardScreen(std::shared_ptr<MiniGameModalProcessor> self, bool interOnQuit) {
    if (self->_isRunEnded) {
        engine::Log::Warning("The run's result was asked for again; it is shown once");
        co_return;
    }
    // Set before the first wait: a second request arriving during the ad finds the run already
    // ended and is turned away.
    self->_isRunEnded = true;
    const std::int32_t score = self->_progressManager->GetScore();
    const std::int32_t coins = self->_progressManager->GetCoins();
    // The interstitial comes either here, before the result, or at the exit from the reward screen
    // when interOnQuit is set.
    if (!interOnQuit) co_await self->_adsService->TryShowInterstitial(INTERSTITIAL_PLACEMENT);
    auto manager = self->_miniGameManager;
    // A run without coins goes home at once, with neither the completed event nor a reward screen.
    if (coins <= 0) {
        manager->Quit();
        co_return;
    }
    self->_signalBus->Fire(Game::InGameEvents::MiniGameCompletedEvent{self->_type, score});
    const std::shared_ptr<const MiniGameConfig> config =
        self->_configsSet ? self->_configsSet->TryGetConfigById(self->_type) : nullptr;
    if (!config) {
        // The player would otherwise stay in a paused game for good.
        engine::Log::Error("The {} game has no catalogue entry; its coins are credited without a reward screen",
                           std::string(ToString(self->_type)));
        // Credits the multiplied amount, the same sum the reward screen would have paid: 611 coins
        // at x2 give 1222.
        if (self->_currencyService) self->_currencyService->Add(MiniGameRewardScreen::Multiplied(coins, self->_multiplier));
        manager->Quit();
        co_return;
    }
    const std::int32_t best = self->_miniGamesService ? self->_miniGamesService->GetBestScore(self->_type, score) : score;
    auto* screen = self->_screensNavigator->Push<MiniGameRewardScreen>(MiniGameRewardScreen::GetContextDecorator(
        score, best, coins, self->_progressManager->GetExp(),
        Services::AdsMonetization::RewardableVideoPlacements::GetRewardableVideoPlacements(self->_type), config,
        self->_multiplier));
    if (!screen) {
        engine::Log::Error("The reward screen could not be shown; the player goes home");
        if (self->_currencyService) self->_currencyService->Add(MiniGameRewardScreen::Multiplied(coins, self->_multiplier));
        manager->Quit();
        co_return;
    }
    auto ads = self->_adsService;
    // The callback owns the manager and the ads service instead of this object, so the way home
    // still works if the processor is gone by then.
    screen->OnClose().AddListener(Utils::Events::Listener<>(self.get(), [manager, ads, interOnQuit] {
        engine::Routines::Run([manager, ads, interOnQuit]() -> engine::Task<> {
            if (interOnQuit) co_await ads->TryShowInterstitial(INTERSTITIAL_PLACEMENT);
            manager->Quit();
        }).Forget();
    }));
    // Playing again shows no interstitial, even when one was put off to the exit.
    screen->OnRestart().AddListener(Utils::Events::Listener<>(self.get(), [manager] { manager->Restart(); }));
}

}  // namespace Game::MiniGames
