#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/adapter/BaseMediationAd.h"
#include "engine/core/Color.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Services::Ads {

// The banner unit at the top of the screen. Left to the SDK it refreshes itself; with "customBannerRefresh"
// the game loads a new banner after each period of time the banner was visible.
class MediationBanner final : public BaseMediationAd {
public:
    static constexpr int FALLBACK_REFRESH_SECONDS = 10;

    MediationBanner(std::shared_ptr<engine::IAdMediation> mediation,
                    std::shared_ptr<Analytics::IAnalyticsService> analyticsService,
                    std::shared_ptr<RemoteConfig::IRemoteConfigService> remoteConfigService,
                    std::function<void()> onExpanded, std::function<void()> onCollapsed);

    AdFormat Format() const override { return AdFormat::Banner; }

    void PreparePlacement(const std::string& adUnitId, engine::Color color, bool adaptive);
    void Show(const std::string& adUnitId);
    void Hide(const std::string& adUnitId);
    // Seconds of visible time in the current refresh cycle.
    int GetRefreshTimeout() const;

private:
    static engine::Task<> RunManualRefresh(std::weak_ptr<bool> alive, MediationBanner* self, std::string adUnitId);
    void StartManualRefresh(const std::string& adUnitId);
    void ReadRefreshRules();
    void ShowPrepared();

    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::function<void()> _onExpanded;
    std::function<void()> _onCollapsed;
    bool _manualRefreshStarted = false;
    bool _customBannerRefresh = false;
    std::vector<int> _customBannerRefreshRatePerShow;
    int _customBannerRefreshRate = FALLBACK_REFRESH_SECONDS;
    int _showsCount = 0;
    bool _isShown = false;
    // A show asked for before the banner exists waits for it.
    bool _prepared = false;
    std::string _adUnitId;
    std::shared_ptr<bool> _refreshAlive = std::make_shared<bool>(true);
};

}  // namespace Services::Ads
