#pragma once
// Decides which interstitial requests the promotion modal takes over: with "showCrossPromoInter" on, every
// n-th request at a placement not in "restrictedCrossPromoPlacements" (n per session, read when the app
// has bootstrapped; 0 never, 1 and -1 every time). Every eligible request counts, whether or not an
// interstitial would have been allowed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "contracts/ads/crosspromo/ICrossPromoPresenter.h"
#include "engine/di/IDisposable.h"
#include "engine/di/Injector.h"

namespace engine {
class SignalBus;
}
namespace Navigation {
class QueueNavigator;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Services::AppSession {
class IAppSessionService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::Services::CrossPromo {

class CrossPromoPresenter final : public ICrossPromoPresenter, public engine::IDisposable {
public:
    static constexpr const char* kShowInterKey = "showCrossPromoInter";
    static constexpr const char* kRestrictedKey = "restrictedCrossPromoPlacements";
    static constexpr const char* kFirstSessionKey = "firstSessionPromoShownInsteadInter";
    static constexpr const char* kFollowSessionKey = "followSessionPromoShownInsteadInter";

    void Inject(engine::Injector& in);
    void Dispose() override;

    engine::Task<bool> TryShowPromoInsteadInter(std::string placement) override;

    // Whether the n-th eligible request (from 1) shows the modal for this target.
    static bool IsTargetRequest(std::int64_t count, std::int64_t target);

    int InterstitialShownCount() const { return _interstitialShownCount; }
    std::int64_t TargetShownCount() const { return _targetShownCount; }

private:
    void HandleAppBootstrapped();

    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<::Services::AppSession::IAppSessionService> _appSessionService;
    std::shared_ptr<Navigation::QueueNavigator> _modalsNavigator;
    std::vector<std::string> _cappedPlacements;
    std::int64_t _targetShownCount = 0;
    int _interstitialShownCount = 0;
    int _sessionNumber = 0;
    bool _showCrossPromoInter = false;
    bool _isSubscribed = false;
};

}  // namespace Game::Services::CrossPromo
