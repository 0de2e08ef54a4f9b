#pragma once
// The elastic pass with pinned vertices held where the main thread put them, and free vertices kept
// from sinking far behind their rest position: the nearer to fixed, the less they may sink.
#include <cstdint>
#include <span>

#include "care/mesh/ElasticMeshJob.h"

namespace Game::Care {

struct SquishableMeshJob {
    std::span<const std::uint8_t> lockedVertices;
    std::span<const engine::Vector3> originalNormals;
    float maxBackwardOffset = 0;
    ElasticMeshJob elasticityJob;

    void Execute(int begin, int end) const;
    engine::JobHandle Schedule() const;
};

}  // namespace Game::Care
