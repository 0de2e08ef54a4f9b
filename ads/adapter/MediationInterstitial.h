#pragma once
#include <memory>
#include <optional>
#include <string>

#include "ads/adapter/BaseMediationAd.h"
#include "engine/async/CompletionSource.h"

namespace Services::AppSession {
class IAppSessionService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Services::Ads {

// The interstitial unit: kept loaded, retried after a growing back-off, its first loads of a run marked
// with the "firstNInterShows:true" keyword.
class MediationInterstitial final : public BaseMediationAd {
public:
    static constexpr const char* FIRST_N_INTER_SHOWS_KEYWORD = "firstNInterShows:true";

    MediationInterstitial(std::shared_ptr<engine::IAdMediation> mediation,
                          std::shared_ptr<Analytics::IAnalyticsService> analyticsService,
                          std::shared_ptr<RemoteConfig::IRemoteConfigService> remoteConfigService,
                          std::shared_ptr<AppSession::IAppSessionService> appSessionService,
                          std::string adUnitId);

    AdFormat Format() const override { return AdFormat::Interstitial; }

    void Load(const std::string& adUnitId);
    // Completes when the advert was closed (true) or failed to display (false); false at once when none is
    // ready or a show of this unit is still pending.
    engine::Task<bool> TryShow(const std::string& adUnitId, const std::string& placement = {});

private:
    void LoadNow(const std::string& adUnitId);
    void ReadKeywordRule();

    std::string _adUnitId;
    int _loadErrorsCount = 0;
    std::optional<engine::CompletionSource<bool>> _showCompletion;
    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<AppSession::IAppSessionService> _appSessionService;
    bool _firstNInterShowsFirstSessionOnly = false;
    int _firstNInterShows = 0;
    int _intersCount = 0;
};

}  // namespace Services::Ads
