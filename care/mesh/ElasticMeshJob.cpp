#include "care/mesh/ElasticMeshJob.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/jobs/Jobs.h"

namespace Game::Care {

ElasticMeshJob ElasticMeshJob::From(const UpdatableMeshData& data, float springForce, float dampingRate,
                                    float elasticity, std::atomic<bool>* diverged) {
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
    job.deltaTime = std::min(engine::Time::FixedDeltaTime(), kMaxDeltaTime);
    job.diverged = diverged;
    return job;
}

void ElasticMeshJob::Execute(int begin, int end) const {
    for (int i = begin; i < end; ++i) {
        if (!Velocity(i)) continue;
        const auto u = static_cast<std::size_t>(i);
        Place(i, displacedVerticesCache[u] + verticesVelocities[u] * deltaTime);
    }
}

engine::JobHandle ElasticMeshJob::Schedule() const {
    const ElasticMeshJob job = *this;
    return engine::Jobs::ParallelFor(static_cast<int>(originalVertices.size()), kBatchSize,
                                     [job](int begin, int end) { job.Execute(begin, end); });
}

}  // namespace Game::Care
