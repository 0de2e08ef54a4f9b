#pragma once
// Meshes stored as JSON ("*.mesh.json"). Every member but "vertices" and the triangles is optional:
//   {
//     "name": "Carrot",
//     "vertices": [[x, y, z], ...],
//     "normals": [[x, y, z], ...],          // absent: recalculated from the triangles
//     "tangents": [[x, y, z, w], ...],
//     "uv": [[u, v], ...], "uv2": [[u, v], ...],
//     "colors": [[r, g, b, a], ...],        // 0..1
//     "triangles": [i0, i1, i2, ...],       // one sub-mesh, clockwise from the front
//     "subMeshes": [[i0, i1, i2, ...], ...], // or several; wins over "triangles"
//     "blendShapes": [{"name": "Open", "frames": [{"weight": 100, "deltaVertices": [[x, y, z], ...],
//                                                  "deltaNormals": [...]}]}]
//   }
// A per-vertex list must have one entry per vertex, indices must lie inside the vertices.
#include <memory>
#include <string_view>

#include "engine/render/Mesh.h"

namespace engine {

class MeshJson {
public:
    // Throws std::runtime_error naming the first member that is wrong. Safe on worker threads.
    static std::shared_ptr<Mesh> Parse(std::string_view text);
};

}  // namespace engine
