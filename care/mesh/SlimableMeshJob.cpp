#include "care/mesh/SlimableMeshJob.h"

#include "engine/jobs/Jobs.h"

namespace Game::Care {

void SlimableMeshJob::Execute(int begin, int end) const {
    const ElasticMeshJob& e = elasticityJob;
    // A radius of zero or less pushes nothing (the updater warns about it).
    const bool acts = forceRadius > 0;
    for (int i = begin; i < end; ++i) {
        const auto u = static_cast<std::size_t>(i);
        e.Velocity(i);
        engine::Vector3 add;
        const float w = 1 - e.verticesStaticity[u];
        if (acts) {
            for (const engine::Vector3& point : forcePoints) {
                const float distance = (e.originalVertices[u] - point).Magnitude();
                if (distance <= forceRadius) add += forceDirection * (w * (distance / forceRadius) * force);
            }
        }
        e.verticesVelocities[u] += add;
        e.Place(i, e.displacedVerticesCache[u] + e.verticesVelocities[u] * e.deltaTime);
    }
}

engine::JobHandle SlimableMeshJob::Schedule() const {
    const SlimableMeshJob job = *this;
    return engine::Jobs::ParallelFor(static_cast<int>(elasticityJob.originalVertices.size()),
                                     ElasticMeshJob::kBatchSize, [job](int begin, int end) { job.Execute(begin, end); });
}

}  // namespace Game::Care
