/*
 * Runs one garden pot: its plant state, the dates that state lasts between, and the timer, icons,
 * sounds and particles that show it. LateUpdate asks the state whether its time is over and moves
 * it on; presses come in through HandlePlantSelection and go to the state first, then to the badge
 * video. The growing, fertilising, harvesting and clearing methods change the dates and flags that
 * Save writes out and Restore reads back. Parts and services are optional, and are checked for
 * null where they are used.
 */
#include "minigames/garden/GardenPlantBehaviour.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/Routines.h"
#include "engine/core/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/di/Injector.h"
#include "engine/render/ParticleSystem.h"
#include "minigames/garden/GardenAudioManager.h"
#include "minigames/garden/GardenPlantTimer.h"
#include "minigames/garden/GardenRewardManager.h"
#include "contracts/ads/monetization/IAdsMonetizationService.h"
#include "minigames/garden/PlantAnimator.h"
#include "minigames/garden/State/PlantStates.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"
#include "contracts/sdk/config/IRemoteConfigService.h"

namespace Game::MiniGames::Garden {

namespace {
constexpr std::int64_t TicksPerHour = 3600 * engine::DateTime::TicksPerSecond;
}

// The app's clock comes first, so the pot's dates follow the same time as the rest of the app; the
// system clock serves only when there is no app clock. Both give UTC.
engine::DateTime GardenPlantBehaviour::Now() {
    if (auto clock = engine::App::CurrentClock()) return engine::DateTime::UtcNow(*clock);
    return engine::DateTime::UtcNow(engine::SystemClock());
}

void GardenPlantBehaviour::Setup(Parts parts) {
    _plantID = std::move(parts.plantId);
    _plantAnimator = engine::Ref<PlantAnimator>(parts.animator);
    _plantTimer = engine::Ref<GardenPlantTimer>(parts.timer);
    _readyIcon = engine::Ref<engine::GameObject>(parts.readyIcon);
    _adsBadge = engine::Ref<engine::GameObject>(parts.adsBadge);
    _collider = engine::Ref<engine::Collider>(parts.collider);
}

// A state set earlier, for example by Restore, is kept; only a pot without one starts empty.
void GardenPlantBehaviour::Awake() {
    if (!_plantState) TransitionTo(std::make_unique<State::EmptyState>());
}

void GardenPlantBehaviour::Inject(engine::Injector& in) {
    in.TryResolve(_rewardManager);
    in.TryResolve(_ads);
    in.TryResolve(_analytics);
    // Held as a Ref, not a shared pointer, so the pot does not keep the scene's audio alive.
    if (auto audio = in.TryResolve<GardenAudioManager>()) _audio = engine::Ref<GardenAudioManager>(audio.get());
    auto config = in.TryResolve<::Services::RemoteConfig::IRemoteConfigService>();
    // Without remote config the growth settings keep the values they already have.
    if (!config) return;
    // A key with no value gives the fallback.
    auto read = [&](const char* key, int fallback) {
        const auto value = config->GetValue(key);
        return value.Value.is_null() ? fallback : static_cast<int>(value.LongValue());
    };
    _plantGrowTime = read("plantGrowTime", DefaultGrowTime);
    _plantFertilizeCoef = read("plantFertilizeCoef", DefaultFertilizeCoef);
    _plantLiveTime = read("plantLiveTime", DefaultLiveTime);
    if (_plantFertilizeCoef < 1) {
        // It divides the time left: 0 would divide by zero, a negative one would move the end into the past.
        engine::Log::Warning("garden: plantFertilizeCoef {} is below 1; using {}", _plantFertilizeCoef,
                             DefaultFertilizeCoef);
        _plantFertilizeCoef = DefaultFertilizeCoef;
    }
}

void GardenPlantBehaviour::LateUpdate() {
    if (_plantState && _plantState->CheckTimerState(_stateStartDate, _stateEndDate))
        _plantState->ProcessAndSetNextState();
}

void GardenPlantBehaviour::OnDestroy() { _onDestroyed.Invoke(this); }

int GardenPlantBehaviour::GetOrderState() const { return _plantState ? _plantState->GetOrderState() : 0; }

PlantAnimator* GardenPlantBehaviour::GetPlantAnimator() const { return _plantAnimator.Get(); }

GardenPlantTimer* GardenPlantBehaviour::GetPlantTimer() const { return _plantTimer.Get(); }

// The old state is kept until the next transition, so a state whose own method leads here is not
// destroyed while that method is still running. That covers one transition per call.
void GardenPlantBehaviour::TransitionTo(std::unique_ptr<State::PlantState> state) {
    _previousState = std::move(_plantState);
    _plantState = std::move(state);
    _plantState->SetContext(this);
}

void GardenPlantBehaviour::Report(const char* action) const {
    if (_analytics) _analytics->TrackEvent("garden", action, {{"pot_id", _plantID}});
}

void GardenPlantBehaviour::PlaySound(int clip) {
    if (GardenAudioManager* audio = _audio.Get()) audio->Play(static_cast<GardenAudioClip>(clip));
}

void GardenPlantBehaviour::PlayPoof() {
    if (PlantAnimator* look = _plantAnimator.Get())
        if (engine::ParticleSystem* poof = look->PoofParticleSystem()) poof->Play();
}

void GardenPlantBehaviour::PlayFertiliseParticles() {
    if (PlantAnimator* look = _plantAnimator.Get())
        if (engine::ParticleSystem* particles = look->FertiliseParticleSystem()) particles->Play();
}

// Shows a fertilised plant's badge and particles again, without the report, sound, new dates or
// new cycle of ApplyFertilizer.
void GardenPlantBehaviour::ShowBadgeAndParticles() {
    if (!_isFertilizerApplied) return;
    SetAdsBadge(true);
    PlayFertiliseParticles();
}

void GardenPlantBehaviour::StartGrowPlant() {
    Report("seed_plant");
    PlaySound(static_cast<int>(GardenAudioClip::Dig));
    PlayPoof();
    _isStartedGrowth = true;
    _stateStartDate = Now();
    // The grow time is in hours: a value of 4 puts the end four hours after the start.
    _stateEndDate = _stateStartDate.AddTicks(static_cast<std::int64_t>(_plantGrowTime) * TicksPerHour);
    UpdateTimer();
}

void GardenPlantBehaviour::UpdateTimer() {
    if (GardenPlantTimer* timer = _plantTimer.Get()) {
        timer->Show();
        timer->SetEndDateTime(_stateEndDate);
    }
}

// Shortens the rest of the growth by dividing the time left. With 4 hours left and a coefficient
// of 2, the new end is 2 hours from now; time already grown is not touched.
void GardenPlantBehaviour::ApplyFertilizer() {
    Report("seed_boost");
    PlaySound(static_cast<int>(GardenAudioClip::Ferialize));
    PlayFertiliseParticles();
    const engine::DateTime now = Now();
    const std::int64_t remaining = _stateEndDate.ticks - now.ticks;
    _stateStartDate = now;
    _stateEndDate = now.AddTicks(remaining / _plantFertilizeCoef);
    // Fertilising again in the same cycle keeps the number, so a badge video already playing still
    // counts for this plant.
    if (!_isFertilizerApplied) ++_fertiliseCycle;
    _isFertilizerApplied = true;
    if (GardenPlantTimer* timer = _plantTimer.Get()) timer->SetEndDateTime(_stateEndDate);
    SetAdsBadge(true);
}

void GardenPlantBehaviour::SetAdsBadge(bool status) {
    _isAdsBadges = status;
    if (engine::GameObject* badge = _adsBadge.Get()) badge->SetActive(status);
}

void GardenPlantBehaviour::SetReadyIconStatus(bool status) {
    if (engine::GameObject* icon = _readyIcon.Get()) icon->SetActive(status);
}

// Ends the fertilised phase and shows the plant as ripe. The growth flag stays set until the
// harvest or the clearing, so a ripe plant that is saved is not restored as an empty pot.
void GardenPlantBehaviour::SetReadyToHarvest() {
    _isFertilizerApplied = false;
    if (PlantAnimator* look = _plantAnimator.Get())
        if (engine::ParticleSystem* particles = look->FertiliseParticleSystem()) particles->Stop();
    if (GardenPlantTimer* timer = _plantTimer.Get()) timer->Hide();
    SetReadyIconStatus(true);
    SetAdsBadge(false);
}

void GardenPlantBehaviour::GetHarvest() {
    Report("harvest");
    PlaySound(static_cast<int>(GardenAudioClip::Cut));
    PlayPoof();
    if (GardenPlantTimer* timer = _plantTimer.Get()) timer->Hide();
    SetReadyIconStatus(false);
    // With this cleared, a badge video still playing pays nothing when it ends. Clearing the
    // growth flag makes a later Restore give an empty pot.
    _isFertilizerApplied = false;
    _isStartedGrowth = false;
    // The reward runs on its own; the pot does not wait for it.
    if (_rewardManager) _rewardManager->GetReward().Forget();
}

// Resets the pot as GetHarvest does, but gives no reward.
void GardenPlantBehaviour::CleanPlant() {
    Report("pod_cleared");
    PlaySound(static_cast<int>(GardenAudioClip::Dig));
    PlayPoof();
    if (GardenPlantTimer* timer = _plantTimer.Get()) timer->Hide();
    SetReadyIconStatus(false);
    _isFertilizerApplied = false;
    _isStartedGrowth = false;
}

void GardenPlantBehaviour::GetAdsBadge() {
    // One video at a time: a second press while it plays would pay the same cycle twice.
    if (_isBadgeAdPending) return;
    _isBadgeAdPending = true;
    // The cycle number is taken at the start of the video. If it starts in cycle 3 and the pot is
    // harvested, replanted and fertilised before it ends, the flags look right again but the cycle
    // is 4, so nothing is paid.
    engine::Routines::Start(*this, [self = engine::Ref<GardenPlantBehaviour>(this), cycle = _fertiliseCycle] {
        return RunBadgeAd(self, cycle);
    }).Forget();
}

// Takes its arguments by value, so they live in the coroutine and outlast the lambda that started
// it.
engine::Task<> GardenPlantBehaviour::RunBadgeAd(engine::Ref<GardenPlantBehaviour> self, std::uint64_t cycle) {
    self->Report("seed_boost_reward_completed");
    bool earned = false;
    // The local copy keeps the ads service alive through the wait even if the pot is destroyed.
    if (std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads = self->_ads) {
        try {
            earned = co_await ads->TryShowRewarded(BadgePlacement);
        } catch (const std::exception& e) {
            engine::Log::Warning("garden: the badge video failed: {}", e.what());
        }
    }
    // The pot may have been destroyed during the video, so it is looked up again before any use.
    GardenPlantBehaviour* pot = self.Get();
    if (!pot) co_return;
    // Cleared before the checks below, so a video that failed or was not earned leaves the badge
    // open to another press.
    pot->_isBadgeAdPending = false;
    // Only for the cycle it was started in: after a harvest the empty pot must not turn ripe.
    if (!earned || !pot->_isFertilizerApplied || !pot->_isAdsBadges || pot->_fertiliseCycle != cycle) co_return;
    if (PlantAnimator* look = pot->GetPlantAnimator()) look->SetStage(3, true, true);
    // Comes after the check above, because it clears the very flags that the check reads.
    pot->SetReadyToHarvest();
    pot->TransitionTo(std::make_unique<State::HarvestState>());
}

// Returns true only when the state took the press; starting a badge video still returns false. An
// inactive press never reaches the state: it opens the badge video or plays the no-action sound.
bool GardenPlantBehaviour::HandlePlantSelection(bool isActive) {
    if (PlantAnimator* look = _plantAnimator.Get()) look->ClickPotAnimation();
    const bool badge = _isFertilizerApplied && _isAdsBadges;
    if (isActive) {
        if (_plantState && _plantState->HandleInteraction()) return true;
        if (badge) GetAdsBadge();
        return false;
    }
    if (badge)
        GetAdsBadge();
    else
        PlaySound(static_cast<int>(GardenAudioClip::NoAction));
    return false;
}

void GardenPlantBehaviour::Restore(const Memento::IPlantMemento& memento) {
    const Memento::PlantMementoState state = memento.GetState();
    TransitionTo(State::MakeState(state.plantState));
    _isFertilizerApplied = state.isFertilizerApplied;
    _stateStartDate = state.stateStartDate;
    _stateEndDate = state.stateEndDate;
    _isStartedGrowth = state.startedGrowth;
    // The cycle number is not saved, so a restored fertilised plant counts as a new cycle, and a
    // video begun before the restore cannot pay for it.
    if (_isFertilizerApplied) ++_fertiliseCycle;
    SetStartedStage();
}

// Brings a restored plant up to the present. States whose time ran out while the garden was closed
// are passed one after another until one is still current, and only that one sets up its stage. A
// pot with no growth started becomes empty whatever state was saved.
void GardenPlantBehaviour::SetStartedStage() {
    if (!_isStartedGrowth) {
        TransitionTo(std::make_unique<State::EmptyState>());
        return;
    }
    while (_plantState->CheckTimerState(_stateStartDate, _stateEndDate)) _plantState->TransitionToNextState();
    _plantState->InitStage();
}

Memento::DefaultPlantMemento GardenPlantBehaviour::Save() const {
    Memento::DefaultPlantMemento memento;
    // The state is saved as its order number, or 0 without a state. These numbers must match
    // PlantStateType, because Restore builds the state from that value.
    memento.state.plantState = static_cast<Memento::PlantStateType>(GetOrderState());
    memento.state.stateStartDate = _stateStartDate;
    memento.state.stateEndDate = _stateEndDate;
    memento.state.isFertilizerApplied = _isFertilizerApplied;
    memento.state.startedGrowth = _isStartedGrowth;
    return memento;
}

}  // namespace Game::MiniGames::Garden
