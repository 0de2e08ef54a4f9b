/*
 * Keeps the energy count that pot presses spend and that time, rewards and harvests give back.
 * Presses arrive from the selector and harvest units from the reward manager, while Tick turns the
 * hours since the stored activity moment into units and reports the count to listeners. That
 * moment goes to the store whenever it changes, but the count is written only in LateDispose. Quit
 * shows an interstitial if there is an ad service and then runs the command that leaves the
 * garden.
 */
#include "minigames/garden/GardenGamePlayManager.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/di/Container.h"
#include "home/commands/gameplay/contexts/ApplyMainGameState.h"
#include "contracts/home/contexts/ContextType.h"
#include "minigames/garden/GardenPlantBehaviour.h"
#include "minigames/garden/GardenPlantSelector.h"
#include "minigames/garden/GardenRewardManager.h"
#include "contracts/ads/monetization/IAdsMonetizationService.h"

namespace Game::MiniGames::Garden {

namespace {
std::shared_ptr<engine::IClock> Clock() {
    if (auto clock = engine::App::CurrentClock()) return clock;
    return std::make_shared<engine::SystemClock>();
}

// A free coroutine with its arguments by value: its frame owns the ad service and the command, so
// both last through the awaits even when the manager is gone. A failed ad is logged and the way
// home still runs.
engine::Task<> Leave(std::shared_ptr<Game::Services::AdsMonetization::IAdsMonetizationService> ads,
                     std::shared_ptr<Game::Commands::Gameplay::Contexts::ApplyMainGameState> command) {
    if (ads) {
        try {
            co_await ads->TryShowInterstitial(GardenGamePlayManager::ClosePlacement);
        } catch (const std::exception& e) {
            engine::Log::Warning("garden: the closing interstitial failed: {}", e.what());
        }
    }
    co_await command->Execute();
}
}  // namespace

void GardenGamePlayManager::Inject(engine::Injector& in) {
    _container = &in.GetContainer();
    in.TryResolve(_store);
    in.TryResolve(_ads);
    in.TryResolve(_selector);
    in.TryResolve(_rewardManager);
}

void GardenGamePlayManager::Initialize() {
    if (_rewardManager)
        _rewardManager->OnActionRewardEvent().AddListener({this, &GardenGamePlayManager::HandleActionReward});
    if (_selector) _selector->AddPlantSelectListener({this, &GardenGamePlayManager::HandlePlantSelect});
    const int stored = _store ? _store->GetInt(USER_ENERGY, USER_ENERGY_PER_DAY) : USER_ENERGY_PER_DAY;
    // The rest of the class relies on a count of at most 20, since std::clamp in SetUserEnergy
    // needs an upper bound that is not below zero.
    _currentUserEnergy = std::clamp(stored, 0, USER_ENERGY_PER_DAY);
    if (_currentUserEnergy != stored)
        engine::Log::Warning("garden: stored energy {} is outside 0..{}; using {}", stored, USER_ENERGY_PER_DAY,
                             _currentUserEnergy);
}

void GardenGamePlayManager::Tick() { SetUserEnergy(); }

void GardenGamePlayManager::LateDispose() {
    if (_rewardManager)
        _rewardManager->OnActionRewardEvent().RemoveListener({this, &GardenGamePlayManager::HandleActionReward});
    if (_selector) _selector->RemovePlantSelectListener({this, &GardenGamePlayManager::HandlePlantSelect});
    if (_store) _store->SetInt(USER_ENERGY, _currentUserEnergy);
}

std::optional<engine::DateTime> GardenGamePlayManager::GetLastUserActivitiesDate() const {
    if (!_store || !_store->HasKey(LAST_USER_ACTIVITIES_DATE)) return std::nullopt;
    const std::string text = _store->GetString(LAST_USER_ACTIVITIES_DATE);
    std::int64_t packed = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), packed);
    const auto clock = Clock();
    std::optional<engine::DateTime> date;
    // The number must fill the whole text, so "12x" counts as unreadable although its first digits
    // parse.
    if (error == std::errc() && end == text.data() + text.size()) date = engine::DateTime::FromBinary(packed, *clock);
    if (!date) {
        engine::Log::Warning("garden: the last activity \"{}\" is unreadable; counted as absent", text);
        return std::nullopt;
    }
    // SetUserActivitiesDate stores a local moment, so it is turned back to UTC here before it is
    // compared with Now().
    return date->kind == engine::DateTimeKind::Local ? date->ToUniversalTime(*clock) : *date;
}

