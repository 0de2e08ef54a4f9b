#pragma once
#include "ads/monetization/IAdsMonetizationService.h"

namespace Game::Services::AdsMonetization {

// No placement is available yet, so no rewarded advertisement is ever shown.
class AdsMonetizationService final : public IAdsMonetizationService {
public:
    void Bootstrap() override {}
    engine::Task<bool> TryShowRewarded(std::string placement) override;
};

}  // namespace Game::Services::AdsMonetization
