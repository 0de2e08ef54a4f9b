/*
 * Passes each press to the mesh updater and tells the listeners. The map remembers where a point
 * was added and decides which ids are still live.
 */
#include "care/sliming/SlimingController.h"

#include "care/mesh/SlimableMeshUpdater.h"

namespace Game::Care {

void SlimingController::Inject(engine::Injector& in) { in.Resolve(_updater); }

bool SlimingController::TryAppForcePoint(engine::Vector3 position, int& pointId) {
    if (!_updater->TryAddForcePoint(position, pointId)) return false;
    // Stored once and not updated by moves, so deltas count from the start: added at x 1, moved to
    // 2 and then 3, the last delta is 2.
    _pointsMap[pointId] = position;
    _onSlimingStart.Invoke({pointId, position, engine::Vector3::Zero()});
    return true;
}

void SlimingController::UpdateForcePoint(int pointId, engine::Vector3 position) {
    const auto it = _pointsMap.find(pointId);
    if (it == _pointsMap.end()) return;
    _updater->UpdateForcePoint(pointId, position);
    _onSliming.Invoke({pointId, position, position - it->second});
}

void SlimingController::RemoveForcePoint(int pointId) {
    const auto it = _pointsMap.find(pointId);
    if (it == _pointsMap.end()) return;
    // Copied because erasing invalidates the iterator.
    const engine::Vector3 added = it->second;
    _updater->RemoveForcePoint(pointId);
    _pointsMap.erase(it);
    _onSlimingEnd.Invoke({pointId, added, engine::Vector3::Zero()});
}

}  // namespace Game::Care
