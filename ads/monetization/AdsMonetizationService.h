#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ads/monetization/CrossPromoInsteadInter.h"
#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "engine/core/Clock.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/tutorial/TutorialStep.h"

namespace Navigation {
class QueueNavigator;
}
namespace Services::Ads {
class IAdsService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Game::Services::Currency {
class ICurrencyService;
}

namespace Game::Services::AdsMonetization {

// The game's door to advertising. An interstitial request may be answered by the cross-promotion modal
// instead; restricted placements get nothing; until a chosen tutorial step is done interstitials wait,
// unless the game has run long enough; and when the reward for interstitials is on, the advert is
// announced by a countdown alert and pays coins. The timing itself is the ads service's. Rewarded requests
// only pass the restricted placements and are reported with their placement.
class AdsMonetizationService final : public IAdsMonetizationService, public engine::IDisposable {
public:
    static constexpr const char* RESTRICTED_PLACEMENTS_KEY = "restrictedAdsPlacements";

    void Inject(engine::Injector& in);
    void Dispose() override;

    // Reads the placement rules (an unreadable list restricts nothing), then shows the banner.
    void Bootstrap() override;
    bool IsAdsEnabled() const override;
    bool IsBannerActive() const override;
    void SetAdsEnabled(bool isEnabled) override;
    void HideBanner() override;
    void ShowBanner() override;
    engine::Task<bool> TryShowInterstitial(std::string placement) override;
    engine::Task<bool> TryShowRewarded(std::string placement) override;

    engine::Task<bool> TryShowInterstitialWithReward(std::string placement);
    // Without a placement rule; the placement, when given, only goes to the SDK's reports.
    engine::Task<bool> TryShowInterstitial();
    engine::Task<bool> TryShowRewarded();
    bool IsPlacementAvailable(const std::string& placement) const;

    int IntersShownCount() const { return _intersShownCount; }

private:
    void HandleGameBootstrapped();
    engine::Task<bool> ShowPlainInterstitial(std::string placement);
    void ReadTutorialGate();
    bool IsTutorialGateOpen() const;
    std::vector<std::string> ReadPlacements(const char* key) const;

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Ads::IAdsService> _adsService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Currency::ICurrencyService> _currencyService;
    std::shared_ptr<Navigation::QueueNavigator> _alertsNavigator;
    std::shared_ptr<CrossPromoPresenterType> _crossPromoPresenter;
    std::shared_ptr<engine::IClock> _clock;
    int _intersShownCount = 0;
    // Monotonic seconds; none until the game has bootstrapped.
    std::optional<double> _gameStartTime;
    std::vector<std::string> _cappedPlacements;
    bool _interActivationTutorialStepExist = false;
    ::Services::Tutorial::TutorialStep _interActivationTutorialStep = ::Services::Tutorial::TutorialStep::MiniGameScreenOpening;
    float _forceIntersActivationDuringTutorial = 40;
    bool _rewardForInterEnabled = false;
    std::vector<std::string> _rewardForInterRestrictedPlacements;
    int _rewardForInterCoinsReward = 300;
    // This service's interstitial (with its alert) is running: a second request must not announce another.
    bool _interstitialRunning = false;
    bool _isSubscribed = false;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace Game::Services::AdsMonetization
