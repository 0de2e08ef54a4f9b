#pragma once
#include <functional>
#include <memory>

#include "ads/adapter/IBaseAdsAdapter.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Callbacks.h"
#include "engine/di/Injector.h"
#include "engine/platform/IAdMediation.h"
#include "sdk/config/assets/AdsConfig.h"

namespace Services::Ads {

// The ad-mediation SDK behind the game's ads. Only its start-up exists yet: no ad is loaded or shown.
class MediationAdsAdapter final : public IBaseAdsAdapter {
public:
    MediationAdsAdapter() = default;
    ~MediationAdsAdapter() override;
    MediationAdsAdapter(const MediationAdsAdapter&) = delete;
    MediationAdsAdapter& operator=(const MediationAdsAdapter&) = delete;

    // The platform's ad mediation and the ads configuration.
    void Inject(engine::Injector& in);

    engine::Task<> Initialize(std::function<void()> onBannerExpanded,
                              std::function<void()> onBannerCollapsed) override;
    void ShowMediationDebugger() override;

private:
    void Unsubscribe();

    std::shared_ptr<engine::IAdMediation> _mediation;
    std::shared_ptr<Configs::AdsConfig> _config;
    std::function<void()> _onBannerExpanded;
    std::function<void()> _onBannerCollapsed;
    engine::CompletionSource<> _initialized;
    engine::Callbacks<>::Id _initializedSubscription = 0;
    engine::Callbacks<const engine::AdInfo&>::Id _expandedSubscription = 0;
    engine::Callbacks<const engine::AdInfo&>::Id _collapsedSubscription = 0;
};

}  // namespace Services::Ads
