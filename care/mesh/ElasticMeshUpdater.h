#pragma once
// The plain soft body: springs back to its rest shape.
#include <atomic>

#include "care/mesh/ElasticMeshJob.h"
#include "care/mesh/IMeshUpdater.h"

namespace Game::Care {

class ElasticMeshUpdater : public IMeshUpdater {
public:
    ElasticMeshUpdater(float springForce, float dampingRate, float elasticity)
        : springForce(springForce), dampingRate(dampingRate), elasticity(elasticity) {}

    engine::JobHandle GetUpdateJobHandle(const UpdatableMeshData& meshData) override;

protected:
    ElasticMeshJob MakeElasticJob(const UpdatableMeshData& meshData, float stepElasticity);
    // Logs once per run of divergence the jobs reported since the last call.
    void ReportDivergence();

    float springForce;
    float dampingRate;
    float elasticity;

private:
    std::atomic<bool> _diverged{false};
    bool _divergenceLogged = false;
};

}  // namespace Game::Care
