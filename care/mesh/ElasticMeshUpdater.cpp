#include "care/mesh/ElasticMeshUpdater.h"

#include "engine/core/Log.h"

namespace Game::Care {

ElasticMeshJob ElasticMeshUpdater::MakeElasticJob(const UpdatableMeshData& meshData, float stepElasticity) {
    ReportDivergence();
    return ElasticMeshJob::From(meshData, springForce, dampingRate, stepElasticity, &_diverged);
}

void ElasticMeshUpdater::ReportDivergence() {
    if (!_diverged.exchange(false) || _divergenceLogged) return;
    _divergenceLogged = true;
    engine::Log::Warning("Soft body: a vertex left finite space and was put back at rest");
}

engine::JobHandle ElasticMeshUpdater::GetUpdateJobHandle(const UpdatableMeshData& meshData) {
    return MakeElasticJob(meshData, elasticity).Schedule();
}

}  // namespace Game::Care
