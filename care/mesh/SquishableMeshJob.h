#pragma once
// The elastic pass with pinned vertices held where the main thread put them, and free vertices kept
// from sinking far behind their rest position: the nearer to fixed, the less they may sink.
#include <span>

#include "care/mesh/ElasticMeshJob.h"

namespace Game::Care {

struct SquishableMeshJob {
    // The pinned vertices in increasing order: few, so they are kept apart from the per-vertex loops.
    std::span<const int> lockedVertices;
    std::span<const engine::Vector3> originalNormals;
    float maxBackwardOffset = 0;
    ElasticMeshJob elasticityJob;

    void Execute(int begin, int end) const;
    engine::JobHandle Schedule() const;
};

}  // namespace Game::Care
