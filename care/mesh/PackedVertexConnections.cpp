/*
 * Rewrites per-vertex chunks of connection slots as slot-major arrays in two passes: the first
 * counts the usable slots of each vertex to find the width, the second copies them and pads the
 * shorter vertices. The source's address and sizes are kept, so that the owner can tell whether a
 * new packing is needed.
 */
#include "care/mesh/PackedVertexConnections.h"

#include <algorithm>

namespace Game::Care {

void PackedVertexConnections::Build(std::span<const VertexConnection> connections, int chunkSize, int vertexCount) {
    _source = connections.data();
    _sourceSize = connections.size();
    _chunkSize = chunkSize;
    _count = std::max(vertexCount, 0);
    const auto count = static_cast<std::size_t>(_count);
    const auto chunk = static_cast<std::size_t>(std::max(chunkSize, 0));
    // Slots past the end of the span count as empty, so a short bake is never read out of bounds.
    const auto pulls = [&](std::size_t slot) {
        if (slot >= connections.size()) return false;
        const VertexConnection& c = connections[slot];
        return c.isSetted == 1 && c.vertexIndex >= 0 && c.vertexIndex < _count;
    };
    std::vector<int> used(count, 0);
    for (std::size_t i = 0; i < count; ++i)
        for (std::size_t s = 0; s < chunk; ++s) used[i] += pulls(i * chunk + s) ? 1 : 0;
    // With no vertices max_element would return the end iterator, which must not be dereferenced.
    _width = count > 0 ? *std::max_element(used.begin(), used.end()) : 0;
    const std::size_t size = static_cast<std::size_t>(_width) * count;
    _index.assign(size, 0);
    _offsetX.assign(size, 0);
    _offsetY.assign(size, 0);
    _offsetZ.assign(size, 0);
    _distance.assign(size, 0);
    _inverseWeight.assign(count, 1);
    for (std::size_t i = 0; i < count; ++i) {
        std::size_t k = 0;
        for (std::size_t s = 0; s < chunk; ++s) {
            if (!pulls(i * chunk + s)) continue;
            const VertexConnection& c = connections[i * chunk + s];
            // k counts usable slots only, so gaps in a chunk close up. With 4 vertices, the second
            // usable slot of vertex 1 lands at 1 * 4 + 1 = 5.
            const std::size_t e = k++ * count + i;
            _index[e] = c.vertexIndex;
            _offsetX[e] = c.offset.x;
            _offsetY[e] = c.offset.y;
            _offsetZ[e] = c.offset.z;
            _distance[e] = c.distance;
        }
        // A slot to itself: no offset, no length, so it adds nothing to the sum.
        for (; k < static_cast<std::size_t>(_width); ++k) _index[k * count + i] = static_cast<int>(i);
        _inverseWeight[i] = 1.0f / static_cast<float>(1 + used[i]);
    }
}

}  // namespace Game::Care
