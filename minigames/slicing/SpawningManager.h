#pragma once
// Takes items from the pool, chooses their depth layer, turns the scene's spawn and target markers into
// points in that layer and throws; returns each item to the pool when it retires, and then tells
// OnDeactivate, whose listeners still see the item as it fell.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "foundation/utils/events/InvokableEvent.h"
#include "minigames/slicing/SpawningEnums.h"
#include "minigames/slicing/StuffItem.h"
#include "minigames/slicing/StuffItemsPool.h"

namespace Game::MiniGames::ZuvurOvezu {

class SpawningLayersProvider;
class StuffItemSpawnPoint;
class StuffItemTargetPoint;

class SpawningManager {
public:
    SpawningManager(std::shared_ptr<StuffItemsPool> itemsPool, std::shared_ptr<SpawningLayersProvider> layersProvider,
                    std::vector<engine::Ref<StuffItemSpawnPoint>> spawnPoints,
                    std::vector<engine::Ref<StuffItemTargetPoint>> targetPoints, float deactivationHeight);
    ~SpawningManager();

    // The thrown item, or null when a marker is missing (logged; nothing is taken from the pool). An id no
    // template has throws the pool's missing-template error.
    StuffItem* Spawn(const std::string& itemId, SpawnPoint spawnPoint, TargetPoint targetPoint, PreferredLayerDepth depth);
    void Despawn(StuffItem* item);
    std::optional<engine::Vector3> GetSpawnPosition(SpawnPoint point) const;
    std::optional<engine::Vector3> GetTargetPosition(TargetPoint point) const;

    // The items in play, in the order they were thrown.
    std::vector<StuffItem*> SpawnedItems() const;
    int LayerOf(const StuffItem* item) const;
    Utils::Events::Event<StuffItem*>& OnSpawn() { return _onSpawn; }
    Utils::Events::Event<StuffItem*>& OnDeactivate() { return _onDeactivate; }

private:
    void HandleItemDeactivation(StuffItemDeactivationEvent e);

    struct InPlay {
        engine::Ref<StuffItem> item;
        const StuffItem* key;
        int layer;
    };

    std::shared_ptr<StuffItemsPool> _itemsPool;
    std::shared_ptr<SpawningLayersProvider> _layersProvider;
    std::vector<engine::Ref<StuffItemSpawnPoint>> _spawnPoints;
    std::vector<engine::Ref<StuffItemTargetPoint>> _targetPoints;
    float _deactivationHeight;
    std::vector<InPlay> _layersPerItemMap;
    Utils::Events::InvokableEvent<StuffItem*> _onSpawn;
    Utils::Events::InvokableEvent<StuffItem*> _onDeactivate;
};

}  // namespace Game::MiniGames::ZuvurOvezu
