#pragma once
#include <memory>

#include "ads/adapter/IAdsAdapter.h"
#include "contracts/ads/service/IAdsService.h"
#include "engine/di/Injector.h"

namespace Services::Ads {

// Starts the mediation adapter and runs rewarded advertisements one at a time; there are no ads settings to
// read yet, and banners change nothing.
class AdsService final : public IAdsService {
public:
    void Inject(engine::Injector& in);

    engine::Task<> PreBootstrap() override;
    void Bootstrap() override {}
    void ShowDebugMenu() override;
    bool IsRewardedAvailable() const override;
    engine::Task<bool> TryShowRewarded() override;

private:
    std::shared_ptr<IAdsAdapter> _adsAdapter;
    bool _isCurrentlyShowing = false;
};

}  // namespace Services::Ads
