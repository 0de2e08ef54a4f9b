/*
 * Turns level choices into a playable gap: direction and width from the level manager, then the
 * tower, then the strap and the camera. The tower is spawned before the strap is placed and the
 * camera framed, because both read the spawner's pair, which the spawn shifts. The width is
 * stored, so MaxDistance describes the gap that was laid.
 */
#include "minigames/plank/Managers/PlankGameplayManager.h"

#include <limits>

#include "contracts/sdk/config/IRemoteConfigService.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Behaviours/CameraController.h"
#include "minigames/plank/Managers/BuildingsSpawner.h"
#include "minigames/plank/Managers/PlankProgressManager.h"
#include "minigames/plank/Managers/PlankSpawnLevelManager.h"
#include "minigames/plank/Managers/StrapController.h"
#include "minigames/plank/PlankRecords.h"

namespace Game::MiniGames::Plank::Managers {

void PlankGameplayManager::Inject(engine::Injector& in) {
    in.Resolve(_spawner);
    in.Resolve(_strapController);
    in.Resolve(_spawnLevelManager);
    in.TryResolve(_cameraController);
    in.Resolve(_progressManager);
    in.Resolve(_remoteConfigService);
    SPAWN_BOX_RANGE = ReadInt32(*_remoteConfigService, PlankRemoteKeys::FrequencyBoxSpawning);
    FIRST_BOX_SPAWN = ReadInt32(*_remoteConfigService, PlankRemoteKeys::FirstBoxSpawn);
}

// The width plus half the second tower's depth: a width of 10 and a SizeZ of 4 give 12. Without a
// second tower it is just the width.
float PlankGameplayManager::MaxDistance() const {
    const auto* second = _spawner->BuildingSecond();
    return (second ? second->SizeZ() : 0) * 0.5f + static_cast<float>(_cureentDistance);
}

// With a first crate at 5 and a range of 7, crates are due at 5, 12 and 19, but not at 6. A range
// of 0 leaves the first crate alone and avoids a modulo by zero; the 64-bit difference cannot
// overflow.
bool PlankGameplayManager::IsBoxDue(std::int32_t crossed) const {
    const std::int64_t difference = static_cast<std::int64_t>(crossed) - FIRST_BOX_SPAWN;
    return crossed == FIRST_BOX_SPAWN || (SPAWN_BOX_RANGE != 0 && difference % SPAWN_BOX_RANGE == 0);
}

engine::Task<> PlankGameplayManager::AnimateCamera() {
    auto camera = _cameraController.lock();
    const auto* first = _spawner->BuildingFirst();
    const auto* second = _spawner->BuildingSecond();
    // A completed task stands in when there is nothing to frame, so callers can await or forget
    // the result alike.
    if (!camera || !first || !second) return engine::Task<>::CompletedTask();
    return camera->AnimateCamera(first->PositionBeforeAnimation(), second->PositionBeforeAnimation());
}

void PlankGameplayManager::InitStartLevel() {
    _strapController->CreateStrap({0, 0, 0}, false);
    _cureentDistance = _spawnLevelManager->GetDistance();
    _spawner->SpawnBuilding(_cureentDistance, false, false);
    AnimateCamera().Forget();
}

engine::Task<> PlankGameplayManager::InitNextLevel() {
    _onPlank.Invoke();
    // The turn is changed before the direction is read, so the tower and the strap share the new
    // one.
    _spawnLevelManager->ChangeRotation();
    _cureentDistance = _spawnLevelManager->GetDistance();
    const bool box = IsBoxDue(_progressManager->BuildingCounter()) && !_progressManager->IsMaxMultiplier();
    const bool left = _spawnLevelManager->IsCurrentLevelIsLeftDirection();
    _spawner->SpawnBuilding(_cureentDistance, left, box);
    const auto* first = _spawner->BuildingFirst();
    _strapController->CreateStrap(first ? first->GetTransform()->GetPosition() : engine::Vector3{}, left);
    co_await AnimateCamera();
}

// Replaces nothing but the strap: the towers, the width and the direction stay, so the same gap is
// tried again.
void PlankGameplayManager::RespawnOnCurrentLvl() {
    const auto* first = _spawner->BuildingFirst();
    _strapController->CreateStrap(first ? first->GetTransform()->GetPosition() : engine::Vector3{},
                                  _spawnLevelManager->IsCurrentLevelIsLeftDirection());
}

}  // namespace Game::MiniGames::Plank::Managers
