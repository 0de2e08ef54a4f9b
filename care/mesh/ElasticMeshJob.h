#pragma once
// The mass-spring pass: every vertex is pulled towards its rest position and its connections towards
// their rest lengths. Each vertex writes only its own position and velocity. The passes run over blocks
// of at most kBatchSize vertices: the springs of a whole block first, in loops the compiler vectorises,
// then each vertex's own rules.
#include <atomic>
#include <cmath>
#include <span>

#include "care/mesh/PackedVertexConnections.h"
#include "pet/mesh/UpdatableMeshData.h"
#include "engine/jobs/JobHandle.h"

namespace Game::Care {

struct ElasticMeshJob {
    // Above this a vertex is held at rest.
    static constexpr float kFixedStaticity = 0.99999f;
    // Larger steps make the springs diverge, so the step is cut to this.
    static constexpr float kMaxDeltaTime = 0.02f;
    static constexpr int kBatchSize = 64;
    // A speed component below this is zero.
    static constexpr float kSettledSpeed = 1e-30f;

    std::span<const float> verticesStaticity;
    std::span<const VertexConnection> connections;
    std::span<const engine::Vector3> originalVertices;
    std::span<const engine::Vector3> displacedVerticesCache;
    std::span<engine::Vector3> displacedVertices;
    std::span<engine::Vector3> verticesVelocities;
    int connectionsChunkSize = 0;
    float springForce = 0;
    float dampingRate = 0;
    float elasticity = 0;
    float deltaTime = 0;
    // The connections as the loops read them; owned by the updater, built from `connections`.
    const PackedVertexConnections* packed = nullptr;
    // Raised when a vertex went non-finite and was put back at rest; owned by the updater.
    std::atomic<bool>* diverged = nullptr;

    static ElasticMeshJob From(const UpdatableMeshData& data, float springForce, float dampingRate,
                               float elasticity, const PackedVertexConnections& packed, std::atomic<bool>* diverged);

    // Runs f(begin, end) over [begin, end) in blocks of at most kBatchSize.
    template <class F>
    static void ForBlocks(int begin, int end, F&& f) {
        for (int b = begin; b < end; b += kBatchSize) f(b, end - b < kBatchSize ? end : b + kBatchSize);
    }
    // The spring velocities of vertices [begin, end), written to verticesVelocities; fixed vertices
    // too (HoldIfFixed then overrides them). A block of at most kBatchSize fits the loops' scratch.
    void Velocities(int begin, int end) const;
    // A fixed vertex is put at rest with zero velocity; true if it was.
    bool HoldIfFixed(int i) const;
    // Writes q as the vertex's new position, or its rest position with zero velocity if q is not finite.
    void Place(int i, engine::Vector3 q) const;
    void Execute(int begin, int end) const;
    engine::JobHandle Schedule() const;
};

inline bool ElasticMeshJob::HoldIfFixed(int i) const {
    const auto u = static_cast<std::size_t>(i);
    if (verticesStaticity[u] <= kFixedStaticity) return false;
    displacedVertices[u] = originalVertices[u];
    verticesVelocities[u] = engine::Vector3::Zero();
    return true;
}

inline void ElasticMeshJob::Place(int i, engine::Vector3 q) const {
    const auto u = static_cast<std::size_t>(i);
    if (std::isfinite(q.x) && std::isfinite(q.y) && std::isfinite(q.z)) {
        displacedVertices[u] = q;
        return;
    }
    displacedVertices[u] = originalVertices[u];
    verticesVelocities[u] = engine::Vector3::Zero();
    if (diverged) diverged->store(true, std::memory_order_relaxed);
}

}  // namespace Game::Care
