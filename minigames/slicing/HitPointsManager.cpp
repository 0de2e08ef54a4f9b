/*
 * Keeps a hit point count that takes losses by two routes, a bus signal when a danger item is cut
 * and the spawner's event when an item leaves play, and both end in one clamped update. Both
 * routes are open only between Initialize and Dispose.
 */
#include "minigames/slicing/HitPointsManager.h"

#include <algorithm>

#include "contracts/foundation/utils/events/Listener.h"
#include "minigames/slicing/SlicingSignals.h"
#include "minigames/slicing/SpawningManager.h"
#include "minigames/slicing/StuffItem.h"

namespace Game::MiniGames::ZuvurOvezu {

HitPointsManager::HitPointsManager(std::shared_ptr<engine::SignalBus> signalBus,
                                   std::shared_ptr<SpawningManager> spawningManager, int initialHitPoints)
    : _signalBus(std::move(signalBus)),
      _spawningManager(std::move(spawningManager)),
      _initialHitPoints(initialHitPoints),
      _hitPoints(initialHitPoints) {}

void HitPointsManager::Initialize() {
    // A second Initialize starts again from the configured count, and the change event stays
    // silent.
    _hitPoints = _initialHitPoints;
    _signalBus->Subscribe<DangerItemSlicedSignal>(this, &HitPointsManager::HandleDangerItemSlice);
    _spawningManager->OnDeactivate().AddListener(
        Utils::Events::Listener<StuffItem*>(this, &HitPointsManager::HandleItemDeactivation));
}

void HitPointsManager::Dispose() {
    _signalBus->TryUnsubscribe<DangerItemSlicedSignal>(this, &HitPointsManager::HandleDangerItemSlice);
    _spawningManager->OnDeactivate().RemoveListener(
        Utils::Events::Listener<StuffItem*>(this, &HitPointsManager::HandleItemDeactivation));
}

void HitPointsManager::ChangeHitPointsCount(int diff) {
    // At 3 points, adding 3 gives 6, clamped back to 3, so the next line returns early.
    const int next = std::clamp(_hitPoints + diff, 0, MaxHitPoints);
    if (next == _hitPoints) return;
    _hitPoints = next;
    _onHitPointsChange.Invoke(next);
}

void HitPointsManager::HandleDangerItemSlice(const DangerItemSlicedSignal&) { ChangeHitPointsCount(-1); }

void HitPointsManager::HandleItemDeactivation(StuffItem* item) {
    // Cut items deactivate too, so without the IsSliced test a cut fruit would still cost a point.
    if (item && item->Type() != StuffItemType::Danger && !item->IsSliced()) ChangeHitPointsCount(-1);
}

}  // namespace Game::MiniGames::ZuvurOvezu