void GardenGamePlayManager::SetUserActivitiesDate(engine::DateTime utc) {
    if (!_store) return;
    const auto clock = Clock();
    engine::DateTime local = utc.ToLocalTime(*clock);
    _store->SetString(LAST_USER_ACTIVITIES_DATE, std::to_string(local.ToBinary(*clock)));
}

void GardenGamePlayManager::SetUserEnergy() {
    const engine::DateTime now = GardenPlantBehaviour::Now();
    // With no stored activity the elapsed time is zero and nothing is gained.
    const engine::DateTime last = GetLastUserActivitiesDate().value_or(now);
    const float hours = static_cast<float>(now.TotalSecondsSince(last) / 3600.0);
    // The cast drops fractions: 71 minutes give 0.986, so 0, and 72 give 1. A clock set back gives
    // 0 as well, and at full energy the room left is 0, so the stored moment stays as it is.
    const int gained = std::clamp(static_cast<int>(hours * UnitsPerHour), 0, USER_ENERGY_PER_DAY - _currentUserEnergy);
    if (gained >= 1) {
        // The count restarts from now and the part of a unit already earned is dropped: after 100
        // minutes one unit is added and the other 28 minutes do not carry over.
        SetUserActivitiesDate(now);
        _currentUserEnergy = std::min(_currentUserEnergy + gained, USER_ENERGY_PER_DAY);
    }
    _onEnergyUpdate.Invoke({_currentUserEnergy, USER_ENERGY_PER_DAY});
}

void GardenGamePlayManager::HandlePlantClick(GardenPlantBehaviour* pot) {
    if (!pot) return;
    const engine::DateTime now = GardenPlantBehaviour::Now();
    if (!GetLastUserActivitiesDate()) {
        // Without a readable moment the energy is filled up, whatever count was loaded, and the
        // press then goes on as usual.
        _currentUserEnergy = USER_ENERGY_PER_DAY;
        SetUserActivitiesDate(now);
    } else if (_currentUserEnergy <= 0) {
        pot->HandlePlantSelection(false);
        _onUserInteractedWithNoAction.Invoke();
        return;
    } else if (_currentUserEnergy == USER_ENERGY_PER_DAY) {
        // At full energy the stored moment may be long past. If it stayed, the next Tick would
        // give back the unit spent below at once.
        SetUserActivitiesDate(now);
    }
    // A press the pot answers with false costs nothing and raises no event.
    if (!pot->HandlePlantSelection(true)) return;
    _currentUserEnergy -= 1;
    _onUserInteracted.Invoke();
    _onEnergyUpdate.Invoke({_currentUserEnergy, USER_ENERGY_PER_DAY});
}

void GardenGamePlayManager::AddEnergy(int count) {
    // No event is raised here; listeners see the new count with the report of the next Tick.
    _currentUserEnergy = std::min(_currentUserEnergy + count, USER_ENERGY_PER_DAY);
}

engine::Task<> GardenGamePlayManager::Quit() {
    if (_isQuitting || !_container) co_return;
    _isQuitting = true;
    auto command = Utils::Commands::Command::Create<Game::Commands::Gameplay::Contexts::ApplyMainGameState>(
        *_container, Game::Contexts::ContextController::ContextType::Satiety);
    // Unloading the garden ends this manager: the rest must not reach into it.
    co_await Leave(_ads, std::move(command));
}

}  // namespace Game::MiniGames::Garden
