#pragma once
// What every mesh updater gets each step: the bake and views of the body's vertex buffers. The
// UpdateableMesh owns the buffers; the views are rebuilt whenever it swaps the two position buffers.
#include <cstdint>
#include <memory>
#include <span>

#include "pet/updateablemesh/UpdateableMeshBakedConnections.h"
#include "engine/core/Vector3.h"

namespace Game::Care {

struct UpdatableMeshData {
    std::shared_ptr<const UpdateableMeshBakedConnections> backedData;
    std::span<const VertexConnection> verticesConnections;
    std::span<const engine::Vector3> originalVertices;
    std::span<const engine::Vector3> originalNormals;
    std::span<engine::Vector3> displacedVerticesCache;  // the last finished step: the current shape
    std::span<engine::Vector3> displacedVertices;       // written by the step in flight
    std::span<engine::Vector3> verticesVelocities;
    std::span<const float> verticesStaticity;

    int VerticesCount() const { return static_cast<int>(originalVertices.size()); }
    int ChunkSize() const { return backedData ? backedData->chunkSize : 0; }
};

}  // namespace Game::Care
