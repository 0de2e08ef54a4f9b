/*
 * Records pins in a map from vertex to offset and applies them when a step is made: it waits for
 * the running job, drops the released vertices, lists the remaining pins, writes their positions
 * into both buffers and schedules the job. Pinning and releasing touch only the map and the set,
 * which the job does not read. Both look up joined vertices in the mesh data of the latest step.
 */
#include "care/mesh/SquishableMeshUpdater.h"

#include <algorithm>

namespace Game::Care {

SquishableMeshUpdater::SquishableMeshUpdater(int verticesCount, float maxBackwardOffset, float lockingElasticity,
                                             float springForce, float dampingRate, float elasticity)
    : ElasticMeshUpdater(springForce, dampingRate, elasticity),
      _maxBackwardOffset(maxBackwardOffset),
      _lockingElasticity(lockingElasticity),
      _verticesCount(std::max(verticesCount, 0)) {}

// Waits here because _lockedVertices, which the job reads, is already gone when the base
// destructor runs.
SquishableMeshUpdater::~SquishableMeshUpdater() { Dispose(); }

template <class F>
void SquishableMeshUpdater::ForEachWithJoined(std::span<const int> indexes, F&& f) const {
    const int count = _verticesCount;
    const auto& baked = _meshData.backedData;
    for (int index : indexes) {
        // Indices come from touches and key points; one outside the body is no vertex of it.
        if (index < 0 || index >= count) continue;
        // If vertex 2 is joined to 0, the index 0 calls f with 0 and then 2. Joins of joined
        // vertices are not followed. A vertex may come up twice, which changes nothing as both
        // callers write to a map or a set.
        f(index);
        if (!baked || static_cast<std::size_t>(index) >= baked->joinedVertices.size()) continue;
        for (int joined : baked->joinedVertices[static_cast<std::size_t>(index)].vertices)
            if (joined >= 0 && joined < count) f(joined);
    }
}

void SquishableMeshUpdater::PinVertices(std::span<const int> indexes, engine::Vector3 offset) {
    if (!_hasMeshData) return;
    ForEachWithJoined(indexes, [&](int v) { _lockedVerticesOffset[v] = offset; });
}

void SquishableMeshUpdater::UnpinVertices(std::span<const int> indexes) {
    if (!_hasMeshData) return;
    // Releases wait in a set that the next step applies after all pins are recorded, so a vertex
    // both pinned and released between two steps ends up free, whichever call came first.
    ForEachWithJoined(indexes, [&](int v) { _lockedVerticesToUnpin.insert(v); });
}

// Still true for a released vertex until the next step is made.
bool SquishableMeshUpdater::IsPinned(int vertex) const { return _lockedVerticesOffset.contains(vertex); }

engine::JobHandle SquishableMeshUpdater::GetUpdateJobHandle(const UpdatableMeshData& meshData) {
    _meshData = meshData;
    _hasMeshData = true;
    _generatedJobHandle.Complete();  // it reads the pinned list rebuilt below
    for (int v : _lockedVerticesToUnpin) _lockedVerticesOffset.erase(v);
    _lockedVerticesToUnpin.clear();
    const std::size_t count = std::min(static_cast<std::size_t>(_verticesCount), meshData.originalVertices.size());
    _lockedVertices.clear();
    // The map iterates in increasing key order, which gives the job the sorted list its binary
    // search relies on.
    for (const auto& [v, offset] : _lockedVerticesOffset) {
        const auto u = static_cast<std::size_t>(v);
        if (u >= count) continue;
        _lockedVertices.push_back(v);
        // Neighbours' springs read the cache, so they feel the pin in this same step. The job also
        // copies the cached position over whatever its loop computed for the pinned vertex.
        meshData.displacedVerticesCache[u] = meshData.originalVertices[u] + offset;
        meshData.displacedVertices[u] = meshData.originalVertices[u] + offset;
    }
    SquishableMeshJob job;
    job.lockedVertices = _lockedVertices;
    job.originalNormals = meshData.originalNormals;
    job.maxBackwardOffset = _maxBackwardOffset;
    // A single pin switches the elasticity of the whole body, not just of the pinned vertices.
    job.elasticityJob = MakeElasticJob(meshData, _lockedVerticesOffset.empty() ? elasticity : _lockingElasticity);
    // A body whose vertex count differs from the one this updater was made for is left as it is.
    if (count != meshData.originalVertices.size()) return {};
    _generatedJobHandle = job.Schedule();
    return _generatedJobHandle;
}

void SquishableMeshUpdater::Dispose() { _generatedJobHandle.Complete(); }

}  // namespace Game::Care
