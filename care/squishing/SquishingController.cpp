/*
 * Passes pin, move and release on to the pinner, and keeps the last offset and the vertices of
 * each group, from which the events and lookups are answered. The held set decides which ids may
 * still be moved or released.
 */
#include "care/squishing/SquishingController.h"

#include "engine/core/Log.h"

namespace Game::Care {

void SquishingController::Inject(engine::Injector& in) { in.Resolve(_verticesPinner); }

int SquishingController::PinGroup(const std::vector<int>& vertices, engine::Vector3 offset) {
    // The -1 lets the pinner choose the id. It may be one used before, so the lines below
    // overwrite what was remembered under it.
    const int id = _verticesPinner->PinGroup(vertices, offset, -1);
    _offsetsMap[id] = offset;
    _verticesGroups[id] = vertices;
    _held.insert(id);
    _onSquishingStart.Invoke({id, offset, engine::Vector3::Zero()});
    return id;
}

bool SquishingController::CheckHeld(int groupId, const char* operation) const {
    if (_held.contains(groupId)) return true;
    engine::Log::Error("Squishing: {} group {}, which is not held", operation, groupId);
    return false;
}

void SquishingController::UpdateGroupOffset(int groupId, engine::Vector3 offset) {
    if (!CheckHeld(groupId, "moving")) return;
    _verticesPinner->UpdateGroupOffset(groupId, offset);
    // Read before it is overwritten: going from (0, 1, 1) to (0, 3, 1) reports a delta of (0, 2,
    // 0).
    const engine::Vector3 previous = _offsetsMap[groupId];
    _offsetsMap[groupId] = offset;
    _onSquishing.Invoke({groupId, offset, offset - previous});
}

void SquishingController::UnpinGroup(int groupId) {
    if (!CheckHeld(groupId, "releasing")) return;
    _verticesPinner->UnpinGroup(groupId);
    _held.erase(groupId);
    _onSquishingEnd.Invoke({groupId, _offsetsMap[groupId], engine::Vector3::Zero()});
}

const std::vector<int>& SquishingController::GetVerticesGroup(int groupId) const {
    static const std::vector<int> kNone;
    const auto it = _verticesGroups.find(groupId);
    return it == _verticesGroups.end() ? kNone : it->second;
}

}  // namespace Game::Care
