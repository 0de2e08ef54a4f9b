#pragma once
#include "ads/monetization/IAdsMonetizationService.h"

namespace Game::Services::AdsMonetization {

// No placement is available yet, so no rewarded advertisement is ever shown.
class AdsMonetizationService final : public IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string placement) override;
    // No capping rules yet: no interstitial is shown.
    engine::Task<bool> TryShowInterstitial(std::string) override { co_return false; }
};

}  // namespace Game::Services::AdsMonetization
