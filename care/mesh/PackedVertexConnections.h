#pragma once
// The physics' copy of the baked connection slots: only the slots that pull (flag 1), slot-major so that
// slot s of consecutive vertices sits side by side, as flat arrays the step loops read in a row. A
// vertex with fewer connections than the widest one gets slots to itself, which pull with zero force.
#include <cstddef>
#include <span>
#include <vector>

#include "pet/updateablemesh/UpdateableMeshBakedConnections.h"

namespace Game::Care {

class PackedVertexConnections {
public:
    // Built once per bake; a slot naming a vertex outside [0, vertexCount) is left out.
    void Build(std::span<const VertexConnection> connections, int chunkSize, int vertexCount);
    bool IsBuiltFrom(std::span<const VertexConnection> connections, int chunkSize, int vertexCount) const {
        return _source == connections.data() && _sourceSize == connections.size() && _chunkSize == chunkSize &&
               _count == vertexCount;
    }

    int Width() const { return _width; }
    // Slot s of vertex i is entry s * vertexCount + i of each array.
    const int* Index(int slot) const { return _index.data() + Offset(slot); }
    const float* OffsetX(int slot) const { return _offsetX.data() + Offset(slot); }
    const float* OffsetY(int slot) const { return _offsetY.data() + Offset(slot); }
    const float* OffsetZ(int slot) const { return _offsetZ.data() + Offset(slot); }
    const float* Distance(int slot) const { return _distance.data() + Offset(slot); }
    // 1 / (1 + the vertex's connections): the spring sum's share per vertex.
    const float* InverseWeight() const { return _inverseWeight.data(); }

private:
    std::size_t Offset(int slot) const { return static_cast<std::size_t>(slot) * static_cast<std::size_t>(_count); }

    const VertexConnection* _source = nullptr;
    std::size_t _sourceSize = 0;
    int _chunkSize = -1;
    int _count = -1;
    int _width = 0;
    std::vector<int> _index;
    std::vector<float> _offsetX, _offsetY, _offsetZ, _distance;
    std::vector<float> _inverseWeight;
};

}  // namespace Game::Care
