#include "ads/service/AdsService.h"

namespace Services::Ads {

void AdsService::Inject(engine::Injector& in) {
    in.Resolve(_adsAdapter);
}

engine::Task<> AdsService::PreBootstrap() {
    std::function<void()> onBannerExpanded = [] {};
    std::function<void()> onBannerCollapsed = [] {};
    co_await _adsAdapter->Initialize(std::move(onBannerExpanded), std::move(onBannerCollapsed));
}

bool AdsService::IsRewardedAvailable() const {
    return _adsAdapter->IsRewardedAvailable();
}

engine::Task<bool> AdsService::TryShowRewarded() {
    if (_isCurrentlyShowing) co_return false;
    _isCurrentlyShowing = true;
    bool rewarded = false;
    try {
        rewarded = co_await _adsAdapter->TryShowRewarded();
    } catch (...) {
        _isCurrentlyShowing = false;
        throw;
    }
    _isCurrentlyShowing = false;
    co_return rewarded;
}

void AdsService::ShowDebugMenu() {
    _adsAdapter->ShowMediationDebugger();
}

}  // namespace Services::Ads
