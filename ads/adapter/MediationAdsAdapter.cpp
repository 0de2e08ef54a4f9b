#include "ads/adapter/MediationAdsAdapter.h"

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
    if (_mediation->IsInitialized()) {
        _initialized.TrySetResult();
    } else {
        _initializedSubscription = _mediation->OnInitialized.Add([this] { _initialized.TrySetResult(); });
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
}

void MediationAdsAdapter::ShowMediationDebugger() {
    if (_mediation) _mediation->ShowMediationDebugger();
}

}  // namespace Services::Ads
