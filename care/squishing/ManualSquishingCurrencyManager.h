/*
 * Start, move and end reports from ManualSquishingManager feed per-finger records of position,
 * distance and time, from which the coins of a squeeze are worked out. ReadRemote stands for the
 * tunable side: rate, cap, target, maximum multiplier and drain coefficient. Squeezes raise the
 * shared progress while ticks lower it, and a reached target pauses that drain until the prize and
 * its interstitial are over. Display code follows progress and multiplier through the two events,
 * and can read the current state from the getters at any moment.
 */
#pragma once
// Squeezing the pet earns coins by the time a finger held on: paid at once with a coin flight, or
// accumulated towards a target whose prize (target × multiplier) the reward presenter shows. Each prize
// steps the multiplier up to its maximum and back to 1; the higher it is, the faster the progress drains.
#include <map>
#include <memory>
#include <string_view>

#include "care/squishing/ManualSquishingEvent.h"
#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Vector2.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "engine/di/Injector.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Services::Tutorial {
class ITutorialService;
}
namespace Services::Analytics {
class IAnalyticsService;
}
namespace Game::Services::Currency {
class ICurrencyService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}
namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::Services::Customization {
class IPresenterScreenOpener;
}

namespace Game::Care {

class ManualSquishingManager;

class ManualSquishingCurrencyManager final : public engine::IInitializable, public engine::ITickable,
                                              public engine::IDisposable {
public:
    static constexpr std::string_view kInSecondKey = "coinsBySquishingInSecond";
    // Limits one squeeze, not a session, and holds in both modes: 5.5 s at 10 a second with a cap
    // of 3 adds 3 to the progress, not 55.
    static constexpr std::string_view kCapKey = "coinsBySquishingCap";
    static constexpr std::string_view kAccumEnabledKey = "coinsBySquishingAccumEnabled";
    static constexpr std::string_view kAccumEnabledTutorialKey = "coinsBySquishingAccumEnabledTutorial";
    static constexpr std::string_view kAccumTargetKey = "coinsBySquishingAccumTarget";
    static constexpr std::string_view kMaxMultiplierKey = "coinsBySquishingAccumMaxMultiplier";
    static constexpr std::string_view kReductionCoefKey = "coinsBySquishingAccumReductionCoef";
    static constexpr std::string_view kInterstitialPlacement = "squishingReward";
    // What a remote value the rules cannot use falls back to.
    static constexpr int kDefaultTarget = 50;
    static constexpr int kDefaultCap = 3;
    static constexpr int kDefaultMaxMultiplier = 5;
    // At this coefficient a multiplier of 2 drains one coin a second, and a multiplier of 1 drains
    // nothing.
    static constexpr float kDefaultReductionCoef = 1;

    void Inject(engine::Injector& in);
    void Initialize() override;
    void Tick() override;
    void Dispose() override;

    Utils::Events::Event<float>& OnAccumulationProgressUpdate() { return _onAccumulationProgressUpdate; }
    Utils::Events::Event<int>& OnAccumulationMultiplierUpdate() { return _onAccumulationMultiplierUpdate; }
    // Counted in coins, not as a fraction: a bar has to divide it by AccumulationTarget.
    float AccumulationProgress() const { return _accumulationProgress; }
    // The multiplier does not scale this threshold. With a target of 100 and a multiplier of 2,
    // the prize still comes at 100 coins but is worth 200.
    float AccumulationTarget() const { return static_cast<float>(_receivingEachCoins); }
    int AccumulationMultiplier() const { return _multiplier; }
    bool AccumulationEnabled() const { return _isAccumulationEnabled; }
    bool AccumulationPaused() const { return _isAccumulationPaused; }

private:
    void HandleStart(const ManualSquishingEvent& e);
    void HandleMove(const ManualSquishingEvent& e);
    // A finger let go by ManualSquishingManager::Stop raises no end event, so its squeeze never
    // arrives here and pays nothing.
    void HandleEnd(const ManualSquishingEvent& e);
    engine::Task<> Accumulate(int count);
    void ReadRemote();

    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
    std::shared_ptr<::Services::Tutorial::ITutorialService> _tutorialService;
    std::shared_ptr<::Services::Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<Game::Services::Currency::ICurrencyService> _currencyService;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewardsService;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _adsMonetizationService;
    std::shared_ptr<Game::Services::Customization::IPresenterScreenOpener> _presenterScreenOpener;
    std::shared_ptr<ManualSquishingManager> _manualSquishingManager;

    // Keyed by pointer id, as are the two maps below, so fingers held at the same time keep
    // separate starts, distances and times.
    std::map<int, engine::Vector2> _pointerInitialPos;
    std::map<int, float> _pointerDeltasMap;
    std::map<int, double> _pointerTimeMap;
    float _coinsBySquishingInSecond = 0;
    int _coinsBySquishingCap = kDefaultCap;
    // Runs from 1 to _maxMultiplier.
    int _multiplier = 1;
    float _accumulationProgress = 0;
    // The value behind AccumulationTarget. Its initial 100 is not the fallback: an unusable remote
    // target, such as 0, gives kDefaultTarget.
    int _receivingEachCoins = 100;
    int _maxMultiplier = kDefaultMaxMultiplier;
    float _multiplierReductionCoef = kDefaultReductionCoef;
    bool _isAccumulationEnabled = false;
    bool _isAccumulationPaused = false;
    bool _listening = false;
    Utils::Events::InvokableEvent<float> _onAccumulationProgressUpdate;
    Utils::Events::InvokableEvent<int> _onAccumulationMultiplierUpdate;
    engine::CancellationSource _lifetime;
};

}  // namespace Game::Care
