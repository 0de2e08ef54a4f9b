/*
 * Turns the mesh data of one step into a scheduled elastic job. Each request reports divergence
 * flagged by earlier jobs, waits for the previous job, repacks the connections only if their
 * source changed, and then schedules. The job holds pointers to this updater's packed slots and
 * flag, so the updater must outlive it.
 */
#include "care/mesh/ElasticMeshUpdater.h"

#include "engine/core/Log.h"

namespace Game::Care {

ElasticMeshUpdater::~ElasticMeshUpdater() { _generatedJobHandle.Complete(); }

ElasticMeshJob ElasticMeshUpdater::MakeElasticJob(const UpdatableMeshData& meshData, float stepElasticity) {
    ReportDivergence();
    // The job in flight reads the packed slots; it is complete by the time the next step is made.
    _generatedJobHandle.Complete();
    if (!_packed.IsBuiltFrom(meshData.verticesConnections, meshData.ChunkSize(), meshData.VerticesCount()))
        _packed.Build(meshData.verticesConnections, meshData.ChunkSize(), meshData.VerticesCount());
    return ElasticMeshJob::From(meshData, springForce, dampingRate, stepElasticity, _packed, &_diverged);
}

void ElasticMeshUpdater::ReportDivergence() {
    // The exchange comes first, so each call clears the flag, while the warning appears at most
    // once per updater.
    if (!_diverged.exchange(false) || _divergenceLogged) return;
    _divergenceLogged = true;
    engine::Log::Warning("Soft body: a vertex left finite space and was put back at rest");
}

engine::JobHandle ElasticMeshUpdater::GetUpdateJobHandle(const UpdatableMeshData& meshData) {
    _generatedJobHandle = MakeElasticJob(meshData, elasticity).Schedule();
    return _generatedJobHandle;
}

}  // namespace Game::Care
