#pragma once
// The plain soft body: springs back to its rest shape.
#include <atomic>

#include "care/mesh/ElasticMeshJob.h"
#include "pet/mesh/IMeshUpdater.h"
#include "care/mesh/PackedVertexConnections.h"
#include "engine/jobs/JobHandle.h"

namespace Game::Care {

class ElasticMeshUpdater : public IMeshUpdater {
public:
    ElasticMeshUpdater(float springForce, float dampingRate, float elasticity)
        : springForce(springForce), dampingRate(dampingRate), elasticity(elasticity) {}
    // Completes a job still reading this updater's buffers.
    ~ElasticMeshUpdater() override;

    engine::JobHandle GetUpdateJobHandle(const UpdatableMeshData& meshData) override;

protected:
    // Packs the connections on the first step (and whenever the body's bake changes).
    ElasticMeshJob MakeElasticJob(const UpdatableMeshData& meshData, float stepElasticity);
    // Logs once per run of divergence the jobs reported since the last call.
    void ReportDivergence();

    float springForce;
    float dampingRate;
    float elasticity;

    engine::JobHandle _generatedJobHandle;

private:
    PackedVertexConnections _packed;
    std::atomic<bool> _diverged{false};
    bool _divergenceLogged = false;
};

}  // namespace Game::Care
