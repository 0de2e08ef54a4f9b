/*
 * Runs an item's time in play from throw to retirement. Spawn checks the markers, takes an item
 * from the pool, reserves a layer, records both in _layersPerItemMap and throws. The item's own
 * deactivation event later leads to Despawn, which undoes those steps. The record ties the two
 * together: it holds the layer index whose usage must be released exactly once per throw.
 */
#include "minigames/slicing/SpawningManager.h"

#include <algorithm>
#include <utility>

#include "contracts/foundation/utils/events/Listener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "foundation/utils/pools/MonoDespawnParams.h"
#include "foundation/utils/pools/MonoSpawnParams.h"
#include "minigames/slicing/SpawningLayersProvider.h"
#include "minigames/slicing/StuffItemSpawnPoint.h"
#include "minigames/slicing/StuffItemTargetPoint.h"

namespace Game::MiniGames::ZuvurOvezu {

SpawningManager::SpawningManager(std::shared_ptr<StuffItemsPool> itemsPool,
                                 std::shared_ptr<SpawningLayersProvider> layersProvider,
                                 std::vector<engine::Ref<StuffItemSpawnPoint>> spawnPoints,
                                 std::vector<engine::Ref<StuffItemTargetPoint>> targetPoints, float deactivationHeight)
    : _itemsPool(std::move(itemsPool)),
      _layersProvider(std::move(layersProvider)),
      _spawnPoints(std::move(spawnPoints)),
      _targetPoints(std::move(targetPoints)),
      _deactivationHeight(deactivationHeight) {}

// Items still in play may outlive the manager, and their listeners point at it, so they are
// removed here. Items already destroyed give null and are skipped.
SpawningManager::~SpawningManager() {
    for (const auto& entry : _layersPerItemMap)
        if (StuffItem* item = entry.item.Get())
            item->OnDeactivate().RemoveListener(
                Utils::Events::Listener<StuffItemDeactivationEvent>(this, &SpawningManager::HandleItemDeactivation));
}

std::optional<engine::Vector3> SpawningManager::GetSpawnPosition(SpawnPoint point) const {
    // The first live marker for the point wins. Its position is read on each call, so a moved
    // marker affects the next throw.
    for (const auto& marker : _spawnPoints)
        if (auto* m = marker.Get(); m && m->SpawnPoint() == point) return m->GetTransform()->GetPosition();
    return std::nullopt;
}

std::optional<engine::Vector3> SpawningManager::GetTargetPosition(TargetPoint point) const {
    for (const auto& marker : _targetPoints)
        if (auto* m = marker.Get(); m && m->TargetPoint() == point) return m->GetTransform()->GetPosition();
    return std::nullopt;
}

StuffItem* SpawningManager::Spawn(const std::string& itemId, SpawnPoint spawnPoint, TargetPoint targetPoint,
                                  PreferredLayerDepth depth) {
    const auto spawnAt = GetSpawnPosition(spawnPoint);
    const auto targetAt = GetTargetPosition(targetPoint);
    if (!spawnAt || !targetAt) {
        engine::Log::Error("slicing: no marker for spawn point {} or target point {}; the throw of \"{}\" is skipped",
                           static_cast<int>(spawnPoint), static_cast<int>(targetPoint), itemId);
        return nullptr;
    }
    StuffItemSelector selector(itemId);
    // Comes before any bookkeeping, so an exception from the pool or a null item leaves no layer
    // usage to undo.
    engine::Ref<StuffItem> taken = _itemsPool->Spawn(Utils::Pools::MonoSpawnParams{}, StuffItemObjectParams{itemId}, &selector);
    StuffItem* item = taken.Get();
    if (!item) return nullptr;
    item->SetDeactivationHeight(_deactivationHeight);
    SpawningLayer& layer = _layersProvider->GetMostFreeLayer(depth);
    layer.Take();
    // The raw pointer is stored beside the Ref as a key that is compared, not dereferenced, so the
    // entry can be found whatever the Ref returns.
    _layersPerItemMap.push_back({taken, item, _layersProvider->IndexOf(layer)});
    // Both ends move to the same depth. With the camera at the origin looking along +z and a layer
    // at depth 7, a marker at (2, -3, 10) becomes (2, -3, 7).
    const engine::Vector3 from = layer.GetPositionInLayer(*spawnAt);
    const engine::Vector3 to = layer.GetPositionInLayer(*targetAt);
    // Subscribed before the item is activated and thrown, so a deactivation from then on reaches
    // Despawn.
    item->OnDeactivate().AddListener(
        Utils::Events::Listener<StuffItemDeactivationEvent>(this, &SpawningManager::HandleItemDeactivation));
    item->GetGameObject()->SetActive(true);
    item->Throw(from, to);
    _onSpawn.Invoke(item);
    return item;
}

void SpawningManager::HandleItemDeactivation(StuffItemDeactivationEvent e) { Despawn(e.item); }

void SpawningManager::Despawn(StuffItem* item) {
    if (!item) return;
    // Spawn subscribes anew for every throw, so a pooled item must not keep the listener from its
    // last one.
    item->OnDeactivate().RemoveListener(
        Utils::Events::Listener<StuffItemDeactivationEvent>(this, &SpawningManager::HandleItemDeactivation));
    auto it = std::find_if(_layersPerItemMap.begin(), _layersPerItemMap.end(),
                           [item](const InPlay& e) { return e.key == item; });
    if (it != _layersPerItemMap.end()) {
        auto& layers = _layersProvider->Layers();
        // Layers() hands out a mutable vector, so the stored index is checked before use.
        if (it->layer >= 0 && it->layer < static_cast<int>(layers.size()))
            layers[static_cast<std::size_t>(it->layer)].Release();
        // Erased before the pool and the event are called, so OnDeactivate listeners no longer
        // find the item in SpawnedItems. Erasing from the vector also keeps the throw order of the
        // rest.
        _layersPerItemMap.erase(it);
    }
    _itemsPool->Despawn(engine::Ref<StuffItem>(item), Utils::Pools::MonoDespawnParams{});
    _onDeactivate.Invoke(item);
}

// Returns a copy, so a caller can retire items while walking it even though Despawn erases
// entries.
std::vector<StuffItem*> SpawningManager::SpawnedItems() const {
    std::vector<StuffItem*> out;
    out.reserve(_layersPerItemMap.size());
    for (const auto& entry : _layersPerItemMap)
        if (StuffItem* item = entry.item.Get()) out.push_back(item);
    return out;
}

// Gives -1 for an item that is not in play.
int SpawningManager::LayerOf(const StuffItem* item) const {
    for (const auto& entry : _layersPerItemMap)
        if (entry.key == item) return entry.layer;
    return -1;
}

}  // namespace Game::MiniGames::ZuvurOvezu
