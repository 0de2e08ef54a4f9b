#include "ads/monetization/AdsMonetizationService.h"

#include <algorithm>
#include <exception>

#include <nlohmann/json.hpp>

#include "contracts/ads/service/IAdsService.h"
#include "engine/core/Log.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::Services::AdsMonetization {

void AdsMonetizationService::Inject(engine::Injector& in) {
    in.Resolve(_adsService);
    in.TryResolve(_remoteConfigService);
    in.TryResolve(_analyticsService);
}

void AdsMonetizationService::Bootstrap() {
    _cappedPlacements.clear();
    if (!_remoteConfigService) return;
    try {
        _cappedPlacements = nlohmann::json::parse(_remoteConfigService->GetValue(RESTRICTED_PLACEMENTS_KEY).StringValue())
                                .get<std::vector<std::string>>();
    } catch (const std::exception& e) {
        engine::Log::Error("AdsMonetizationService: \"{}\" is not a list of placements: {}", RESTRICTED_PLACEMENTS_KEY,
                           e.what());
        _cappedPlacements.clear();
    }
}

bool AdsMonetizationService::IsPlacementAvailable(const std::string& placement) const {
    return std::find(_cappedPlacements.begin(), _cappedPlacements.end(), placement) == _cappedPlacements.end();
}

engine::Task<bool> AdsMonetizationService::TryShowRewarded(std::string placement) {
    if (!IsPlacementAvailable(placement)) co_return false;
    const bool rewarded = co_await _adsService->TryShowRewarded();
    if (rewarded && _analyticsService)
        _analyticsService->TrackEvent("reward_with_placement", "shown", nlohmann::ordered_json{{"placement", placement}});
    co_return rewarded;
}

}  // namespace Game::Services::AdsMonetization
