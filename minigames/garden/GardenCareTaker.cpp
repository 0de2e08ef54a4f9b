/*
 * Carries pot states between the scene and the key-value store through _mementos, which holds one
 * entry per pot by index. Initialize reads the records into that vector and then hands them to the
 * pots; a save goes the other way, from the live pots to the vector to the store. A pot destroyed
 * early leaves its state in the vector, and the last save still writes it. The harvest time is
 * worked out from the same vector, so it has to come after the pots are saved.
 */
#include "minigames/garden/GardenCareTaker.h"

#include <exception>
#include <string>

#include "engine/core/App.h"
#include "engine/core/Log.h"
#include "engine/data/KeyValueStore.h"
#include "engine/signals/SignalBus.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "minigames/garden/GardenPlantBehaviour.h"

namespace Game::MiniGames::Garden {

using Memento::DefaultPlantMemento;
using Memento::PlantStateType;

namespace {
std::shared_ptr<engine::IClock> Clock() {
    if (auto clock = engine::App::CurrentClock()) return clock;
    return std::make_shared<engine::SystemClock>();
}
}  // namespace

void GardenCareTaker::Inject(engine::Injector& in) {
    in.TryResolve(_plants);
    in.TryResolve(_signalBus);
    in.TryResolve(_store);
    // Without a store _records stays unset: the pots start empty and the saves write no records.
    if (_store) _records.emplace(_store, GARDEN);
}

void GardenCareTaker::Initialize() {
    if (_signalBus) {
        _signalBus->Subscribe<::Services::AppState::AppStateChangeSignal>(this, &GardenCareTaker::HandleAppStateChanged);
        _subscribed = true;
    }
    LoadMementos();
    RestoreMementos();
}

void GardenCareTaker::LateDispose() {
    if (_subscribed)
        _signalBus->TryUnsubscribe<::Services::AppState::AppStateChangeSignal>(this,
                                                                             &GardenCareTaker::HandleAppStateChanged);
    _subscribed = false;
    SaveMementos();
    SaveMinDateTime();
    StopListeningToPots();
}

// Called by LateDispose and once more by the destructor, so a pot that outlives the caretaker
// holds no callback into it.
void GardenCareTaker::StopListeningToPots() {
    if (!_plants) return;
    for (const auto& ref : _plants->pots)
        if (GardenPlantBehaviour* pot = ref.Get()) pot->OnDestroyed().RemoveListener({this, &GardenCareTaker::HandlePlantDestroyed});
}

void GardenCareTaker::HandleAppStateChanged(const ::Services::AppState::AppStateChangeSignal&) {
    SaveMementos();
    SaveMinDateTime();
}

void GardenCareTaker::LoadMementos() {
    _mementos.clear();
    if (!_plants) return;
    const engine::DateTime now = GardenPlantBehaviour::Now();
    for (std::size_t i = 0; i < _plants->pots.size(); ++i) {
        const std::string key = std::to_string(i);
        // An absent record and one that fails to parse both leave this empty memento in place, so
        // the vector still gets one entry per pot and the indexes stay aligned.
        DefaultPlantMemento memento = DefaultPlantMemento::Empty(now);
        const std::string text = _records ? _records->Get(key) : std::string();
        if (!text.empty()) {
            try {
                memento = DefaultPlantMemento::Parse(text);
            } catch (const std::exception& e) {
                // The pot starts empty; its record is written over at the next save.
                engine::Log::Warning("garden: pot {} has a damaged record, it starts empty: {}", key, e.what());
            }
        }
        _mementos.push_back(memento);
    }
}

void GardenCareTaker::RestoreMementos() {
    if (!_plants) return;
    for (std::size_t i = 0; i < _plants->pots.size() && i < _mementos.size(); ++i) {
        GardenPlantBehaviour* pot = _plants->pots[i].Get();
        if (!pot) continue;
        pot->Restore(_mementos[i]);
        pot->OnDestroyed().AddListener({this, &GardenCareTaker::HandlePlantDestroyed});
    }
}

// The scene's objects go before its services: a pot leaves its last record on its way out.
void GardenCareTaker::HandlePlantDestroyed(const GardenPlantBehaviour* pot) {
    if (!_plants) return;
    // The pot is matched by address. When Get() gives null for it later, SaveMementos writes the
    // copy kept here.
    for (std::size_t i = 0; i < _plants->pots.size() && i < _mementos.size(); ++i)
        if (_plants->pots[i].Weak().lock().get() == pot) _mementos[i] = pot->Save();
}

void GardenCareTaker::SaveMementos() {
    if (!_plants || !_records) return;
    const auto clock = Clock();
    for (std::size_t i = 0; i < _plants->pots.size(); ++i) {
        // A pot added after the load gets its entry here, so that index i is valid below.
        if (i >= _mementos.size()) _mementos.push_back(DefaultPlantMemento::Empty(GardenPlantBehaviour::Now()));
        if (GardenPlantBehaviour* pot = _plants->pots[i].Get()) _mementos[i] = pot->Save();
        _records->Set(std::to_string(i), _mementos[i].ToJson(*clock));
    }
}

void GardenCareTaker::SaveMinDateTime() {
    const engine::DateTime now = GardenPlantBehaviour::Now();
    // The candidate starts at the five-day limit and only moves earlier: with plants due in 8
    // hours, 6 hours and 6 days it goes to 8, then 6, and the last one fails the comparison. With
    // none in range the record holds the limit itself and found stays false.
    engine::DateTime candidate = now.AddDays(NotifyWithinDays);
    bool found = false;
    for (const DefaultPlantMemento& memento : _mementos) {
        const auto& s = memento.state;
        if (s.startedGrowth && s.plantState != PlantStateType::HarvestState && candidate > s.stateEndDate &&
            s.stateEndDate > now) {
            candidate = s.stateEndDate;
            found = true;
        }
    }
    engine::Log::Info("garden: next harvest {} at {}", found, candidate.ToIsoString());
    _harvestTime = {candidate, found};
    if (_records) _records->Set(GARDEN_HARVEST_TIME, _harvestTime.ToJson(*Clock()));
}

}  // namespace Game::MiniGames::Garden
