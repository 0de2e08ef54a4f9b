/*
 * Keeps the vertex list of each held group under an id, because the updater is addressed by
 * vertices and not by groups. PinGroup stores the list and pins it, UpdateGroupOffset pins the
 * same vertices again with a new offset, and UnpinGroup releases them and frees the id.
 */
#include "care/squishing/VerticesPinner.h"

#include "care/mesh/SquishableMeshUpdater.h"
#include "engine/core/Log.h"

namespace Game::Care {

void VerticesPinner::Inject(engine::Injector& in) { in.Resolve(_updater); }

int VerticesPinner::GenerateGroupId() {
    for (int tries = 0; tries < kGroupIdsCount; ++tries) {
        const int id = _groupIdIterator % kGroupIdsCount;
        // After id 1023 this holds 1024, which the modulo turns back into 0 on the next pass.
        _groupIdIterator = id + 1;
        if (!_pinnedGroups.contains(id)) return id;
    }
    // Every id is held: the oldest wrap-around wins over refusing the touch.
    const int id = _groupIdIterator % kGroupIdsCount;
    _groupIdIterator = id + 1;
    engine::Log::Warning("Squishing: all {} group ids are held; group {} is taken over", kGroupIdsCount, id);
    return id;
}

int VerticesPinner::PinGroup(const std::vector<int>& vertices, engine::Vector3 offset, int groupId) {
    const int id = groupId == -1 ? GenerateGroupId() : groupId;
    _pinnedGroups[id] = vertices;
    if (_updater) _updater->PinVertices(vertices, offset);
    return id;
}

const std::vector<int>* VerticesPinner::FindGroup(int groupId, const char* operation) const {
    const auto it = _pinnedGroups.find(groupId);
    if (it != _pinnedGroups.end()) return &it->second;
    engine::Log::Error("Squishing: {} group {}, which is not held", operation, groupId);
    return nullptr;
}

void VerticesPinner::UpdateGroupOffset(int groupId, engine::Vector3 offset) {
    const auto* group = FindGroup(groupId, "moving");
    if (group && _updater) _updater->PinVertices(*group, offset);
}

void VerticesPinner::UnpinGroup(int groupId) {
    const auto* group = FindGroup(groupId, "releasing");
    if (!group) return;
    // The release comes before the erase because group points into the map entry.
    if (_updater) _updater->UnpinVertices(*group);
    _pinnedGroups.erase(groupId);
}

}  // namespace Game::Care
