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

void AdsService::ShowDebugMenu() {
    _adsAdapter->ShowMediationDebugger();
}

}  // namespace Services::Ads
