/*
 * Keeps the active force points in a map by id and lays them out in a fixed array at each step,
 * with the far-away rest point in the unused places. The job reads that array through a span.
 * While at least one point is active, the whole body uses the force-applying elasticity instead of
 * the usual one.
 */
#include "care/mesh/SlimableMeshUpdater.h"

#include "engine/core/Log.h"

namespace Game::Care {

SlimableMeshUpdater::SlimableMeshUpdater(engine::Vector3 forceDirection, float force, float forceRadius,
                                         float forceApplyingElasticity, float springForce, float dampingRate,
                                         float elasticity)
    : ElasticMeshUpdater(springForce, dampingRate, elasticity),
      _forceDirection(forceDirection),
      _force(force),
      _forceRadius(forceRadius),
      _forceApplyingElasticity(forceApplyingElasticity) {
    _forcePoints.fill(REST_FORCE_POINT);
    // Written as a negation so that a NaN radius is warned about too.
    if (!(forceRadius > 0))
        engine::Log::Warning("Slime force radius {} is not above 0: force points will push nothing", forceRadius);
}

// The base destructor's wait would come too late: _forcePoints, which the job reads, is destroyed
// before it runs.
SlimableMeshUpdater::~SlimableMeshUpdater() { Dispose(); }

bool SlimableMeshUpdater::TryAddForcePoint(engine::Vector3 position, int& pointId) {
    for (int id = 0; id < MAX_FORCE_POINTS_COUNT; ++id) {
        if (_actualForcePoints.contains(id)) continue;
        _actualForcePoints[id] = position;
        pointId = id;
        return true;
    }
    pointId = -1;
    return false;
}

void SlimableMeshUpdater::UpdateForcePoint(int pointId, engine::Vector3 position) {
    // An id not in use is ignored, so a late update cannot bring a removed point back.
    if (auto it = _actualForcePoints.find(pointId); it != _actualForcePoints.end()) it->second = position;
}

// Frees the id for the next TryAddForcePoint. The map is read only when a step is made, so the
// push ends with the next step.
void SlimableMeshUpdater::RemoveForcePoint(int pointId) { _actualForcePoints.erase(pointId); }

engine::JobHandle SlimableMeshUpdater::GetUpdateJobHandle(const UpdatableMeshData& meshData) {
    for (int k = 0; k < MAX_FORCE_POINTS_COUNT; ++k) {
        const auto it = _actualForcePoints.find(k);
        _forcePoints[static_cast<std::size_t>(k)] = it == _actualForcePoints.end() ? REST_FORCE_POINT : it->second;
    }
    SlimableMeshJob job;
    job.forcePoints = _forcePoints;
    job.forceDirection = _forceDirection;
    job.force = _force;
    job.forceRadius = _forceRadius;
    job.elasticityJob = MakeElasticJob(meshData, _actualForcePoints.empty() ? elasticity : _forceApplyingElasticity);
    // Stored in the base's handle, because MakeElasticJob waits on that one before it repacks the
    // slots this job reads.
    _generatedJobHandle = job.Schedule();
    return _generatedJobHandle;
}

void SlimableMeshUpdater::Dispose() { _generatedJobHandle.Complete(); }

}  // namespace Game::Care
