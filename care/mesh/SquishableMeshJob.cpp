#include "care/mesh/SquishableMeshJob.h"

#include "engine/jobs/Jobs.h"

namespace Game::Care {

namespace {
// Below this a vertex may sink freely.
constexpr float kClampedStaticity = 0.001f;
}  // namespace

void SquishableMeshJob::Execute(int begin, int end) const {
    const ElasticMeshJob& e = elasticityJob;
    ElasticMeshJob::ForBlocks(begin, end, [&](int b, int blockEnd) {
        e.Velocities(b, blockEnd);
        for (int i = b; i < blockEnd; ++i) {
            const auto u = static_cast<std::size_t>(i);
            if (lockedVertices[u] == 1) {
                // The main thread already placed it at rest + offset in both position buffers.
                e.verticesVelocities[u] = engine::Vector3::Zero();
                continue;
            }
            if (e.HoldIfFixed(i)) continue;
            const engine::Vector3 r = e.originalVertices[u];
            engine::Vector3 q = e.displacedVerticesCache[u] + e.verticesVelocities[u] * e.deltaTime;
            engine::Vector3 offset = q - r;
            const float k = e.verticesStaticity[u];
            const engine::Vector3 nrm = originalNormals[u];
            if (k > kClampedStaticity && engine::Vector3::Dot(offset, nrm) <= 0 &&
                engine::Vector3::Dot(e.verticesVelocities[u], nrm) <= 0) {
                const float limit = (1 - k) * maxBackwardOffset;
                const float sqr = offset.SqrMagnitude();
                if (sqr >= limit * limit) {
                    e.verticesVelocities[u] *= -1.0f / 3.0f;
                    if (sqr > limit * limit) offset = offset.Normalized() * limit;
                }
                q = r + offset;
            }
            e.Place(i, q);
        }
    });
}

engine::JobHandle SquishableMeshJob::Schedule() const {
    const SquishableMeshJob job = *this;
    return engine::Jobs::ParallelFor(static_cast<int>(elasticityJob.originalVertices.size()),
                                     ElasticMeshJob::kBatchSize, [job](int begin, int end) { job.Execute(begin, end); });
}

}  // namespace Game::Care
