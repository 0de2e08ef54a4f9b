/*
 * Connects the ads service to the mediation SDK and to one object for each advert kind. Inject
 * must come first; Initialize then creates those objects, starts the SDK and waits for it to
 * report back. That report completes _initialized and begins the staggered loading. Until
 * Initialize has run, show requests answer false and banner requests do nothing.
 */
#include "ads/adapter/MediationAdsAdapter.h"

#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "engine/ui/Screen.h"
#include "foundation/engine/screen/PhysicalScreenScaleProvider.h"
#include "foundation/app/IAppSessionService.h"

namespace Services::Ads {

// The handler captures a raw this, so it must not stay subscribed. An id of 0 means nothing was
// subscribed.
MediationAdsAdapter::~MediationAdsAdapter() {
    if (_mediation && _initializedSubscription) _mediation->OnInitialized.Remove(_initializedSubscription);
}

void MediationAdsAdapter::Inject(engine::Injector& in) {
    in.Resolve(_mediation);
    in.Resolve(_config);
    in.TryResolve(_analyticsService);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_appSessionService);
}

engine::Task<> MediationAdsAdapter::Initialize(std::function<void()> onBannerExpanded,
                                               std::function<void()> onBannerCollapsed) {
    engine::Log::Info("Ads mediation: initializing");
    // A repeated call skips the set-up and waits on the same completion; the banner handlers from
    // the first call stay in use.
    if (!_interstitial) {
        _adsUnit = _config ? _config->AndroidUnitsIds : Configs::AdsUnitsIds{};
        _interstitial = std::make_unique<MediationInterstitial>(_mediation, _analyticsService, _remoteConfigService,
                                                                _appSessionService, _adsUnit.interstitialId);
        _rewarded = std::make_unique<MediationRewarded>(_mediation, _analyticsService, _adsUnit.rewardedId);
        _banner = std::make_unique<MediationBanner>(_mediation, _analyticsService, _remoteConfigService,
                                                    std::move(onBannerExpanded), std::move(onBannerCollapsed));
        // An SDK that is already up is handled directly, without waiting for an event that may
        // have been raised before this call.
        if (_mediation->IsInitialized()) {
            OnInitialized();
        } else {
            // Subscribed before Initialize is called, so a report raised during that call is not
            // missed.
            _initializedSubscription = _mediation->OnInitialized.Add([this] {
                // The hop to the main thread may run after the adapter is destroyed, so the
                // handler checks _alive before using this.
                BaseMediationAd::DispatchAtMainThread([alive = std::weak_ptr<bool>(_alive), this] {
                    if (!alive.expired()) OnInitialized();
                });
            });
            _mediation->SetSdkKey(_config ? _config->MediationSdkKey : std::string());
            _mediation->Initialize();
        }
    }
    co_await _initialized.GetTask();
}

void MediationAdsAdapter::OnInitialized() {
    // A second report finds the result already set and stops here, so the loads start once.
    if (!_initialized.TrySetResult()) return;
    engine::Log::Info("Ads mediation: initialized");
    LoadAd(_alive, this).Forget();
}

// Static, with a raw self: after each wait, alive has to be checked before self is touched again,
// because the adapter may have been destroyed meanwhile.
engine::Task<> MediationAdsAdapter::LoadAd(std::weak_ptr<bool> alive, MediationAdsAdapter* self) {
    // The banner and the interstitial are given this service, so their first work waits until it
    // has initialised.
    if (self->_remoteConfigService) co_await self->_remoteConfigService->InitializationAwaiter();
    if (alive.expired()) co_return;
    self->_banner->PreparePlacement(self->_adsUnit.bannerId, engine::Color{1, 1, 1, 1}, true);
    self->_interstitial->Load(self->_adsUnit.interstitialId);
    // Measured from the interstitial's request, so time spent waiting for the remote configuration
    // comes on top.
    co_await engine::Delay(REWARDED_LOAD_DELAY_SECONDS, engine::DelayType::Realtime);
    if (alive.expired()) co_return;
    self->_rewarded->Load(self->_adsUnit.rewardedId);
}

// The placement is taken by value, so it lives in the coroutine until the advert has closed.
engine::Task<bool> MediationAdsAdapter::TryShowInterstitial(std::string placement) {
    if (!_interstitial) co_return false;
    co_return co_await _interstitial->TryShow(_adsUnit.interstitialId, placement);
}

// Asks the mediation rather than the interstitial object, so it can be called before Initialize
// has created one.
bool MediationAdsAdapter::IsInterstitialAvailable() const {
    return _mediation && _mediation->IsAdReady(engine::AdFormat::Interstitial, _adsUnit.interstitialId);
}

engine::Task<bool> MediationAdsAdapter::TryShowRewarded(std::string placement) {
    if (!_rewarded) co_return false;
    co_return co_await _rewarded->TryShow(_adsUnit.rewardedId, placement);
}

bool MediationAdsAdapter::IsRewardedAvailable() const {
    return _mediation && _mediation->IsAdReady(engine::AdFormat::Rewarded, _adsUnit.rewardedId);
}

void MediationAdsAdapter::ShowBanner() {
    if (_banner) _banner->Show(_adsUnit.bannerId);
}

void MediationAdsAdapter::HideBanner() {
    if (_banner) _banner->Hide(_adsUnit.bannerId);
}

engine::Rect MediationAdsAdapter::GetBannerLayout() const {
    return _mediation ? _mediation->BannerLayout(_adsUnit.bannerId) : engine::Rect{};
}

float MediationAdsAdapter::GetAdaptiveBannerHeight() const {
    // The full screen width in density-independent pixels; a phone's is about 360.
    const float density = ::Services::Screen::PhysicalScreenScaleProvider::GetPhysicalScreenScaleFactor();
    const float width = static_cast<float>(engine::Screen::Width());
    // A screen 1080 px wide at density 3 gives 360. A zero width or density, as with no screen
    // yet, falls back to 360 and avoids dividing by zero.
    const float widthDp = density > 0 && width > 0 ? width / density : 360.0f;
    return _mediation ? _mediation->AdaptiveBannerHeight(widthDp) : 0;
}

void MediationAdsAdapter::ShowDebugMenu() {
    if (_mediation) _mediation->ShowMediationDebugger();
}

// Without a mediation the answer is no consent.
bool MediationAdsAdapter::HasUserConsent() const {
    return _mediation && _mediation->HasUserConsent();
}

}  // namespace Services::Ads
