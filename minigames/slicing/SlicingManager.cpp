/*
 * Subscribes to the raycast manager's hit event and passes each batch on hit by hit; Dispose
 * builds its listener from the same object and method as Initialize, so that it matches the one to
 * remove.
 */
#include "minigames/slicing/SlicingManager.h"

#include "contracts/foundation/utils/events/Listener.h"

namespace Game::MiniGames::ZuvurOvezu {

void SlicingManager::Initialize() {
    if (_raycastManager)
        _raycastManager->OnHit().AddListener(
            Utils::Events::Listener<StuffRaycastHitsEvent>(this, &SlicingManager::HandleItemsHit));
}

void SlicingManager::Dispose() {
    if (_raycastManager)
        _raycastManager->OnHit().RemoveListener(
            Utils::Events::Listener<StuffRaycastHitsEvent>(this, &SlicingManager::HandleItemsHit));
}

void SlicingManager::HandleItemsHit(StuffRaycastHitsEvent e) {
    // Checked once per batch: a pause set by a listener takes effect from the next batch.
    if (_isPaused || !e.hits) return;
    for (int i = 0; i < e.count; ++i) _onItemHit.Invoke((*e.hits)[static_cast<std::size_t>(i)]);
}

}  // namespace Game::MiniGames::ZuvurOvezu
