#pragma once
// Offers a small gift now and then while the game runs: a present that stays for ten seconds (its
// countdown on the run-time tick list, made at the first offer and reused), claimed for a rewarded
// advertisement, queued with the level rewards and revealed on the presenter; the next one comes
// "sidePresentFrequency" seconds after a present leaves or its presentation ends. The gift helps with the
// first open task that has one, else suits the context on screen. Nothing of it is saved.
#include <memory>
#include <optional>

#include "engine/core/Cancellation.h"
#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/core/Random.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "progression/presents/IPresentService.h"

namespace Game::Services::AdsMonetization {
class IAdsMonetizationService;
}
namespace Game::Services::LevelsRewards {
class ILevelsRewardsService;
}
namespace Game::Services::GameStats {
class IGameStatsService;
struct GameContextChange;
}  // namespace Game::Services::GameStats
namespace Game::Services::GameTasks {
class IGameTasksService;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}

namespace Game::Services::Presents {

class RewardsPresenter;

class PresentService final : public IPresentService {
public:
    static constexpr const char* RC_SHOW_SIDE_PRESENT = "showSidePresent";
    static constexpr const char* RC_SIDE_PRESENT_FREQUENCY = "sidePresentFrequency";
    static constexpr const char* PRESENT_SERVICE_CLAIM_PRESENT = "presentServiceClaimPresent";
    static constexpr float kDefaultFrequency = 30;
    static constexpr double kVisibleSeconds = 10;

    PresentService() = default;
    ~PresentService() override;
    PresentService(const PresentService&) = delete;
    PresentService& operator=(const PresentService&) = delete;

    void Inject(engine::Injector& in);

    void Bootstrap() override;
    std::shared_ptr<const PresentRewards> LevelRewards() const override { return _rewards; }
    std::shared_ptr<Utils::Timers::Timer> DisappearTimer() const override { return _disappearTimer; }
    engine::Task<> ClaimPresent() override;

    // Offers a present now, as if the pause had just ended; false when side presents are off.
    bool OfferNow();
    bool CanBeShown() const { return _canBeShown; }
    float RepeatFrequency() const { return _repeatFrequency; }
    const engine::DateTime& DisappearDateTime() const { return _disappearDateTime; }

private:
    engine::Task<> ClaimFlow();
    engine::Task<> FirstPresent();
    engine::Task<> ToNextPresent();
    void AssignPresent();
    void SetupDisappearanceTimer();
    void HandleTimerComplete();
    void HandleContextChange();
    void HandleNewTasks();
    void Subscribe();

    std::weak_ptr<engine::Container> _container;
    std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> _ads;
    std::shared_ptr<Game::Services::LevelsRewards::ILevelsRewardsService> _levelsRewards;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<Game::Services::GameStats::IGameStatsService> _gameStats;
    std::shared_ptr<Game::Services::GameTasks::IGameTasksService> _gameTasks;
    std::shared_ptr<RewardsPresenter> _rewardsPresenter;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<engine::IClock> _clock;

    std::shared_ptr<const PresentRewards> _rewards;
    engine::DateTime _disappearDateTime{};  // the minimum: no timer made yet
    std::shared_ptr<Utils::Timers::Timer> _disappearTimer;
    bool _canBeShown = false;
    bool _isClaiming = false;
    bool _subscribed = false;
    float _repeatFrequency = kDefaultFrequency;
    // Seeded at the first draw, so that making it takes nothing from a seeded run's shared sequence.
    std::optional<engine::Random> _random;
    engine::Random& Rng() {
        if (!_random) _random.emplace(engine::Random::FreshSeed());
        return *_random;
    }
    engine::CancellationSource _lifetime;
};

}  // namespace Game::Services::Presents
