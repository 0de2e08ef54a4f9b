#pragma once
// Raises the next tower from the pool across the gap, with a crate on it when one is due. At most 9
// pooled towers stay out; the scene's first tower never goes back.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "minigames/plank/Items/Pool/Buildings/BuildingItems.h"

namespace engine {
class Injector;
}

namespace Game::MiniGames::Plank::Behaviours::Buildings {
class Building;
}

namespace Game::MiniGames::Plank::Managers {

class BuildingsSpawner {
public:
    using Building = Behaviours::Buildings::Building;
    static constexpr int MAX_SIZE_QUEUE = 10;
    static inline const engine::Quaternion QUATERNION_TURNED_LEFT{0, 0.7071068f, 0, 0.7071068f};

    void Inject(engine::Injector& in);

    Building* SpawnBuilding(std::int32_t distance, bool isTurnedLeft, bool isBoxBuilding);
    engine::Vector3 GetBuildingPosition(std::int32_t distance, bool isTurnedLeft) const;
    static std::string BuildingId(int type, bool isTurnedLeft);

    Building* BuildingFirst() const;
    Building* BuildingSecond() const;
    const std::deque<engine::Ref<Building>>& SpawnedBuildings() const { return _spawnedBuildings; }

private:
    std::shared_ptr<Items::Pool::Buildings::BuildingItemsPool> _pool;
    std::int32_t _buildingTypesCount = 2;
    engine::Prefab _boxSetUp;
    std::deque<engine::Ref<Building>> _spawnedBuildings;
    engine::Ref<Building> _buildingFirst;
    engine::Ref<Building> _buildingSecond;
};

}  // namespace Game::MiniGames::Plank::Managers
