#pragma once
#include <memory>
#include <string>
#include <vector>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/di/Injector.h"

namespace Services::Ads {
class IAdsService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::Services::AdsMonetization {

// The game's door to advertising. Rewarded advertisements go through the ads service, except at the
// placements the remote configuration restricts; a granted reward is reported with its placement.
class AdsMonetizationService final : public IAdsMonetizationService {
public:
    static constexpr const char* RESTRICTED_PLACEMENTS_KEY = "restrictedAdsPlacements";

    void Inject(engine::Injector& in);

    // Reads the restricted placements; an unreadable list restricts none.
    void Bootstrap() override;
    engine::Task<bool> TryShowRewarded(std::string placement) override;
    // No capping rules yet: no interstitial is shown.
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }

    bool IsPlacementAvailable(const std::string& placement) const;

private:
    std::shared_ptr<::Services::Ads::IAdsService> _adsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::vector<std::string> _cappedPlacements;
};

}  // namespace Game::Services::AdsMonetization
