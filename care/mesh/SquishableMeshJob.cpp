#include "care/mesh/SquishableMeshJob.h"

#include <algorithm>
#include <cmath>

#include "care/mesh/SpringBlock.h"
#include "engine/jobs/Jobs.h"

namespace Game::Care {

namespace {
// Below this a vertex may sink freely.
constexpr float kClampedStaticity = 0.001f;
}  // namespace

// Every rule is a select, not a branch, so one loop handles every vertex of a block: fixed vertices,
// clamped ones and the rare one that left finite space alike. Pinned vertices are put back afterwards.
PET_MESH_CLONES void SquishableMeshJob::Execute(int begin, int end) const {
    const ElasticMeshJob& e = elasticityJob;
    const float dt = e.deltaTime;
    const float maxBack = maxBackwardOffset;
    int diverged = 0;
    SpringBlock block;
    for (int b = begin; b < end; b += SpringBlock::kSize) {
        const int blockEnd = std::min(end, b + SpringBlock::kSize);
        block.Run(e, b, blockEnd);
        const int n = blockEnd - b;
        const engine::Vector3* r = e.originalVertices.data() + b;
        const engine::Vector3* nrm = originalNormals.data() + b;
        const float* staticity = e.verticesStaticity.data() + b;
        engine::Vector3* out = e.displacedVertices.data() + b;
        engine::Vector3* velocity = e.verticesVelocities.data() + b;
        for (int l = 0; l < n; ++l) {
            float vx = block.vx[l], vy = block.vy[l], vz = block.vz[l];
            const float rx = r[l].x, ry = r[l].y, rz = r[l].z;
            float qx = block.px[l] + vx * dt, qy = block.py[l] + vy * dt, qz = block.pz[l] + vz * dt;
            float ex = qx - rx, ey = qy - ry, ez = qz - rz;
            const float k = staticity[l];
            const float nx = nrm[l].x, ny = nrm[l].y, nz = nrm[l].z;
            // Behind its rest position and still moving inwards.
            const bool sinking = (k > kClampedStaticity) & (ex * nx + ey * ny + ez * nz <= 0) & (vx * nx + vy * ny + vz * nz <= 0);
            const float limit = (1 - k) * maxBack;
            const float sqr = ex * ex + ey * ey + ez * ez;
            const float bounce = sinking & (sqr >= limit * limit) ? -1.0f / 3.0f : 1.0f;
            vx *= bounce;
            vy *= bounce;
            vz *= bounce;
            const float length = std::sqrt(sqr);
            // Cut to the limit along its own direction; one too short to have a direction goes to rest.
            const float cut = length < engine::Vector3::kNormalizeEpsilon ? 0.0f : limit / length;
            const float scale = sinking & (sqr > limit * limit) ? cut : 1.0f;
            ex *= scale;
            ey *= scale;
            ez *= scale;
            qx = sinking ? rx + ex : qx;
            qy = sinking ? ry + ey : qy;
            qz = sinking ? rz + ez : qz;
            // A fixed vertex stays at rest; so does one that left finite space (and is reported).
            const bool finite = ElasticMeshJob::IsFinite(qx) & ElasticMeshJob::IsFinite(qy) & ElasticMeshJob::IsFinite(qz);
            const bool fixed = k > ElasticMeshJob::kFixedStaticity;
            diverged |= !fixed & !finite;
            const bool atRest = fixed | !finite;
            out[l] = {atRest ? rx : qx, atRest ? ry : qy, atRest ? rz : qz};
            velocity[l] = {atRest ? 0.0f : vx, atRest ? 0.0f : vy, atRest ? 0.0f : vz};
        }
    }
    // The main thread already placed each pinned vertex at rest + offset in both position buffers.
    const auto first = std::lower_bound(lockedVertices.begin(), lockedVertices.end(), begin);
    for (auto it = first; it != lockedVertices.end() && *it < end; ++it) {
        const auto u = static_cast<std::size_t>(*it);
        e.displacedVertices[u] = e.displacedVerticesCache[u];
        e.verticesVelocities[u] = engine::Vector3::Zero();
    }
    if (diverged != 0 && e.diverged) e.diverged->store(true, std::memory_order_relaxed);
}

engine::JobHandle SquishableMeshJob::Schedule() const {
    const SquishableMeshJob job = *this;
    return engine::Jobs::ParallelFor(static_cast<int>(elasticityJob.originalVertices.size()),
                                     ElasticMeshJob::kBatchSize, [job](int begin, int end) { job.Execute(begin, end); });
}

}  // namespace Game::Care
