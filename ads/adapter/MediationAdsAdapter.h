#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "ads/adapter/IAdsAdapter.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Callbacks.h"
#include "engine/di/Injector.h"
#include "engine/platform/IAdMediation.h"
#include "sdk/config/assets/AdsConfig.h"

namespace Services::Ads {

// The ad-mediation SDK behind the game's ads. It keeps one rewarded advertisement loaded, retrying failed
// loads after a back-off that grows with each failure in a row (1, 4, 9 ... s, at most 60 s).
class MediationAdsAdapter final : public IAdsAdapter {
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
    engine::Task<bool> TryShowRewarded() override;
    bool IsRewardedAvailable() const override;

    static constexpr float MAX_LOAD_BACKOFF_SECONDS = 60;

private:
    void Unsubscribe();
    void SubscribeRewarded();
    void LoadRewarded();
    engine::Task<> LoadRewardedAfterBackoff(int failures);
    const std::string& RewardedId() const;

    std::shared_ptr<engine::IAdMediation> _mediation;
    std::shared_ptr<Configs::AdsConfig> _config;
    std::function<void()> _onBannerExpanded;
    std::function<void()> _onBannerCollapsed;
    engine::CompletionSource<> _initialized;
    engine::Callbacks<>::Id _initializedSubscription = 0;
    engine::Callbacks<const engine::AdInfo&>::Id _expandedSubscription = 0;
    engine::Callbacks<const engine::AdInfo&>::Id _collapsedSubscription = 0;

    engine::Callbacks<const engine::AdInfo&>::Id _loadedSubscription = 0;
    engine::Callbacks<engine::AdFormat, const std::string&, const engine::AdError&>::Id _loadFailedSubscription = 0;
    engine::Callbacks<const engine::AdInfo&, const engine::AdError&>::Id _displayFailedSubscription = 0;
    engine::Callbacks<const engine::AdInfo&, const engine::AdReward&>::Id _rewardedSubscription = 0;
    engine::Callbacks<const engine::AdInfo&>::Id _hiddenSubscription = 0;
    std::optional<engine::CompletionSource<bool>> _rewardedShow;
    bool _isRewarded = false;
    int _rewardedLoadErrors = 0;
    // Outlives the adapter in a pending back-off, so a retry after the adapter is gone does nothing.
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Services::Ads
