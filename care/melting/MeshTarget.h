#pragma once
// The shape a base mesh turns into, as one offset per base vertex.
#include <memory>
#include <vector>

#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture2D.h"

namespace Game::Melting {

struct MeshTarget {
    std::shared_ptr<engine::Mesh> mesh;
    std::vector<engine::Vector3> difVertices;
    float weight = 0;
    std::shared_ptr<engine::Texture2D> texture;

    // difVertices[i] = target vertex i - base vertex i. A target with fewer vertices leaves the rest
    // where the base has them (logged), so a bad pair still melts to the end.
    void Initialize(const std::vector<engine::Vector3>& vertBase);
};

}  // namespace Game::Melting
