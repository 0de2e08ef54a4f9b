#pragma once
#include <memory>

#include "engine/core/Quaternion.h"
#include "engine/render/Mesh.h"

namespace Game::Melting {

class MeshUtils {
public:
    // A new mesh: the vertices rotated, everything else copied, bounds and normals recomputed.
    static std::shared_ptr<engine::Mesh> RotateMesh(const engine::Mesh& mesh, engine::Quaternion rotation);
};

}  // namespace Game::Melting
