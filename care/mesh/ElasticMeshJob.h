#pragma once
// The mass-spring pass: every vertex is pulled towards its rest position and its connections towards
// their rest lengths. Each vertex writes only its own position and velocity.
#include <atomic>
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

}  // namespace Game::Care
