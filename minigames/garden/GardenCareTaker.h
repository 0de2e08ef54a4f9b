#pragma once
// Keeps the pots across visits: restores each from its record under "GARDEN" when the scene starts, and
// writes every record, then the next ripe time under "HARVEST_TIME", at each focus change and when the
// scene ends.
#include <memory>
#include <optional>
#include <vector>

#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "foundation/utils/persistent/PersistentStringDictionary.h"
#include "minigames/garden/GardenNotificationData.h"
#include "contracts/minigames/garden/memento/DefaultPlantMemento.h"

namespace engine {
class KeyValueStore;
class SignalBus;
}  // namespace engine
namespace Services::AppState {
struct AppStateChangeSignal;
}

namespace Game::MiniGames::Garden {

class GardenPlantBehaviour;
struct GardenPlants;

class GardenCareTaker final : public engine::IInitializable, public engine::ILateDisposable {
public:
    static constexpr const char* GARDEN = "GARDEN";
    static constexpr const char* GARDEN_HARVEST_TIME = "HARVEST_TIME";
    static constexpr int NotifyWithinDays = 5;

    ~GardenCareTaker() override { StopListeningToPots(); }

    void Inject(engine::Injector& in);
    void Initialize() override;
    void LateDispose() override;
    void HandleAppStateChanged(const ::Services::AppState::AppStateChangeSignal& signal);

    const std::vector<Memento::DefaultPlantMemento>& Mementos() const { return _mementos; }
    // What the last save wrote under "HARVEST_TIME".
    const GardenNotificationData& LastHarvestTime() const { return _harvestTime; }

private:
    void LoadMementos();
    void RestoreMementos();
    void SaveMementos();
    void SaveMinDateTime();
    void HandlePlantDestroyed(const GardenPlantBehaviour* pot);
    void StopListeningToPots();

    std::shared_ptr<GardenPlants> _plants;
    std::shared_ptr<engine::SignalBus> _signalBus;
    std::shared_ptr<engine::KeyValueStore> _store;
    std::optional<Utils::Persistent::PersistentStringDictionary> _records;
    std::vector<Memento::DefaultPlantMemento> _mementos;
    GardenNotificationData _harvestTime;
    bool _subscribed = false;
};

}  // namespace Game::MiniGames::Garden
