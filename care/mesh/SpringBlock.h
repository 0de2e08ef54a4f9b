#pragma once
// The springs of one block of at most kBatchSize vertices, for the jobs' own loops: the block's current
// positions and new velocities as flat arrays (x, y, z apart), so that every loop over the block is a
// plain loop over floats the compiler vectorises. Inline, so each job's loops are compiled for the
// instruction sets its Execute is built for.
#include <algorithm>
#include <cmath>

#include "care/mesh/ElasticMeshJob.h"

// The jobs' Execute is built twice on x86-64, for the baseline and for AVX2 with FMA, and the loader
// picks the one the processor runs: eight lanes a loop instead of four. Sanitizer builds keep one.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(__SANITIZE_ADDRESS__) && \
    !defined(PET_NO_MESH_CLONES)
#define PET_MESH_CLONES __attribute__((target_clones("arch=x86-64-v3", "default")))
#else
#define PET_MESH_CLONES
#endif

namespace Game::Care {

struct SpringBlock {
    static constexpr int kSize = ElasticMeshJob::kBatchSize;
    static constexpr float kMinSqrLength = engine::Vector3::kNormalizeEpsilon * engine::Vector3::kNormalizeEpsilon;
    int begin = 0;
    int count = 0;
    float px[kSize], py[kSize], pz[kSize];  // the vertex's position from the last step
    float vx[kSize], vy[kSize], vz[kSize];  // its velocity after the springs and damping

    // Reads the block's positions and velocities and applies the springs.
    void Run(const ElasticMeshJob& job, int blockBegin, int blockEnd);
    // Writes the velocities back, unchanged by any rule (the elastic and slimable passes).
    void StoreVelocities(const ElasticMeshJob& job) const {
        engine::Vector3* v = job.verticesVelocities.data() + begin;
        for (int l = 0; l < count; ++l) v[l] = {vx[l], vy[l], vz[l]};
    }
};

// Per connection the pull is (p[j] - offset - p) + d (|d| - distance) / |d| with d = p[j] - p, folded
// into d k - offset with k = 2 - distance / |d|. A d shorter than the normalising epsilon has no
// direction and adds no stretch (k = 1), as a normalised zero vector would. Slot by slot, so each loop
// reads one slot's arrays in a row and gathers one neighbour per vertex.
inline void SpringBlock::Run(const ElasticMeshJob& job, int blockBegin, int blockEnd) {
    begin = blockBegin;
    count = blockEnd - blockBegin;
    const int n = count;
    const float elasticity = job.elasticity;
    const engine::Vector3* p = job.displacedVerticesCache.data();
    const engine::Vector3* r = job.originalVertices.data() + begin;
    float sx[kSize], sy[kSize], sz[kSize];
    for (int l = 0; l < n; ++l) {
        const engine::Vector3 q = p[begin + l];
        px[l] = q.x;
        py[l] = q.y;
        pz[l] = q.z;
        sx[l] = (r[l].x - q.x) * elasticity;
        sy[l] = (r[l].y - q.y) * elasticity;
        sz[l] = (r[l].z - q.z) * elasticity;
    }
    const PackedVertexConnections& packed = *job.packed;  // always set
    for (int s = 0; s < packed.Width(); ++s) {
        const int* index = packed.Index(s) + begin;
        const float* ox = packed.OffsetX(s) + begin;
        const float* oy = packed.OffsetY(s) + begin;
        const float* oz = packed.OffsetZ(s) + begin;
        const float* rest = packed.Distance(s) + begin;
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
    const float* share = packed.InverseWeight() + begin;
    const engine::Vector3* v = job.verticesVelocities.data() + begin;
    const float gain = job.springForce * job.deltaTime;
    const float damping = job.dampingRate;
    // Damping shrinks a settled vertex's velocity towards zero for ever; left alone it turns subnormal,
    // and subnormal arithmetic is many times slower. Far below anything visible it becomes zero.
    const auto settle = [](float x) { return std::abs(x) < ElasticMeshJob::kSettledSpeed ? 0.0f : x; };
    for (int l = 0; l < n; ++l) {
        const float g = gain * share[l];
        vx[l] = settle((v[l].x + sx[l] * g) * damping);
        vy[l] = settle((v[l].y + sy[l] * g) * damping);
        vz[l] = settle((v[l].z + sz[l] * g) * damping);
    }
}

}  // namespace Game::Care
