#pragma once
// Reads the level the map's flow last ran at and compares it with the player's level.
#include <memory>

#include "engine/di/IInitializable.h"
#include "engine/di/Injector.h"
#include "progression/levelmap/LevelMapState.h"

namespace engine {
class KeyValueStore;
}
namespace Game::Services::Experience {
class IExperienceService;
}

namespace Game::LevelMap {

class LevelMapFlowState final : public IMapState, public engine::IInitializable {
public:
    static constexpr const char* SavedLevelKey = "levelMapSavedLevel";

    void Inject(engine::Injector& in);
    void Initialize() override;

    LevelMapState MapState() const override { return _mapState; }
    int CurrentSavedLevel() const override { return _currentSavedLevel; }

    // The state for player level `level` after a flow that last ran at `saved` (negative: never).
    static LevelMapState StateFor(int level, int saved);

private:
    std::shared_ptr<engine::KeyValueStore> _store;
    std::shared_ptr<Game::Services::Experience::IExperienceService> _experienceService;
    LevelMapState _mapState = LevelMapState::FirstEntry;
    int _currentSavedLevel = -1;
};

}  // namespace Game::LevelMap
