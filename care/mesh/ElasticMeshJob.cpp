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

bool ElasticMeshJob::Velocity(int i) const {
    const auto u = static_cast<std::size_t>(i);
    if (verticesStaticity[u] > kFixedStaticity) {
        displacedVertices[u] = originalVertices[u];
        verticesVelocities[u] = engine::Vector3::Zero();
        return false;
    }
    const engine::Vector3 p = displacedVerticesCache[u];
    engine::Vector3 sum = (originalVertices[u] - p) * elasticity;
    float n = 1;
    const std::size_t first = u * static_cast<std::size_t>(connectionsChunkSize);
    for (std::size_t s = first; s < first + static_cast<std::size_t>(connectionsChunkSize); ++s) {
        const VertexConnection& c = connections[s];
        if (c.isSetted != 1) continue;
        const engine::Vector3 pj = displacedVerticesCache[static_cast<std::size_t>(c.vertexIndex)];
        const engine::Vector3 d = pj - p;
        const float length = d.Magnitude();
        // A zero-length d has no direction: it contributes no stretch, as a normalised zero vector would.
        const engine::Vector3 stretch =
            length < engine::Vector3::kNormalizeEpsilon ? engine::Vector3::Zero() : d * ((length - c.distance) / length);
        sum += (pj - c.offset - p) + stretch;
        n += 1;
    }
    engine::Vector3 v = verticesVelocities[u] + sum * (springForce * deltaTime / n);
    verticesVelocities[u] = v * dampingRate;
    return true;
}

void ElasticMeshJob::Place(int i, engine::Vector3 q) const {
    const auto u = static_cast<std::size_t>(i);
    if (std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z)) {
        displacedVertices[u] = q;
        return;
    }
    displacedVertices[u] = originalVertices[u];
    verticesVelocities[u] = engine::Vector3::Zero();
    if (diverged) diverged->store(true, std::memory_order_relaxed);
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
