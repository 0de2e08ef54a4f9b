/*
 * Drives the present through offer, countdown, claim and pause. Bootstrap waits one pause and then
 * assigns the first present; from there, either the timer running out or a finished claim leads to
 * ToNextPresent, which waits and assigns again. _rewards being set means a present is on offer,
 * and _canBeShown is false during the pause, so signal handlers cannot cut it short. The routines
 * capture this and run under _lifetime, which the destructor cancels.
 */
#include "progression/presents/PresentService.h"

#include <cmath>

#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/levelrewards/ILevelsRewardsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "pet/stats/GameContextChange.h"
#include "pet/stats/IGameStatsService.h"
#include "progression/presents/PresentAssignedSignal.h"
#include "progression/presents/PresentRewardsChooser.h"
#include "progression/presents/RewardsPresenter.h"
// New task sets come with the game tasks service; until it offers the signal, only context changes
// bring a present back.
#if __has_include("contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h")
#include "contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h"
#define PET_HAS_NEW_GAME_TASKS_SIGNAL 1
#endif

namespace Game::Services::Presents {
namespace {

using GameStats::GameContextChange;

// Truncates to whole milliseconds. The longest pause Bootstrap accepts, 86400 s, gives 86,400,000
// and fits an int.
int ToMs(float seconds) { return static_cast<int>(static_cast<double>(seconds) * 1000.0); }

}  // namespace

// Routines are cancelled first, as they use this. The bus is touched only after a subscription,
// and the timer leaves the tick list if the container still lives.
PresentService::~PresentService() {
    _lifetime.Cancel();
    if (_subscribed) {
        _signalBus->TryUnsubscribe<GameContextChange>(this, &PresentService::HandleContextChange);
#ifdef PET_HAS_NEW_GAME_TASKS_SIGNAL
        _signalBus->TryUnsubscribe<Game::GameTasks::Signals::NewGameTasksAssignedSignal>(this,
                                                                                         &PresentService::HandleNewTasks);
#endif
    }
    if (auto container = _container.lock(); container && _disappearTimer) container->RemoveTickable(*_disappearTimer);
}

void PresentService::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    in.Resolve(_ads);
    in.Resolve(_levelsRewards);
    in.Resolve(_remoteConfig);
    in.Resolve(_gameStats);
    in.Resolve(_gameTasks);
    in.Resolve(_rewardsPresenter);
    in.Resolve(_signalBus);
    if (!in.TryResolve(_clock)) _clock = engine::App::CurrentClock();
}

void PresentService::Bootstrap() {
    _canBeShown = _remoteConfig->GetValue(RC_SHOW_SIDE_PRESENT).BoolValue();
    const double frequency = _remoteConfig->GetValue(RC_SIDE_PRESENT_FREQUENCY).DoubleValue();
    // NaN and infinity fall back to the default along with negative values and those above a day;
    // zero is accepted and means no pause.
    if (!std::isfinite(frequency) || frequency < 0 || frequency > 24.0 * 3600) {
        engine::Log::Warning("\"{}\" = {} is no pause between presents: {} s are used", RC_SIDE_PRESENT_FREQUENCY,
                             frequency, kDefaultFrequency);
        _repeatFrequency = kDefaultFrequency;
    } else {
        _repeatFrequency = static_cast<float>(frequency);
    }
    if (!_canBeShown) return;
    engine::Routines::Start(_lifetime.Token(), [this] { return FirstPresent(); }).Forget();
}

engine::Task<> PresentService::FirstPresent() {
    co_await engine::DelayMs(ToMs(_repeatFrequency));
    AssignPresent();
    // Subscribing after the first offer keeps a context change from bringing a present during the
    // first pause.
    Subscribe();
}

void PresentService::Subscribe() {
    if (_subscribed) return;
    _subscribed = true;
    _signalBus->Subscribe<GameContextChange>(this, &PresentService::HandleContextChange);
#ifdef PET_HAS_NEW_GAME_TASKS_SIGNAL
    _signalBus->Subscribe<Game::GameTasks::Signals::NewGameTasksAssignedSignal>(this, &PresentService::HandleNewTasks);
#endif
}

bool PresentService::OfferNow() {
    // Asks the configuration again, since _canBeShown is also false during an ordinary pause.
    if (!_remoteConfig->GetValue(RC_SHOW_SIDE_PRESENT).BoolValue()) return false;
    _canBeShown = true;
    AssignPresent();
    Subscribe();
    return true;
}

void PresentService::HandleContextChange() {
    if (!_rewards && _canBeShown) AssignPresent();
}

void PresentService::HandleNewTasks() {
    if (!_rewards && _canBeShown) AssignPresent();
}

void PresentService::AssignPresent() {
    // A gift still on offer is kept, so offering again renews the time but does not redraw the
    // contents.
    if (!_rewards)
        _rewards = std::make_shared<const PresentRewards>(Game::Progression::Presents::PresentRewardsChooser::ChooseRewards(
            _gameTasks->Tasks(), _gameStats->CurrentContextPropertyType(), Rng()));
    SetupDisappearanceTimer();
    _signalBus->Fire<PresentAssignedSignal>();
}

void PresentService::SetupDisappearanceTimer() {
    const engine::DateTime until = engine::DateTime::Now(*_clock).AddSeconds(kVisibleSeconds);
    if (!_disappearTimer) {
        _disappearTimer = std::make_shared<Utils::Timers::Timer>();
        _disappearTimer->AddOnTimeIsUpListener({this, &PresentService::HandleTimerComplete});
        if (auto container = _container.lock()) container->AddTickable(_disappearTimer);
    } else {
        // Stops without telling the stop listeners, as the present is being renewed and has not
        // gone.
        _disappearTimer->Stop(true);
    }
    _disappearDateTime = until;
    _disappearTimer->SetupTime(until, *_clock);
    _disappearTimer->Start();
}

void PresentService::HandleTimerComplete() {
    engine::Routines::Start(_lifetime.Token(), [this] { return ToNextPresent(); }).Forget();
}

engine::Task<> PresentService::ToNextPresent() {
    // Dropped before the pause, so that a tap while waiting finds nothing to claim.
    _rewards.reset();
    _canBeShown = false;
    co_await engine::DelayMs(ToMs(_repeatFrequency));
    _canBeShown = true;
    AssignPresent();
}

// Bound to the service, so a view that goes away mid-claim does not leave the claim half done.
engine::Task<> PresentService::ClaimPresent() {
    return engine::Routines::Start(_lifetime.Token(), [this] { return ClaimFlow(); });
}

engine::Task<> PresentService::ClaimFlow() {
    // Checked and marked before the first suspension, so a second tap during the advertisement
    // returns here.
    if (!_rewards || _isClaiming || !_disappearTimer) co_return;
    _isClaiming = true;
    // A silent pause: the time left is kept, and Start below resumes from it if the advertisement
    // was not watched.
    _disappearTimer->Stop(true);
    const bool watched = co_await _ads->TryShowRewarded(PRESENT_SERVICE_CLAIM_PRESENT);
    if (!watched) {
        _isClaiming = false;
        _disappearTimer->Start();
        co_return;
    }
    // This stop does reach the listeners, which tells them that the present has been taken.
    _disappearTimer->Stop(false);
    _levelsRewards->EnqueueRewardConfigFromCustomRewards(*_rewards);
    // _rewards stays set until the presentation ends, which keeps the signal handlers from
    // offering another present meanwhile.
    co_await _rewardsPresenter->Present();
    _isClaiming = false;
    co_await ToNextPresent();
}

}  // namespace Game::Services::Presents
