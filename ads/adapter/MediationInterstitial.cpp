/*
 * Keeps an interstitial loaded and answers each show request through the SDK's events. A close, a
 * failed display and a failed load each call Load, which backs off by the number of failures in a
 * row and then runs LoadNow. TryShow waits on _showCompletion, which the close or display-failure
 * handler settles, so one show can be open at a time. The constructor only subscribes; the first
 * Load has to come from the caller.
 */
#include "ads/adapter/MediationInterstitial.h"

#include <algorithm>
#include <cstdint>
#include <exception>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Log.h"
#include "foundation/app/IAppSessionService.h"

namespace Services::Ads {

MediationInterstitial::MediationInterstitial(std::shared_ptr<engine::IAdMediation> mediation,
                                             std::shared_ptr<Analytics::IAnalyticsService> analyticsService,
                                             std::shared_ptr<RemoteConfig::IRemoteConfigService> remoteConfigService,
                                             std::shared_ptr<AppSession::IAppSessionService> appSessionService,
                                             std::string adUnitId)
    : BaseMediationAd(std::move(mediation), std::move(analyticsService)),
      _adUnitId(std::move(adUnitId)),
      _remoteConfigService(std::move(remoteConfigService)),
      _appSessionService(std::move(appSessionService)) {
    Subscribe(_mediation->OnAdLoaded, [this](const engine::AdInfo& info) {
        if (!IsMine(info)) return;
        TrackEvent("inter_load_success");
        engine::Log::Info("Ads mediation: interstitial loaded");
        // Ends the run of failures, so the next failure waits 1 s again.
        _loadErrorsCount = 0;
    });
    Subscribe(
        _mediation->OnAdLoadFailed, [this](engine::AdFormat format, const std::string&, const engine::AdError& error) {
            if (!IsMine(format)) return;
            TrackEvent("inter_load_fail");
            engine::Log::Info("Ads mediation: interstitial failed to load ({} {})", error.code, error.message);
            // Must rise before Load, which hands the count to the back-off: the third failure in a
            // row has to wait 9 s, not 4.
            ++_loadErrorsCount;
            Load(_adUnitId);
        });
    Subscribe(
        _mediation->OnAdDisplayFailed, [this](const engine::AdInfo& info, const engine::AdError& error) {
            if (!IsMine(info)) return;
            engine::Log::Info("Ads mediation: interstitial failed to show ({} {})", error.code, error.message);
            // Empty until the first TryShow, hence the check.
            if (_showCompletion) _showCompletion->TrySetResult(false);
            Load(_adUnitId);
        });
    Subscribe(_mediation->OnAdClicked, [this](const engine::AdInfo& info) {
        if (!IsMine(info)) return;
        engine::Log::Info("Ads mediation: interstitial clicked");
        TrackEvent("inter_clicked");
    });
    Subscribe(_mediation->OnAdHidden, [this](const engine::AdInfo& info) {
        if (!IsMine(info)) return;
        engine::Log::Info("Ads mediation: interstitial closed");
        // Tracked when the advert closes, unlike "rewarded_shown", which is tracked when the
        // advert appears.
        TrackEvent("inter_shown");
        if (_showCompletion) _showCompletion->TrySetResult(true);
        Load(_adUnitId);
    });
    Subscribe(_mediation->OnAdRevenuePaid, [this](const engine::AdInfo& info) {
        if (IsMine(info)) TrackAdImpression(info.adUnitId, info);
    });
}

void MediationInterstitial::Load(const std::string& adUnitId) {
    engine::Log::Info("Ads mediation: loading an interstitial");
    // Tracked when the load is asked for, before any back-off, so it can precede the SDK request
    // by up to a minute.
    TrackEvent("inter_load_start");
    LoadAfterBackoff(_loadErrorsCount, [this, adUnitId] { LoadNow(adUnitId); });
}

void MediationInterstitial::ReadKeywordRule() {
    if (!_remoteConfigService) return;
    try {
        // Both values are read into locals before either is stored, so a throw on the second
        // leaves the previous rule whole.
        const bool firstSessionOnly = _remoteConfigService->GetValue("firstNInterShowsFirstSessionOnly").BoolValue();
        const auto firstN = _remoteConfigService->GetValue("firstNInterShows").LongValue();
        _firstNInterShowsFirstSessionOnly = firstSessionOnly;
        // A negative count becomes 0, which tags no load.
        _firstNInterShows = static_cast<int>(std::clamp<std::int64_t>(firstN, 0, 1 << 30));
    } catch (const std::exception& e) {
        engine::Log::Error("Ads mediation: the interstitial keyword rule could not be read: {}", e.what());
    }
}

void MediationInterstitial::LoadNow(const std::string& adUnitId) {
    // Read again before each load, so a changed remote value takes effect from the next load on.
    ReadKeywordRule();
    // Cleared first, or the keyword of an earlier load would stay on loads past the limit.
    _mediation->SetTargetingKeywords({});
    // Without a session service the session limit does not apply.
    const bool laterSession =
        _firstNInterShowsFirstSessionOnly && _appSessionService && _appSessionService->GetSessionNumber() > 1;
    // With a limit of 2, the loads made at counts 0 and 1 are tagged and the one at count 2 is
    // not.
    if (!(laterSession || _intersCount >= _firstNInterShows))
        _mediation->SetTargetingKeywords({FIRST_N_INTER_SHOWS_KEYWORD});
    _mediation->LoadAd(engine::AdFormat::Interstitial, adUnitId);
    // Counts requests and not shows, so retries after a failed load use up the limit too.
    ++_intersCount;
}

engine::Task<bool> MediationInterstitial::TryShow(const std::string& adUnitId, const std::string& placement) {
    // A second caller would take the first one's completion and leave it waiting for ever.
    if (_showCompletion && !_showCompletion->IsCompleted()) co_return false;
    _showCompletion.emplace();
    // Taken before ShowAd, because the handlers may settle the completion and a later show may
    // replace it; this copy still belongs to this call.
    const engine::SharedTask<bool> shown = _showCompletion->GetTask();
    if (!_mediation->IsAdReady(engine::AdFormat::Interstitial, adUnitId)) {
        // Settled even though nobody waits on it: left open, it would count as a pending show and
        // all later calls would be refused.
        _showCompletion->TrySetResult(false);
        co_return false;
    }
    TrackEvent("inter_show");
    _mediation->ShowAd(engine::AdFormat::Interstitial, adUnitId, placement);
    co_return co_await shown;
}

}  // namespace Services::Ads
