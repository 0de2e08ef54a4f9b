#pragma once
#include <memory>

#include "ads/adapter/IBaseAdsAdapter.h"
#include "ads/service/IAdsService.h"
#include "engine/di/Injector.h"

namespace Services::Ads {

// Starts the mediation adapter; there are no ads settings to read yet, and banners change nothing.
class AdsService final : public IAdsService {
public:
    void Inject(engine::Injector& in);

    engine::Task<> PreBootstrap() override;
    void Bootstrap() override {}
    void ShowDebugMenu() override;

private:
    std::shared_ptr<IBaseAdsAdapter> _adsAdapter;
};

}  // namespace Services::Ads
