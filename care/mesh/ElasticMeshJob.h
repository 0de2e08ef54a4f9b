#pragma once
// The mass-spring pass: every vertex is pulled towards its rest position and its connections towards
// their rest lengths. Each vertex writes only its own position and velocity.
#include <atomic>
#include <cmath>
#include <span>

#include "care/mesh/UpdatableMeshData.h"
#include "engine/jobs/JobHandle.h"

namespace Game::Care {

struct ElasticMeshJob {
    // Above this a vertex is held at rest.
    static constexpr float kFixedStaticity = 0.99999f;
    // Larger steps make the springs diverge, so the step is cut to this.
    static constexpr float kMaxDeltaTime = 0.02f;
    static constexpr int kBatchSize = 64;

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
    // Raised when a vertex went non-finite and was put back at rest; owned by the updater.
    std::atomic<bool>* diverged = nullptr;

    static ElasticMeshJob From(const UpdatableMeshData& data, float springForce, float dampingRate,
                               float elasticity, std::atomic<bool>* diverged);

    // Updates v[i]; false when the vertex is fixed (then already placed at rest with zero velocity).
    bool Velocity(int i) const;
    // Writes q as the vertex's new position, or its rest position with zero velocity if q is not finite.
    void Place(int i, engine::Vector3 q) const;
    void Execute(int begin, int end) const;
    engine::JobHandle Schedule() const;
};

// Inline, so the squishable and slimable passes in other files compile them into their loops.
inline bool ElasticMeshJob::Velocity(int i) const {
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
