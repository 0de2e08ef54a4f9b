#pragma once
// Marks where throws start; the marker's world position, read at every spawn, is the point.
#include "engine/core/Component.h"
#include "minigames/slicing/SpawningEnums.h"

namespace Game::MiniGames::ZuvurOvezu {

class StuffItemSpawnPoint final : public engine::Component {
public:
    void Setup(ZuvurOvezu::SpawnPoint point) { _spawnPoint = point; }
    ZuvurOvezu::SpawnPoint SpawnPoint() const { return _spawnPoint; }

private:
    ZuvurOvezu::SpawnPoint _spawnPoint = ZuvurOvezu::SpawnPoint::Center;
};

}  // namespace Game::MiniGames::ZuvurOvezu
