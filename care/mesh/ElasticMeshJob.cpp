/*
 * Gathers one physics step's mesh data into a job and runs it in parallel batches. Positions are
 * read from the cache and written to displacedVertices, so the cache stays unchanged during the
 * pass.
 */
#include "care/mesh/ElasticMeshJob.h"

#include <algorithm>

#include "care/mesh/SpringBlock.h"
#include "engine/core/Time.h"
#include "engine/jobs/Jobs.h"

namespace Game::Care {

ElasticMeshJob ElasticMeshJob::From(const UpdatableMeshData& data, float springForce, float dampingRate,
                                    float elasticity, const PackedVertexConnections& packed,
                                    std::atomic<bool>* diverged) {
    ElasticMeshJob job;
    job.verticesStaticity = data.verticesStaticity;
    job.connections = data.verticesConnections;
    job.originalVertices = data.originalVertices;
    job.displacedVerticesCache = data.displacedVerticesCache;
    job.displacedVertices = data.displacedVertices;
    job.verticesVelocities = data.verticesVelocities;
    job.connectionsChunkSize = data.ChunkSize();
    job.springForce = springForce;
    job.dampingRate = dampingRate;
    job.elasticity = elasticity;
    // For example, a fixed step of 0.05 is cut to 0.02.
    job.deltaTime = std::min(engine::Time::FixedDeltaTime(), kMaxDeltaTime);
    job.packed = &packed;
    job.diverged = diverged;
    return job;
}

PET_MESH_CLONES void ElasticMeshJob::Execute(int begin, int end) const {
    SpringBlock block;
    ForBlocks(begin, end, [&](int b, int e) {
        block.Run(*this, b, e);
        // Must come before the loop below, which moves each vertex by its stored velocity and may
        // reset that velocity to zero.
        block.StoreVelocities(*this);
        for (int i = b; i < e; ++i) {
            if (HoldIfFixed(i)) continue;
            const auto u = static_cast<std::size_t>(i);
            Place(i, displacedVerticesCache[u] + verticesVelocities[u] * deltaTime);
        }
    });
}

engine::JobHandle ElasticMeshJob::Schedule() const {
    // The workers get their own copy of the job, but its spans and pointers still refer to the
    // caller's data, which must stay alive and unresized until the handle completes.
    const ElasticMeshJob job = *this;
    return engine::Jobs::ParallelFor(static_cast<int>(originalVertices.size()), kBatchSize,
                                     [job](int begin, int end) { job.Execute(begin, end); });
}

}  // namespace Game::Care
