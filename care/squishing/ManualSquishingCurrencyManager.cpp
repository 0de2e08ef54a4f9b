/*
 * Turns finished squeezes into coins. Each finger is tracked from start to end by its pointer id,
 * and a long enough drag earns coins by the time held. They are either paid at once or added to a
 * progress value that yields a prize, and raises a multiplier, on reaching a target. While the
 * multiplier is above 1, Tick() drains the progress and drops the multiplier when nothing is left.
 * Initialize() must run first, as it reads the limits and attaches the handlers.
 */
#include "care/squishing/ManualSquishingCurrencyManager.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "care/squishing/ManualSquishingManager.h"
#include "care/customization/presenter/PresenterScreen.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Screen.h"
#include "foundation/app/tutorial/ITutorialService.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "pet/currency/ICurrencyService.h"
#include "contracts/progression/levelrewards/CoinsLevelReward.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/progression/levelrewards/LevelRewards.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Care {
namespace {

// Saturates instead of wrapping: a remote value of 3000000000 becomes 2147483647.
int ToInt(std::int64_t value) {
    return static_cast<int>(
        std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

void ManualSquishingCurrencyManager::Inject(engine::Injector& in) {
    in.Resolve(_remoteConfigService);
    in.Resolve(_tutorialService);
    in.TryResolve(_analyticsService);
    in.Resolve(_currencyService);
    // The services looked up with TryResolve are optional, and each use checks for null. Without
    // ads, for instance, a prize is simply not followed by an interstitial.
    in.TryResolve(_levelsRewardsService);
    in.TryResolve(_adsMonetizationService);
    in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.Resolve(_manualSquishingManager);
}

// Loads the remote values once and replaces unusable ones, so the later code can divide by the
// target and clamp to the cap without checking again.
void ManualSquishingCurrencyManager::ReadRemote() {
    const auto& remote = *_remoteConfigService;
    _coinsBySquishingInSecond = static_cast<float>(remote.GetValue(kInSecondKey).DoubleValue());
    if (!std::isfinite(_coinsBySquishingInSecond) || _coinsBySquishingInSecond < 0) {
        engine::Log::Warning("squishing coins: \"{}\" cannot be used; a squeeze pays nothing", kInSecondKey);
        _coinsBySquishingInSecond = 0;
    }
    _coinsBySquishingCap = ToInt(remote.GetValue(kCapKey).LongValue());
    // The cap is the upper bound of a clamp that starts at 0, so it must not be negative. Zero is
    // accepted and means no coins.
    if (_coinsBySquishingCap < 0) {
        engine::Log::Warning("squishing coins: \"{}\" is {}; using {}", kCapKey, _coinsBySquishingCap, kDefaultCap);
        _coinsBySquishingCap = kDefaultCap;
    }
    // Below 1 the remainder by the target is undefined and every squeeze would present a prize.
    _receivingEachCoins = ToInt(remote.GetValue(kAccumTargetKey).LongValue());
    if (_receivingEachCoins < 1) {
        engine::Log::Warning("squishing coins: \"{}\" is {}; using {}", kAccumTargetKey, _receivingEachCoins,
                             kDefaultTarget);
        _receivingEachCoins = kDefaultTarget;
    }
    _maxMultiplier = ToInt(remote.GetValue(kMaxMultiplierKey).LongValue());
    if (_maxMultiplier < 1) {
        engine::Log::Warning("squishing coins: \"{}\" is {}; using {}", kMaxMultiplierKey, _maxMultiplier,
                             kDefaultMaxMultiplier);
        _maxMultiplier = kDefaultMaxMultiplier;
    }
    _multiplierReductionCoef = static_cast<float>(remote.GetValue(kReductionCoefKey).DoubleValue());
    if (!std::isfinite(_multiplierReductionCoef) || _multiplierReductionCoef < 0) {
        engine::Log::Warning("squishing coins: \"{}\" cannot be used; using {}", kReductionCoefKey,
                             kDefaultReductionCoef);
        _multiplierReductionCoef = kDefaultReductionCoef;
    }
    const bool gatePassed = _tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::EnergyContext) &&
                            _tutorialService->IsGameFlowTutorialCompleted();
    // The main switch has to be on in either case. The second flag lets accumulation run before
    // the tutorial is done; without it both tutorial conditions must hold, and they are checked
    // only here.
    _isAccumulationEnabled = remote.GetValue(kAccumEnabledKey).BoolValue() &&
                             (remote.GetValue(kAccumEnabledTutorialKey).BoolValue() || gatePassed);
}

void ManualSquishingCurrencyManager::Initialize() {
    ReadRemote();
    _manualSquishingManager->OnSquishingStart().AddListener({this, &ManualSquishingCurrencyManager::HandleStart});
    _manualSquishingManager->OnSquishing().AddListener({this, &ManualSquishingCurrencyManager::HandleMove});
    _manualSquishingManager->OnSquishingEnd().AddListener({this, &ManualSquishingCurrencyManager::HandleEnd});
    _listening = true;
}

// Cancelling comes before the listening check, so prize routines, which capture this, are told to
// stop even if the handlers were never attached.
void ManualSquishingCurrencyManager::Dispose() {
    _lifetime.Cancel();
    if (!_listening) return;
    _listening = false;
    _manualSquishingManager->OnSquishingStart().RemoveListener({this, &ManualSquishingCurrencyManager::HandleStart});
    _manualSquishingManager->OnSquishing().RemoveListener({this, &ManualSquishingCurrencyManager::HandleMove});
    _manualSquishingManager->OnSquishingEnd().RemoveListener({this, &ManualSquishingCurrencyManager::HandleEnd});
}

void ManualSquishingCurrencyManager::HandleStart(const ManualSquishingEvent& e) {
    _pointerInitialPos[e.pointerId] = e.screenPos;
    _pointerDeltasMap[e.pointerId] = 0;
    _pointerTimeMap[e.pointerId] = engine::Time::RealtimeSinceStartup();
}

void ManualSquishingCurrencyManager::HandleMove(const ManualSquishingEvent& e) {
    // Adds up the length of the path, not the distance from the start, so rubbing back and forth
    // counts in full.
    _pointerDeltasMap[e.pointerId] += e.delta.Magnitude();
}

void ManualSquishingCurrencyManager::HandleEnd(const ManualSquishingEvent& e) {
    const auto time = _pointerTimeMap.find(e.pointerId);
    // An end without a recorded start is ignored. Otherwise the finger's entries are copied out
    // and erased before any early return, so a reused pointer id starts afresh.
    if (time == _pointerTimeMap.end()) return;
    const float dragged = _pointerDeltasMap[e.pointerId];
    const engine::Vector2 from = _pointerInitialPos[e.pointerId];
    const double started = time->second;
    _pointerTimeMap.erase(time);
    _pointerDeltasMap.erase(e.pointerId);
    _pointerInitialPos.erase(e.pointerId);
    const float halfWidth = static_cast<float>(engine::Screen::Width()) * 0.5f;
    // The path must be at least half the screen width: on a screen 1080 wide, 539 earns nothing
    // and 540 qualifies.
    if (halfWidth <= 0 || dragged / halfWidth < 1) return;
    const double held = engine::Time::RealtimeSinceStartup() - started;
    // Rounded up, then capped: 2.3 s at 1.5 coins per second is 3.45, which pays 4, or 3 if the
    // cap is 3.
    const int coins = std::clamp(static_cast<int>(std::ceil(held * _coinsBySquishingInSecond)), 0, _coinsBySquishingCap);
    if (_isAccumulationEnabled)
        engine::Routines::Start(_lifetime.Token(), [this, coins] { return Accumulate(coins); }).Forget();
    else if (coins > 0)
        _currencyService->AddAnimated(coins, from);
}

// Adds coins to the progress and, once the target is reached, awards one prize and waits for its
// presentation and the ad before changing the multiplier. The target is read once, so the same
// value serves the whole run. With a target of 100, progress 90 plus 25 gives 115: a prize, and 15
// carried over.
engine::Task<> ManualSquishingCurrencyManager::Accumulate(int count) {
    const float target = AccumulationTarget();
    _accumulationProgress += static_cast<float>(count);
    if (_accumulationProgress / target < 1) {
        _onAccumulationProgressUpdate.Invoke(_accumulationProgress);
        co_return;
    }
    const int amount = _multiplier * _receivingEachCoins;
    using UI::Root::ScreensNavigator::Screens::Presenter::PresenterScreen;
    PresenterScreen* presenter = nullptr;
    // The reward is queued before the presenter is pushed, so it is already waiting when the
    // presenter opens.
    if (_levelsRewardsService) {
        Game::Progression::LevelRewards::LevelRewards rewards;
        auto coins = std::make_shared<Game::Progression::LevelRewards::CoinsLevelReward>();
        coins->amount = amount;
        rewards.freeRewards.push_back(std::move(coins));
        _levelsRewardsService->EnqueueRewardConfigFromCustomRewards(rewards);
    } else {
        engine::Log::Error("squishing coins: no level rewards; a prize of {} coins is lost", amount);
    }
    // Queued, the prize waits for the next presentation when no presenter can show it now.
    if (_stackNavigator) presenter = _stackNavigator->Push<PresenterScreen>();
    _accumulationProgress = std::fmod(_accumulationProgress, target);
    // Stops the drain in Tick() while the prize and the ad are on screen, so that time does not
    // cost the player progress.
    _isAccumulationPaused = true;
    if (_analyticsService)
        _analyticsService->TrackEvent("squishing_reward", "received", {{"amount", amount}, {"multiplier", _multiplier}});
    if (presenter) co_await presenter->GetPresenterAwaiter();
    if (_adsMonetizationService)
        co_await _adsMonetizationService->TryShowInterstitial(std::string(kInterstitialPlacement));
    _isAccumulationPaused = false;
    // At the maximum the cycle restarts at 1 with only the carried-over progress. Below it the
    // multiplier rises and progress gains a fifth of the target, so 15 of 100 becomes 35. That
    // head start also keeps a carry-over of 0 from making the next Tick() drop the new multiplier
    // at once.
    if (_multiplier >= _maxMultiplier) {
        _multiplier = 1;
    } else {
        _accumulationProgress += target * 0.2f;
        ++_multiplier;
    }
    _onAccumulationMultiplierUpdate.Invoke(_multiplier);
    _onAccumulationProgressUpdate.Invoke(_accumulationProgress);
}

void ManualSquishingCurrencyManager::Tick() {
    if (!_isAccumulationEnabled || _isAccumulationPaused || _multiplier <= 1) return;
    // The drain grows with the multiplier: at 3 with a coefficient of 2, progress falls by 4 per
    // second. At multiplier 1 nothing drains, so the first prize can be built up over any length
    // of time.
    _accumulationProgress = std::max(
        0.0f, _accumulationProgress - engine::Time::DeltaTime() * _multiplierReductionCoef * static_cast<float>(_multiplier - 1));
    // The exact comparison works because the maximum above returns precisely 0 once the drain
    // would go below it.
    if (_accumulationProgress == 0) {
        _multiplier = 1;
        _onAccumulationMultiplierUpdate.Invoke(1);
    }
    _onAccumulationProgressUpdate.Invoke(_accumulationProgress);
}

}  // namespace Game::Care
