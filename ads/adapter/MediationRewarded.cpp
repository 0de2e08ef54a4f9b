/*
 * Keeps a rewarded advert loaded and turns each show into a yes or no on its reward. The reward
 * event only sets _isRewarded; the answer is given when the advert closes, so a grant counts only
 * if it arrives before the close. A close or a failure of either kind leads back to Load, which
 * the caller has to start the first time.
 */
#include "ads/adapter/MediationRewarded.h"

#include <utility>

#include "engine/core/Log.h"

namespace Services::Ads {

MediationRewarded::MediationRewarded(std::shared_ptr<engine::IAdMediation> mediation,
                                     std::shared_ptr<Analytics::IAnalyticsService> analyticsService,
                                     std::string adUnitId)
    : BaseMediationAd(std::move(mediation), std::move(analyticsService)), _adUnitId(std::move(adUnitId)) {
    Subscribe(_mediation->OnAdLoaded, [this](const engine::AdInfo& info) {
        if (!IsMine(info)) return;
        engine::Log::Info("Ads mediation: rewarded loaded");
        TrackEvent("rewarded_load_success");
        // This unit has its own count, so failed interstitial loads do not lengthen its waits.
        _loadErrorsCount = 0;
    });
    Subscribe(_mediation->OnAdLoadFailed,
              [this](engine::AdFormat format, const std::string&, const engine::AdError& error) {
                  if (!IsMine(format)) return;
                  engine::Log::Info("Ads mediation: rewarded failed to load ({} {})", error.code, error.message);
                  TrackEvent("rewarded_load_fail");
                  // Raised before Load reads it, so the first failure already waits 1 s.
                  ++_loadErrorsCount;
                  Load(_adUnitId);
              });
    Subscribe(_mediation->OnAdRewarded, [this](const engine::AdInfo& info, const engine::AdReward& reward) {
        if (!IsMine(info)) return;
        engine::Log::Info("Ads mediation: rewarded granted {} {}", reward.amount, reward.label);
        // A late reward with no show waiting must not pay the next advert.
        if (IsShowPending()) _isRewarded = true;
    });
    Subscribe(_mediation->OnAdDisplayed, [this](const engine::AdInfo& info) {
        if (!IsMine(info)) return;
        engine::Log::Info("Ads mediation: rewarded shown");
        // Marks the advert on screen, while "rewarded_show" marks the request made in TryShow; a
        // failed display leaves the second without the first.
        TrackEvent("rewarded_shown");
    });
    Subscribe(_mediation->OnAdClicked, [this](const engine::AdInfo& info) {
        if (!IsMine(info)) return;
        engine::Log::Info("Ads mediation: rewarded clicked");
        TrackEvent("rewarded_clicked");
    });
    Subscribe(_mediation->OnAdHidden, [this](const engine::AdInfo& info) {
        if (!IsMine(info)) return;
        engine::Log::Info("Ads mediation: rewarded closed");
        TrackEvent("rewarded_closed");
        // Read and cleared in one step, before the completion is settled, because the caller that
        // resumes may start another show. With no grant this is false, and so is the answer.
        const bool rewarded = std::exchange(_isRewarded, false);
        if (_showCompletion) _showCompletion->TrySetResult(rewarded);
        Load(_adUnitId);
    });
    Subscribe(_mediation->OnAdDisplayFailed, [this](const engine::AdInfo& info, const engine::AdError& error) {
        if (!IsMine(info)) return;
        engine::Log::Info("Ads mediation: rewarded failed to show ({} {})", error.code, error.message);
        // A display failure pays nothing, even if a grant was recorded for this show.
        _isRewarded = false;
        if (_showCompletion) _showCompletion->TrySetResult(false);
        Load(_adUnitId);
    });
    Subscribe(_mediation->OnAdRevenuePaid, [this](const engine::AdInfo& info) {
        if (IsMine(info)) TrackAdImpression(info.adUnitId, info);
    });
}

void MediationRewarded::Load(const std::string& adUnitId) {
    engine::Log::Info("Ads mediation: loading a rewarded advert");
    TrackEvent("rewarded_load_start");
    // The unit id is copied into the callback because it may run after the wait, when the
    // reference is gone.
    LoadAfterBackoff(_loadErrorsCount,
                     [this, adUnitId] { _mediation->LoadAd(engine::AdFormat::Rewarded, adUnitId); });
}

engine::Task<bool> MediationRewarded::TryShow(const std::string& adUnitId, const std::string& placement) {
    // Replacing an open completion would cut the first caller off from its answer, so the second
    // caller gets false.
    if (IsShowPending()) co_return false;
    _showCompletion.emplace();
    const engine::SharedTask<bool> shown = _showCompletion->GetTask();
    if (!_mediation->IsAdReady(engine::AdFormat::Rewarded, adUnitId)) {
        // Closes the completion just made, so that the next call is not taken for a second show.
        _showCompletion->TrySetResult(false);
        co_return false;
    }
    // Cleared before ShowAd and not after it, so a grant reported during that call is kept.
    _isRewarded = false;
    TrackEvent("rewarded_show");
    _mediation->ShowAd(engine::AdFormat::Rewarded, adUnitId, placement);
    co_return co_await shown;
}

}  // namespace Services::Ads
