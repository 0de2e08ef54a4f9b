#pragma once
// One reward bundle a day in seven-day sets. A day's reward stays on offer until it is taken; once taken,
// the next day opens when a day period (24 h from when the last one began) has passed by the wall clock,
// checked at start and whenever the app gets its focus back, so a period that ended in the background is
// counted once on return. After day 7 the next set begins, after the last set the first. The state is
// four values kept directly in the store.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "engine/signals/SignalBus.h"
#include "progression/dailyreward/IDailyRewardService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Services::AppState {
struct AppStateChangeSignal;
}

namespace Game::Services::DailyReward {

class DailyRewardService final : public IDailyRewardService {
public:
    static constexpr const char* kLastTime = "DAILY_REWARD/LAST_TIME";
    static constexpr const char* kCurrentRewardTaken = "DAILY_REWARD/REWARD_TAKEN";
    static constexpr const char* kLastDayIndex = "DAILY_REWARD/LAST_DAY_INDEX";
    static constexpr const char* kConfigIndex = "DAILY_REWARD/CONFIG_INDEX";
    static constexpr const char* RC_DAILY_REWARD_CONFIG = "dailyRewardConfig";
    static constexpr int kDaysInSet = 7;
    static constexpr std::int64_t kDayMs = 24LL * 60 * 60 * 1000;

    DailyRewardService() = default;
    ~DailyRewardService() override;
    DailyRewardService(const DailyRewardService&) = delete;
    DailyRewardService& operator=(const DailyRewardService&) = delete;

    void Inject(engine::Injector& in);

    void Bootstrap() override;
    const std::vector<DailyRewardSetConfig>& DailyRewardConfig() const override { return _sets; }
    int GetConfigIndex() const override;
    int GetLastDayIndex() const override;
    bool CurrentRewardTaken() const override;
    void SetCurrentRewardTaken() override;
    std::shared_ptr<Utils::Timers::Timer> DailyTimer() const override { return _dailyTimer; }

    void CalculateDailyReward();
    void HandleAppStateChange(const ::Services::AppState::AppStateChangeSignal& signal);

private:
    void SetupTimer(std::int64_t nowMs, std::int64_t lastMs);

    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfig;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<engine::IClock> _clock;
    std::weak_ptr<engine::Container> _container;
    std::vector<DailyRewardSetConfig> _sets;
    std::shared_ptr<Utils::Timers::Timer> _dailyTimer;
    bool _isBootstrapped = false;
    bool _subscribed = false;
};

}  // namespace Game::Services::DailyReward
