/*
 * Keeps the player's place in the daily reward sets in the key-value store and runs the countdown
 * to the next day. Bootstrap loads the sets, and from then on each return of focus recalculates
 * the day from the stored start of the period and the clock. A recalculation repairs an unusable
 * stored time, moves on if a day has passed and the reward was taken, and restarts the timer.
 */
#include "progression/dailyreward/DailyRewardService.h"

#include <charconv>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "sdk/config/RemoteConfigJson.h"

namespace Game::Services::DailyReward {
namespace {

using ::Services::AppState::AppStateChangeSignal;

std::optional<std::int64_t> ParseMs(const std::string& text) {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be a number that fits: "12x", an empty string and an overflowing value
    // all give nullopt.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

DailyRewardService::~DailyRewardService() {
    if (_subscribed) _signalBus->TryUnsubscribe<AppStateChangeSignal>(this, &DailyRewardService::HandleAppStateChange);
    if (auto container = _container.lock(); container && _dailyTimer) container->RemoveTickable(*_dailyTimer);
}

void DailyRewardService::Inject(engine::Injector& in) {
    in.Resolve(_store);
    in.Resolve(_remoteConfig);
    in.Resolve(_signalBus);
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
    // Held weakly, so the service does not keep its container alive; users of it must lock it
    // first.
    _container = in.GetContainer().weak_from_this();
}

void DailyRewardService::Bootstrap() {
    _sets = Configs::RemoteConfig::ReadJsonOr(*_remoteConfig, RC_DAILY_REWARD_CONFIG, std::vector<DailyRewardSetConfig>{});
    _isBootstrapped = true;
    // Needs the sets loaded first, because the saved set index is checked against their number.
    CalculateDailyReward();
    if (!_subscribed) {
        _signalBus->Subscribe<AppStateChangeSignal>(this, &DailyRewardService::HandleAppStateChange);
        _subscribed = true;
    }
}

void DailyRewardService::HandleAppStateChange(const AppStateChangeSignal& signal) {
    if (signal.HasFocus && _isBootstrapped) CalculateDailyReward();
}

int DailyRewardService::GetConfigIndex() const {
    const int index = _store->GetInt(kConfigIndex, 0);
    // A saved index can outlast a longer list of sets; it then reads as 0. With no sets the result
    // is also 0, which is not a valid position.
    return index >= 0 && index < static_cast<int>(_sets.size()) ? index : 0;
}

int DailyRewardService::GetLastDayIndex() const {
    const int index = _store->GetInt(kLastDayIndex, 0);
    return index >= 0 && index < kDaysInSet ? index : 0;
}

bool DailyRewardService::CurrentRewardTaken() const {
    const DailyRewardSetConfig* set = CurrentSet();
    // A day without a reward counts as taken, so it cannot block progress: a set of five rewards
    // passes through indexes 5 and 6 this way.
    if (!set || GetLastDayIndex() >= static_cast<int>(set->rewardsConfig.size())) return true;
    return _store->GetInt(kCurrentRewardTaken, 0) != 0;
}

void DailyRewardService::SetCurrentRewardTaken() { _store->SetInt(kCurrentRewardTaken, 1); }

void DailyRewardService::CalculateDailyReward() {
    const std::int64_t now = _clock->UtcNowUnixMs();
    const std::string stored = _store->GetString(kLastTime, "");
    std::int64_t last = now;
    if (stored.empty()) {
        _store->SetString(kLastTime, std::to_string(now));
        _store->SetInt(kCurrentRewardTaken, 0);
    } else if (const auto parsed = ParseMs(stored); !parsed) {
        engine::Log::Warning("\"{}\" holds \"{}\", not a time: the day period begins now", kLastTime, stored);
        _store->SetString(kLastTime, std::to_string(now));
    } else if (*parsed > now) {
        // A clock set back must not hold the day back until the future.
        engine::Log::Warning("\"{}\" lies {} s ahead of the clock: the day period begins now", kLastTime,
                             (*parsed - now) / 1000);
        _store->SetString(kLastTime, std::to_string(now));
    } else {
        last = *parsed;
    }
    // Whole periods only: 23 hours give 0. After 50 hours the result is 2, yet the day moves by
    // one step at most.
    if ((now - last) / kDayMs > 0) {
        // An untaken reward stays on offer: the day is kept and only the period starts again.
        if (CurrentRewardTaken()) {
            int day = GetLastDayIndex();
            // True at the set's last day, where the next set begins at day 0, or the first set
            // after the last one.
            if (day > kDaysInSet - 2) {
                const int next = GetConfigIndex() + 1;
                _store->SetInt(kConfigIndex, next < static_cast<int>(_sets.size()) ? next : 0);
                day = 0;
            } else {
                ++day;
            }
            _store->SetInt(kLastDayIndex, day);
            _store->SetInt(kCurrentRewardTaken, 0);
        }
        _store->SetString(kLastTime, std::to_string(now));
        last = now;
    }
    SetupTimer(now, last);
}

void DailyRewardService::SetupTimer(std::int64_t nowMs, std::int64_t lastMs) {
    if (!_dailyTimer) {
        // Created and added to the container once, then reused, so a display that holds this timer
        // follows later restarts.
        _dailyTimer = std::make_shared<Utils::Timers::Timer>();
        if (auto container = _container.lock()) container->AddTickable(_dailyTimer);
    }
    _dailyTimer->Stop();
    // The caller leaves less than a day between the two times, so the result is not negative. A
    // period begun six hours ago gives 18 hours, or 64800 seconds.
    _dailyTimer->SetupTime(static_cast<int>((lastMs + kDayMs - nowMs) / 1000));
    _dailyTimer->Start();
}

}  // namespace Game::Services::DailyReward
