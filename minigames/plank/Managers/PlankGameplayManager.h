#pragma once
// Lays out each gap: its width from the bands, the path's turn, the next tower (with a crate when one is
// due), the strap at the tower just reached and the camera's framing. OnPlank is raised once per landing.
#include <cstdint>
#include <memory>

#include "engine/async/Task.h"
#include "foundation/utils/events/InvokableEvent.h"

namespace engine {
class Injector;
}
namespace Services::RemoteConfig {
class IRemoteConfigService;
}
namespace Game::MiniGames::Plank::Behaviours {
class CameraController;
}

namespace Game::MiniGames::Plank::Managers {

class BuildingsSpawner;
class PlankProgressManager;
class PlankSpawnLevelManager;
class StrapController;

class PlankGameplayManager {
public:
    void Inject(engine::Injector& in);

    void InitStartLevel();
    engine::Task<> InitNextLevel();
    void RespawnOnCurrentLvl();

    // Whether the next tower carries a crate after `crossed` buildings (before the all-free check).
    bool IsBoxDue(std::int32_t crossed) const;

    std::int32_t DistanceBetweenBuildings() const { return _cureentDistance; }
    float MaxDistance() const;
    Utils::Events::Event<>& OnPlank() { return _onPlank; }

    std::int32_t SPAWN_BOX_RANGE = 7;
    std::int32_t FIRST_BOX_SPAWN = 5;

private:
    engine::Task<> AnimateCamera();

    std::int32_t _cureentDistance = 0;
    Utils::Events::InvokableEvent<> _onPlank;
    std::shared_ptr<BuildingsSpawner> _spawner;
    std::shared_ptr<StrapController> _strapController;
    std::shared_ptr<PlankSpawnLevelManager> _spawnLevelManager;
    std::weak_ptr<Behaviours::CameraController> _cameraController;
    std::shared_ptr<PlankProgressManager> _progressManager;
    std::shared_ptr<::Services::RemoteConfig::IRemoteConfigService> _remoteConfigService;
};

}  // namespace Game::MiniGames::Plank::Managers
