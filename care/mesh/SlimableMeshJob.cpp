/*
 * Runs the springs block by block, then adds the push of the force points in reach to each
 * vertex's velocity and moves the vertex on from its last position.
 */
#include "care/mesh/SlimableMeshJob.h"

#include <cmath>

#include "care/mesh/SpringBlock.h"

#include "engine/jobs/Jobs.h"

namespace Game::Care {

PET_MESH_CLONES void SlimableMeshJob::Execute(int begin, int end) const {
    const ElasticMeshJob& e = elasticityJob;
    // A radius of zero or less pushes nothing (the updater warns about it).
    const bool acts = forceRadius > 0;
    SpringBlock block;
    ElasticMeshJob::ForBlocks(begin, end, [&](int b, int blockEnd) {
        block.Run(e, b, blockEnd);
        // Must come before the loop below, which adds the push to the stored velocities; stored
        // afterwards, these would overwrite it.
        block.StoreVelocities(e);
        for (int i = b; i < blockEnd; ++i) {
            const auto u = static_cast<std::size_t>(i);
            e.HoldIfFixed(i);
            engine::Vector3 add;
            const float w = 1 - e.verticesStaticity[u];
            if (acts) {
                // Most points are far (unused ones always): compared squared, the root only inside.
                for (const engine::Vector3& point : forcePoints) {
                    // Measured from the rest shape, not the current one. With radius 1, force 2
                    // and a unit direction, a free vertex 0.5 away gains 0.5 * 2 = 1 of speed, or
                    // half that at staticity 0.5. The push is not scaled by deltaTime, so its
                    // effect depends on the step rate.
                    const float sqr = (e.originalVertices[u] - point).SqrMagnitude();
                    if (sqr <= forceRadius * forceRadius)
                        add += forceDirection * (w * (std::sqrt(sqr) / forceRadius) * force);
                }
            }
            e.verticesVelocities[u] += add;
            e.Place(i, e.displacedVerticesCache[u] + e.verticesVelocities[u] * e.deltaTime);
        }
    });
}

engine::JobHandle SlimableMeshJob::Schedule() const {
    // The lambda carries its own copy, so this object may go out of scope before the batches run.
    // The spans in it still refer to the owners' buffers.
    const SlimableMeshJob job = *this;
    return engine::Jobs::ParallelFor(static_cast<int>(elasticityJob.originalVertices.size()),
                                     ElasticMeshJob::kBatchSize, [job](int begin, int end) { job.Execute(begin, end); });
}

}  // namespace Game::Care
