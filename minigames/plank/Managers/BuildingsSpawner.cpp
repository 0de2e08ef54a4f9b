/*
 * Places towers one after another and keeps two views of them: the pair the current gap lies
 * between, and the queue of pooled towers still out. SpawnBuilding measures from the second tower,
 * then shifts the pair, so the old second becomes the first. Callers that want the tower just
 * reached therefore read BuildingFirst after the spawn and BuildingSecond before it.
 */
#include "minigames/plank/Managers/BuildingsSpawner.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/di/Injector.h"
#include "minigames/plank/Behaviours/BoxSetUp.h"
#include "minigames/plank/Behaviours/Buildings/Building.h"
#include "minigames/plank/Managers/PlankBindings.h"

namespace Game::MiniGames::Plank::Managers {

void BuildingsSpawner::Inject(engine::Injector& in) {
    in.Resolve(_pool);
    in.ResolveId(_buildingTypesCount, PlankBindings::BUILDING_TYPES_COUNT);
    in.ResolveId(_boxSetUp, PlankBindings::BOX_SETUP);
    std::shared_ptr<Building> first;
    in.ResolveId(first, PlankBindings::FIRST_BUILDING);
    // Both ends start as the scene's tower, so the first spawn measures from it and then leaves it
    // as the first of the pair. It is not queued, which keeps it out of the despawn loop.
    _buildingFirst = first;
    _buildingSecond = first;
}

BuildingsSpawner::Building* BuildingsSpawner::BuildingFirst() const { return _buildingFirst.Get(); }
BuildingsSpawner::Building* BuildingsSpawner::BuildingSecond() const { return _buildingSecond.Get(); }

std::string BuildingsSpawner::BuildingId(int type, bool isTurnedLeft) {
    return std::to_string(type) + "_" + (isTurnedLeft ? "r" : "l");
}

// The path runs towards -z, or towards +x when turned left. From a second tower at (0, 0, -10), a
// distance of 8 gives (0, 0, -18), or (8, 0, -10) when turned left.
engine::Vector3 BuildingsSpawner::GetBuildingPosition(std::int32_t distance, bool isTurnedLeft) const {
    Building* second = _buildingSecond.Get();
    const engine::Vector3 from = second ? second->GetTransform()->GetPosition() : engine::Vector3{};
    const float d = static_cast<float>(distance);
    return isTurnedLeft ? from + engine::Vector3{d, 0, 0} : from - engine::Vector3{0, 0, d};
}

BuildingsSpawner::Building* BuildingsSpawner::SpawnBuilding(std::int32_t distance, bool isTurnedLeft, bool isBoxBuilding) {
    Utils::Pools::MonoSpawnParams spawn;
    spawn.position = GetBuildingPosition(distance, isTurnedLeft);
    const std::string id = BuildingId(engine::Random::Shared().Range(1, _buildingTypesCount), isTurnedLeft);
    Items::Pool::Buildings::BuildingItemSelector selector(id);
    engine::Ref<Building> made = _pool->Spawn(spawn, Items::Pool::Buildings::BuildingItemObjectParams{id}, &selector);
    Building* building = made.Get();
    building->GetGameObject()->SetActive(true);
    // Shifted after the position was computed, since GetBuildingPosition reads the second tower.
    _buildingFirst = _buildingSecond;
    _buildingSecond = made;
    if (isBoxBuilding) {
        engine::Transform* at = building->GetTransform();
        // On the roof where the tower is now, so it rises with it.
        engine::GameObject* box = engine::Instantiate(
            _boxSetUp, at->GetPosition(), isTurnedLeft ? engine::Quaternion::Identity() : QUATERNION_TURNED_LEFT);
        if (auto* setUp = box ? box->GetComponent<Behaviours::BoxSetUp>() : nullptr) {
            building->SetBoxSetUp(setUp);
            box->GetTransform()->SetParent(at, true);
        } else {
            engine::Log::Error("plank: the crate template makes no crate");
        }
    }
    _spawnedBuildings.push_back(made);
    // The limit is 10 - 1 = 9: the tenth push makes the size 10, and the oldest tower goes back to
    // the pool.
    while (_spawnedBuildings.size() > static_cast<std::size_t>(MAX_SIZE_QUEUE - 1)) {
        engine::Ref<Building> oldest = _spawnedBuildings.front();
        _spawnedBuildings.pop_front();
        if (oldest) _pool->Despawn(oldest, {});
    }
    return building;
}

}  // namespace Game::MiniGames::Plank::Managers
