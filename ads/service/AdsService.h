#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "ads/adapter/IAdsAdapter.h"
#include "ads/service/ParserResult.h"
#include "contracts/ads/service/IAdsService.h"
#include "engine/core/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"

namespace engine {
class ISocialSdk;
}
namespace Services::AppSession {
class IAppSessionService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Services::Ads {

// Decides whether an interstitial may be shown at all: a timeout that grows with the interstitials already
// shown in this run (its own list in the first session), a pause after a granted rewarded advert, the
// master switch and nothing else on screen. Runs rewarded adverts, shows and hides the banner and fires
// the four ad signals. Times between adverts are read on the monotonic clock, so a clock set back or a
// summer-time change does not hold interstitials back.
class AdsService final : public IAdsService, public engine::IDisposable {
public:
    using RewardPreProcessor = std::shared_ptr<std::function<engine::Task<bool>()>>;
    static constexpr float PRE_BOOTSTRAP_TIMEOUT_SECONDS = 5;

    void Inject(engine::Injector& in);
    void Dispose() override;

    engine::Task<> PreBootstrap() override;
    void Bootstrap() override;
    bool IsAdsEnabled() const override { return _isAdsEnabled; }
    bool IsInterstitialAvailable() const override;
    bool IsRewardedAvailable() const override;
    bool IsBannerActive() const override { return _isBannerActive; }
    engine::Task<bool> TryShowInterstitial(std::string placement = {}) override;
    bool IsInterstitialCanBePresented() const override;
    engine::Task<bool> TryShowRewarded() override { return TryShowRewardedAt({}); }
    engine::Task<bool> TryShowRewardedAt(std::string placement) override;
    void ShowDebugMenu() override;
    void ShowBanner() override;
    void HideBanner() override;
    float GetBannerHeight() const override;
    void SetAdsEnabled(bool state) override;

    // Runs before every rewarded advert, in the order added; the first false cancels the advert. The same
    // pre-processor is added once.
    void AddRewardPreProcessor(RewardPreProcessor preProcessor);
    const ParserResult& Rules() const { return _remoteConfig; }

private:
    double Now() const { return _clock->MonotonicSeconds(); }
    static double SecondsSince(const std::optional<double>& time, double now);
    void HandleAppBootstrapped();

    std::shared_ptr<IAdsAdapter> _adsAdapter;
    std::shared_ptr<RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<AppSession::IAppSessionService> _appSessionService;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<engine::IClock> _clock;
    std::shared_ptr<engine::ISocialSdk> _socialSdk;
    ParserResult _remoteConfig;
    bool _isBannerActive = false;
    // Monotonic seconds; none: never.
    std::optional<double> _rewardedLastShowTime;
    std::optional<double> _interLastShowTime;
    bool _isAdsEnabled = true;
    std::vector<RewardPreProcessor> _rewardPreProcessors;
    bool _isCurrentlyShowing = false;
    int _intersCount = 0;
    bool _isSubscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Services::Ads
