/*
 * Turns a hit triangle and a world point into the nearest corner's vertex index, and spreads from
 * one vertex over the baked neighbour slots, breadth first. The mesh is only read and nothing is
 * kept between calls. An index out of range gives false, -1 or a patch holding just that index, so
 * a -1 has to be stopped before it is passed on as a hit vertex.
 */
#include "care/mesh/UpdatableMeshExtensions.h"

#include <unordered_set>

#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Transform.h"

namespace Game::Care {

bool UpdatableMeshExtensions::IsVertexStatic(const UpdateableMesh& mesh, int vertexIndex) {
    const auto& staticity = mesh.VertexStaticity();
    if (vertexIndex < 0 || static_cast<std::size_t>(vertexIndex) >= staticity.size()) return false;
    return staticity[static_cast<std::size_t>(vertexIndex)] > UpdateableMesh::kStaticForPicking;
}

int UpdatableMeshExtensions::GetClosestTriangleVertex(const UpdateableMesh& mesh, int triangleIndex,
                                                      engine::Vector3 worldPoint) {
    const auto& triangles = mesh.Triangles();
    const auto& vertices = mesh.CurrentVertices();
    // Triangle t takes entries 3t to 3t + 2: with 6 entries, t = 1 needs entry 5 and passes, t = 2
    // needs entry 8 and gives -1.
    if (triangleIndex < 0 || static_cast<std::size_t>(triangleIndex) * 3 + 2 >= triangles.size()) return -1;
    const engine::Vector3 point = mesh.GetTransform()->InverseTransformPoint(worldPoint);
    int best = -1;
    float bestDistance = 0;
    for (int k = 0; k < 3; ++k) {
        const int v = triangles[static_cast<std::size_t>(triangleIndex) * 3 + static_cast<std::size_t>(k)];
        // A corner outside the vertex list is passed over, so -1 also comes back when none of the
        // three is usable.
        if (v < 0 || static_cast<std::size_t>(v) >= vertices.size()) continue;
        const float d = (vertices[static_cast<std::size_t>(v)] - point).SqrMagnitude();
        if (best < 0 || d < bestDistance) {
            best = v;
            bestDistance = d;
        }
    }
    return best;
}

std::vector<int> UpdatableMeshExtensions::GetVerticesGroup(const UpdateableMesh& mesh, int hitVertexIndex, int size) {
    std::vector<int> result{hitVertexIndex};
    const auto& baked = mesh.BakedConnections();
    if (!baked || baked->chunkSize <= 0) return result;
    std::unordered_set<int> seen{hitVertexIndex};
    std::vector<int> frontier{hitVertexIndex};
    const auto chunk = static_cast<std::size_t>(baked->chunkSize);
    for (int ring = 0; ring < size && !frontier.empty(); ++ring) {
        std::vector<int> next;
        for (int v : frontier) {
            // Vertex v owns slots v * chunk to (v + 1) * chunk - 1: with a chunk of 8, vertex 2
            // reads 16 to 23.
            if (v < 0 || static_cast<std::size_t>(v) * chunk >= baked->data.size()) continue;
            for (std::size_t s = static_cast<std::size_t>(v) * chunk; s < (static_cast<std::size_t>(v) + 1) * chunk; ++s) {
                const VertexConnection& c = baked->data[s];
                // Marked when found, so a vertex reached from two sides is listed once.
                if (c.isSetted != 0 && seen.insert(c.vertexIndex).second) {
                    result.push_back(c.vertexIndex);
                    next.push_back(c.vertexIndex);
                }
            }
        }
        frontier = std::move(next);
    }
    return result;
}

}  // namespace Game::Care
