#pragma once
// The elastic pass plus up to five force points, each pushing the rest shape within a radius along
// one direction: zero at the point, the full force at the edge of the radius.
#include <span>

#include "care/mesh/ElasticMeshJob.h"

namespace Game::Care {

struct SlimableMeshJob {
    std::span<const engine::Vector3> forcePoints;
    engine::Vector3 forceDirection;
    float force = 0;
    float forceRadius = 0;
    ElasticMeshJob elasticityJob;

    void Execute(int begin, int end) const;
    engine::JobHandle Schedule() const;
};

}  // namespace Game::Care
