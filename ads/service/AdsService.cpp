/*
 * Gates adverts and runs them through the adapter, keeping the last show times, the interstitial
 * count and one busy flag shared by interstitials, rewarded adverts and an expanded banner. Inject
 * has to come first, because the other methods use the adapter and the clock unchecked;
 * PreBootstrap then starts the adapter and Bootstrap reads the rules. The show methods are
 * coroutines that can outlive the service, so after each wait they check a weak liveness token
 * before touching members.
 */
#include "ads/service/AdsService.h"

#include <algorithm>
#include <limits>

#include "ads/service/BusyScope.h"
#include "ads/service/RemoteConfigParser.h"
#include "contracts/ads/service/BannerHideSignal.h"
#include "contracts/ads/service/BannerShowSignal.h"
#include "contracts/ads/service/InterstitialShownSignal.h"
#include "contracts/ads/service/RewardedShownSignal.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/WhenAll.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/platform/ISocialSdk.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"

namespace Services::Ads {
namespace {

engine::Task<> WaitRealSeconds(float seconds) {
    co_await engine::Delay(seconds, engine::DelayType::Realtime);
}

}  // namespace

void AdsService::Inject(engine::Injector& in) {
    in.Resolve(_adsAdapter);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_appSessionService);
    in.TryResolve(_signalBus);
    in.TryResolve(_store);
    in.TryResolve(_socialSdk);
    // Now() dereferences the clock unchecked, so a container without one falls back to the app's.
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
    if (_signalBus) {
        _signalBus->Subscribe<Bootstrap::AppBootstrappedSignal>(this, &AdsService::HandleAppBootstrapped);
        _isSubscribed = true;
    }
}

void AdsService::Dispose() {
    if (!_isSubscribed) return;
    _isSubscribed = false;
    _signalBus->TryUnsubscribe<Bootstrap::AppBootstrappedSignal>(this, &AdsService::HandleAppBootstrapped);
}

void AdsService::HandleAppBootstrapped() {
    // Starts the first interstitial's timeout at the end of the start-up. While this time is empty
    // it counts as infinitely long ago, and an interstitial could be shown at once.
    _interLastShowTime = Now();
}

engine::Task<> AdsService::PreBootstrap() {
    // The callbacks capture this, so the token makes a late call do nothing once the service is
    // gone.
    const std::weak_ptr<bool> alive = _alive;
    std::function<void()> onBannerExpanded = [this, alive] {
        if (!alive.expired()) _isCurrentlyShowing = true;
    };
    std::function<void()> onBannerCollapsed = [this, alive] {
        if (!alive.expired()) _isCurrentlyShowing = false;
    };
    std::vector<engine::Task<>> racers;
    racers.push_back(_adsAdapter->Initialize(std::move(onBannerExpanded), std::move(onBannerCollapsed)));
    // An SDK that never reports itself ready (no network) must not hold up the start.
    racers.push_back(WaitRealSeconds(PRE_BOOTSTRAP_TIMEOUT_SECONDS));
    // The result is the winner's position in racers: 0 for the adapter, 1 for the timer.
    if (co_await engine::WhenAny(std::move(racers)) == 1)
        engine::Log::Warning("Ads: the mediation SDK did not start within {} s; going on without it",
                             PRE_BOOTSTRAP_TIMEOUT_SECONDS);
}

void AdsService::Bootstrap() {
    // Without both, the rules keep their zero defaults: the timeouts hold nothing back and
    // ShowBanner does nothing.
    if (_remoteConfigService && _store) {
        _remoteConfig = RemoteConfigParser(_remoteConfigService, _store, _clock).Parse();
    } else {
        engine::Log::Error("Ads: no remote configuration or store; interstitial rules stay off");
    }
    if (_socialSdk && _socialSdk->IsInitialized()) _socialSdk->SetAdvertiserTrackingEnabled(_adsAdapter->HasUserConsent());
}

bool AdsService::IsInterstitialAvailable() const {
    return _adsAdapter->IsInterstitialAvailable();
}

bool AdsService::IsRewardedAvailable() const {
    return _adsAdapter->IsRewardedAvailable();
}

double AdsService::SecondsSince(const std::optional<double>& time, double now) {
    // An advert never shown is infinitely long ago, which satisfies every timeout.
    return time ? now - *time : std::numeric_limits<double>::infinity();
}

