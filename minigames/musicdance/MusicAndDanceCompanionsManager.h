#pragma once
// The dance floor's stages: at every target change a new companion walks in from the nearest entry point
// to the featured spot while the dancers there move one position along; once every companion has come,
// the dancers only move along. A stage asked for during a walk-in starts when the walk-in ends.
#include <memory>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Cancellation.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Vector3.h"
#include "engine/di/IDisposable.h"
#include "minigames/musicdance/Behaviours/MusicAndDanceCompanionController.h"

namespace engine {
class Container;
class Transform;
}  // namespace engine

namespace Game::MiniGames::MusicAndDance {

struct MusicAndDanceFloor {
    std::vector<engine::Ref<engine::Transform>> floorPositions;  // the last one is the featured spot
    std::vector<engine::Ref<engine::Transform>> spawnPoints;
    std::vector<engine::Prefab> companions;
    engine::Ref<Behaviours::MusicAndDanceCompanionController> pet;
};

class MusicAndDanceCompanionsManager final : public engine::IDisposable {
public:
    using Controller = Behaviours::MusicAndDanceCompanionController;
    static constexpr const char* FLOOR_POSITION = "FloorPosition";
    static constexpr const char* SPAWN_POINTS = "SpawnPoints";
    static constexpr float kMoveSeconds = 1.0f;

    MusicAndDanceCompanionsManager(MusicAndDanceFloor floor, std::weak_ptr<engine::Container> container);
    void Dispose() override;

    void SetNextStage();
    void TriggerAnimationOnActiveCompanions(Behaviours::DanceTrigger trigger);
    void TriggerAltAnimation() { TriggerAnimationOnActiveCompanions(Behaviours::DanceTrigger::DanceAlt); }
    engine::Vector3 GetClosedSpawnPoint(engine::Vector3 dancePoint) const;

    const std::vector<engine::Ref<Controller>>& ActiveCompanions() const { return _activeCompanions; }
    std::size_t TemplatesLeft() const { return _listTemplatesCompanionsController.size(); }
    // Stages asked for and not yet begun.
    int PendingStages() const { return _pendingStages; }

private:
    engine::Task<> RunStages();
    engine::Task<> TrySpawnAndAnimateCompanion();
    void ChangePositions();
    engine::Vector3 FloorPosition(std::size_t index) const;
    std::size_t LastFloorIndex() const;

    std::vector<engine::Ref<engine::Transform>> _listDanceFloorPosition;
    std::vector<engine::Ref<engine::Transform>> _spawnPoints;
    std::vector<engine::Prefab> _listTemplatesCompanionsController;
    std::vector<engine::Ref<Controller>> _activeCompanions;
    std::weak_ptr<engine::Container> _diContainer;
    engine::CancellationSource _lifetime;
    int _pendingStages = 0;
    bool _running = false;
};

}  // namespace Game::MiniGames::MusicAndDance
