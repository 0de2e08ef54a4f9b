#pragma once
#include <functional>
#include <memory>

#include "ads/adapter/IAdsAdapter.h"
#include "ads/adapter/MediationBanner.h"
#include "ads/adapter/MediationInterstitial.h"
#include "ads/adapter/MediationRewarded.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Callbacks.h"
#include "engine/di/Injector.h"
#include "engine/platform/IAdMediation.h"
#include "sdk/config/assets/AdsConfig.h"
#include "sdk/config/assets/AdsUnitsIds.h"

namespace Services::Ads {

// The only code that talks to the ad-mediation SDK. Once the SDK is up it prepares the banner, loads the
// interstitial and, 10 s later, the rewarded advert; each kind then keeps itself loaded.
class MediationAdsAdapter final : public IAdsAdapter {
public:
    static constexpr float REWARDED_LOAD_DELAY_SECONDS = 10;

    MediationAdsAdapter() = default;
    ~MediationAdsAdapter() override;
    MediationAdsAdapter(const MediationAdsAdapter&) = delete;
    MediationAdsAdapter& operator=(const MediationAdsAdapter&) = delete;

    // The platform's ad mediation and the ads configuration; analytics, the remote configuration and the
    // app session when bound.
    void Inject(engine::Injector& in);

    engine::Task<> Initialize(std::function<void()> onBannerExpanded,
                              std::function<void()> onBannerCollapsed) override;
    engine::Task<bool> TryShowInterstitial(std::string placement = {}) override;
    bool IsInterstitialAvailable() const override;
    engine::Task<bool> TryShowRewarded(std::string placement = {}) override;
    bool IsRewardedAvailable() const override;
    void ShowBanner() override;
    void HideBanner() override;
    engine::Rect GetBannerLayout() const override;
    float GetAdaptiveBannerHeight() const override;
    void ShowDebugMenu() override;
    bool HasUserConsent() const override;

private:
    static engine::Task<> LoadAd(std::weak_ptr<bool> alive, MediationAdsAdapter* self);
    void OnInitialized();

    std::shared_ptr<engine::IAdMediation> _mediation;
    std::shared_ptr<Configs::AdsConfig> _config;
    std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<AppSession::IAppSessionService> _appSessionService;
    Configs::AdsUnitsIds _adsUnit;
    std::unique_ptr<MediationInterstitial> _interstitial;
    std::unique_ptr<MediationRewarded> _rewarded;
    std::unique_ptr<MediationBanner> _banner;
    engine::CompletionSource<> _initialized;
    engine::Callbacks<>::Id _initializedSubscription = 0;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Services::Ads