bool AdsService::IsInterstitialCanBePresented() const {
    const bool firstSession = _appSessionService && _appSessionService->GetSessionNumber() == 1;
    const std::vector<int>& timeouts =
        firstSession ? _remoteConfig.interTimeoutForInterCountFirstSession : _remoteConfig.interTimeoutForInterCount;
    // The count of interstitials already shown picks the entry, and past the list's end the
    // general timeout applies. With {30, 60} and interTimeout 90, the first waits 30 s, the second
    // 60 s and each later one 90 s.
    const int timeout = _intersCount < static_cast<int>(timeouts.size()) ? timeouts[_intersCount] : _remoteConfig.interTimeout;
    const double now = Now();
    // Both pauses must have passed: with a timeout of 60 and a reward delay of 30, an interstitial
    // 100 s ago and a reward 10 s ago still give false.
    return SecondsSince(_interLastShowTime, now) >= timeout &&
           SecondsSince(_rewardedLastShowTime, now) >= _remoteConfig.interAfterRewardDelay && _isAdsEnabled &&
           !_isCurrentlyShowing;
}

engine::Task<bool> AdsService::TryShowInterstitial(std::string placement) {
    if (!IsInterstitialCanBePresented()) co_return false;
    const std::weak_ptr<bool> alive = _alive;
    bool shown = false;
    {
        // The inner block lowers the busy flag before the signal is fired, so a subscriber does
        // not find the service still showing.
        BusyScope showing(_isCurrentlyShowing, alive);
        shown = co_await _adsAdapter->TryShowInterstitial(std::move(placement));
    }
    // A failed show leaves the time and the count alone, so the next attempt does not have to wait
    // again.
    if (!shown || alive.expired()) co_return false;
    _interLastShowTime = Now();
    if (_signalBus) _signalBus->Fire(InterstitialShownSignal{});
    ++_intersCount;
    co_return true;
}

engine::Task<bool> AdsService::TryShowRewardedAt(std::string placement) {
    const std::weak_ptr<bool> alive = _alive;
    // Iterates over a copy, because a pre-processor may suspend and another be added meanwhile,
    // which could reallocate the member vector under the loop.
    const std::vector<RewardPreProcessor> preProcessors = _rewardPreProcessors;
    for (const RewardPreProcessor& preProcessor : preProcessors) {
        if (!(co_await (*preProcessor)())) co_return false;
        if (alive.expired()) co_return false;
    }
    // Tested after the pre-processors, since another advert may have started while they ran.
    // Neither the master switch nor the timeouts are consulted for rewarded adverts.
    if (_isCurrentlyShowing) co_return false;
    bool rewarded = false;
    {
        BusyScope showing(_isCurrentlyShowing, alive);
        rewarded = co_await _adsAdapter->TryShowRewarded(std::move(placement));
    }
    if (!rewarded || alive.expired()) co_return false;
    // Starts the interAfterRewardDelay pause; an advert that gave no reward does not.
    _rewardedLastShowTime = Now();
    if (_signalBus) _signalBus->Fire(RewardedShownSignal{});
    co_return true;
}

void AdsService::AddRewardPreProcessor(RewardPreProcessor preProcessor) {
    // Null pointers and empty functions are dropped here, which lets TryShowRewardedAt call each
    // entry unchecked.
    if (!preProcessor || !*preProcessor) return;
    // Compares pointers, not behaviour: two separately made functions with the same body are both
    // kept.
    if (std::find(_rewardPreProcessors.begin(), _rewardPreProcessors.end(), preProcessor) != _rewardPreProcessors.end())
        return;
    _rewardPreProcessors.push_back(std::move(preProcessor));
}

void AdsService::ShowDebugMenu() {
    _adsAdapter->ShowDebugMenu();
}

void AdsService::ShowBanner() {
    if (!_isAdsEnabled || !_remoteConfig.bannerEnabled) return;
    _isBannerActive = true;
    _adsAdapter->ShowBanner();
    if (_signalBus) _signalBus->Fire(BannerShowSignal{});
}

void AdsService::HideBanner() {
    // Unlike ShowBanner this has no condition, so the hide signal is fired even when no banner was
    // active.
    _isBannerActive = false;
    _adsAdapter->HideBanner();
    if (_signalBus) _signalBus->Fire(BannerHideSignal{});
}

float AdsService::GetBannerHeight() const {
    return _adsAdapter->GetAdaptiveBannerHeight();
}

void AdsService::SetAdsEnabled(bool state) {
    _isAdsEnabled = state;
    // Switching back on does not bring the banner back; that takes another ShowBanner call.
    if (!state) HideBanner();
}

}  // namespace Services::Ads
