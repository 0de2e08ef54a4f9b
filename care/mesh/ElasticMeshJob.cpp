#include "care/mesh/ElasticMeshJob.h"

#include <algorithm>
#include <cmath>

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
    job.deltaTime = std::min(engine::Time::FixedDeltaTime(), kMaxDeltaTime);
    job.packed = &packed;
    job.diverged = diverged;
    return job;
}

// Per connection the pull is (p[j] - offset - p) + d (|d| - distance) / |d| with d = p[j] - p, folded
// into d k - offset with k = 2 - distance / |d|. A d shorter than the normalising epsilon has no
// direction and adds no stretch (k = 1), as a normalised zero vector would.
void ElasticMeshJob::Velocities(int begin, int end) const {
    if (end - begin > kBatchSize) {
        ForBlocks(begin, end, [this](int b, int e) { Velocities(b, e); });
        return;
    }
    const int n = end - begin;
    const engine::Vector3* p = displacedVerticesCache.data();
    const engine::Vector3* r = originalVertices.data() + begin;
    float px[kBatchSize], py[kBatchSize], pz[kBatchSize];
    float sx[kBatchSize], sy[kBatchSize], sz[kBatchSize];
    for (int l = 0; l < n; ++l) {
        const engine::Vector3 q = p[begin + l];
        px[l] = q.x;
        py[l] = q.y;
        pz[l] = q.z;
        sx[l] = (r[l].x - q.x) * elasticity;
        sy[l] = (r[l].y - q.y) * elasticity;
        sz[l] = (r[l].z - q.z) * elasticity;
    }
    constexpr float kMinSqrLength = engine::Vector3::kNormalizeEpsilon * engine::Vector3::kNormalizeEpsilon;
    const int width = packed ? packed->Width() : 0;
    for (int s = 0; s < width; ++s) {
        const int* index = packed->Index(s) + begin;
        const float* ox = packed->OffsetX(s) + begin;
        const float* oy = packed->OffsetY(s) + begin;
        const float* oz = packed->OffsetZ(s) + begin;
        const float* rest = packed->Distance(s) + begin;
        for (int l = 0; l < n; ++l) {
            const engine::Vector3 q = p[index[l]];
            const float dx = q.x - px[l], dy = q.y - py[l], dz = q.z - pz[l];
            const float sqr = dx * dx + dy * dy + dz * dz;
            // Both sides are computed, so the loop has no branch to keep it from vectorising.
            const float stretched = 2.0f - rest[l] / std::sqrt(std::max(sqr, kMinSqrLength));
            const float k = sqr >= kMinSqrLength ? stretched : 1.0f;
            sx[l] += dx * k - ox[l];
            sy[l] += dy * k - oy[l];
            sz[l] += dz * k - oz[l];
        }
    }
    const float gain = springForce * deltaTime;
    const float* share = packed ? packed->InverseWeight() + begin : nullptr;
    engine::Vector3* v = verticesVelocities.data() + begin;
    // Damping shrinks a settled vertex's velocity towards zero for ever; left alone it turns subnormal,
    // and subnormal arithmetic is many times slower. Far below anything visible it becomes zero.
    const auto settle = [](float x) { return std::abs(x) < kSettledSpeed ? 0.0f : x; };
    for (int l = 0; l < n; ++l) {
        const float g = gain * (share ? share[l] : 1.0f);
        v[l] = {settle((v[l].x + sx[l] * g) * dampingRate), settle((v[l].y + sy[l] * g) * dampingRate),
                settle((v[l].z + sz[l] * g) * dampingRate)};
    }
}

void ElasticMeshJob::Execute(int begin, int end) const {
    ForBlocks(begin, end, [this](int b, int e) {
        Velocities(b, e);
        for (int i = b; i < e; ++i) {
            if (HoldIfFixed(i)) continue;
            const auto u = static_cast<std::size_t>(i);
            Place(i, displacedVerticesCache[u] + verticesVelocities[u] * deltaTime);
        }
    });
}

engine::JobHandle ElasticMeshJob::Schedule() const {
    const ElasticMeshJob job = *this;
    return engine::Jobs::ParallelFor(static_cast<int>(originalVertices.size()), kBatchSize,
                                     [job](int begin, int end) { job.Execute(begin, end); });
}

}  // namespace Game::Care
