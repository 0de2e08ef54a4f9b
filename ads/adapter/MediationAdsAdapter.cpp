#include "ads/adapter/MediationAdsAdapter.h"

#include <algorithm>

#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/Log.h"

namespace Services::Ads {

MediationAdsAdapter::~MediationAdsAdapter() {
    Unsubscribe();
}

void MediationAdsAdapter::Inject(engine::Injector& in) {
    in.Resolve(_mediation);
    in.Resolve(_config);
}

engine::Task<> MediationAdsAdapter::Initialize(std::function<void()> onBannerExpanded,
                                               std::function<void()> onBannerCollapsed) {
    engine::Log::Info("Ads mediation: initializing");
    _onBannerExpanded = std::move(onBannerExpanded);
    _onBannerCollapsed = std::move(onBannerCollapsed);
    Unsubscribe();
    _expandedSubscription = _mediation->OnBannerExpanded.Add([this](const engine::AdInfo&) {
        if (_onBannerExpanded) _onBannerExpanded();
    });
    _collapsedSubscription = _mediation->OnBannerCollapsed.Add([this](const engine::AdInfo&) {
        if (_onBannerCollapsed) _onBannerCollapsed();
    });
    SubscribeRewarded();
    if (_mediation->IsInitialized()) {
        _initialized.TrySetResult();
        LoadRewarded();
    } else {
        _initializedSubscription = _mediation->OnInitialized.Add([this] {
            _initialized.TrySetResult();
            LoadRewarded();
        });
        _mediation->SetSdkKey(_config->MediationSdkKey);
        _mediation->Initialize();
    }
    co_await _initialized.GetTask();
}

void MediationAdsAdapter::Unsubscribe() {
    if (!_mediation) return;
    if (_initializedSubscription)
        _mediation->OnInitialized.Remove(std::exchange(_initializedSubscription, 0));
    if (_expandedSubscription) _mediation->OnBannerExpanded.Remove(std::exchange(_expandedSubscription, 0));
    if (_collapsedSubscription)
        _mediation->OnBannerCollapsed.Remove(std::exchange(_collapsedSubscription, 0));
    if (_loadedSubscription) _mediation->OnAdLoaded.Remove(std::exchange(_loadedSubscription, 0));
    if (_loadFailedSubscription) _mediation->OnAdLoadFailed.Remove(std::exchange(_loadFailedSubscription, 0));
    if (_displayFailedSubscription)
        _mediation->OnAdDisplayFailed.Remove(std::exchange(_displayFailedSubscription, 0));
    if (_rewardedSubscription) _mediation->OnAdRewarded.Remove(std::exchange(_rewardedSubscription, 0));
    if (_hiddenSubscription) _mediation->OnAdHidden.Remove(std::exchange(_hiddenSubscription, 0));
}

const std::string& MediationAdsAdapter::RewardedId() const {
    static const std::string none;
    return _config ? _config->AndroidUnitsIds.rewardedId : none;
}

void MediationAdsAdapter::SubscribeRewarded() {
    const auto isRewarded = [](engine::AdFormat format) { return format == engine::AdFormat::Rewarded; };
    _loadedSubscription = _mediation->OnAdLoaded.Add([this, isRewarded](const engine::AdInfo& info) {
        if (!isRewarded(info.format)) return;
        engine::Log::Info("Ads mediation: rewarded loaded");
        _rewardedLoadErrors = 0;
    });
    _loadFailedSubscription = _mediation->OnAdLoadFailed.Add(
        [this, isRewarded](engine::AdFormat format, const std::string&, const engine::AdError& error) {
            if (!isRewarded(format)) return;
            engine::Log::Info("Ads mediation: rewarded failed to load ({} {})", error.code, error.message);
            ++_rewardedLoadErrors;
            LoadRewarded();
        });
    _rewardedSubscription =
        _mediation->OnAdRewarded.Add([this, isRewarded](const engine::AdInfo& info, const engine::AdReward&) {
            if (isRewarded(info.format)) _isRewarded = true;
        });
    _hiddenSubscription = _mediation->OnAdHidden.Add([this, isRewarded](const engine::AdInfo& info) {
        if (!isRewarded(info.format)) return;
        const bool rewarded = std::exchange(_isRewarded, false);
        if (_rewardedShow) _rewardedShow->TrySetResult(rewarded);
        LoadRewarded();
    });
    _displayFailedSubscription = _mediation->OnAdDisplayFailed.Add(
        [this, isRewarded](const engine::AdInfo& info, const engine::AdError& error) {
            if (!isRewarded(info.format)) return;
            engine::Log::Info("Ads mediation: rewarded failed to show ({} {})", error.code, error.message);
            _isRewarded = false;
            if (_rewardedShow) _rewardedShow->TrySetResult(false);
            LoadRewarded();
        });
}

void MediationAdsAdapter::LoadRewarded() {
    if (_rewardedLoadErrors == 0) {
        _mediation->LoadAd(engine::AdFormat::Rewarded, RewardedId());
        return;
    }
    LoadRewardedAfterBackoff(_rewardedLoadErrors).Forget();
}

engine::Task<> MediationAdsAdapter::LoadRewardedAfterBackoff(int failures) {
    const std::weak_ptr<bool> alive = _alive;
    const float wait = std::min(static_cast<float>(failures) * static_cast<float>(failures), MAX_LOAD_BACKOFF_SECONDS);
    co_await engine::Delay(wait, engine::DelayType::Realtime);
    if (alive.expired() || !_mediation) co_return;
    _mediation->LoadAd(engine::AdFormat::Rewarded, RewardedId());
}

engine::Task<bool> MediationAdsAdapter::TryShowRewarded() {
    if (!_mediation || !_mediation->IsAdReady(engine::AdFormat::Rewarded, RewardedId())) co_return false;
    _rewardedShow.emplace();
    _isRewarded = false;
    const engine::SharedTask<bool> shown = _rewardedShow->GetTask();
    _mediation->ShowAd(engine::AdFormat::Rewarded, RewardedId());
    co_return co_await shown;
}

bool MediationAdsAdapter::IsRewardedAvailable() const {
    return _mediation && _mediation->IsAdReady(engine::AdFormat::Rewarded, RewardedId());
}

void MediationAdsAdapter::ShowMediationDebugger() {
    if (_mediation) _mediation->ShowMediationDebugger();
}

}  // namespace Services::Ads
