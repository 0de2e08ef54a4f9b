#pragma once
// The soft body pressed by up to five force points, as a finger pressing into slime. Force points
// are compared with the rest shape, in the body mesh's own space.
#include <array>
#include <map>

#include "care/mesh/ElasticMeshUpdater.h"
#include "care/mesh/SlimableMeshJob.h"

namespace Game::Care {

class SlimableMeshUpdater : public ElasticMeshUpdater {
public:
    static constexpr int MAX_FORCE_POINTS_COUNT = 5;
    // So far away that it never acts.
    static constexpr engine::Vector3 REST_FORCE_POINT{0, 0, 9999999.0f};

    SlimableMeshUpdater(engine::Vector3 forceDirection, float force, float forceRadius, float forceApplyingElasticity,
                        float springForce, float dampingRate, float elasticity);
    ~SlimableMeshUpdater() override;

    // The lowest free id; false with pointId -1 when all five are in use.
    bool TryAddForcePoint(engine::Vector3 position, int& pointId);
    void UpdateForcePoint(int pointId, engine::Vector3 position);
    void RemoveForcePoint(int pointId);

    engine::JobHandle GetUpdateJobHandle(const UpdatableMeshData& meshData) override;
    void Dispose();

private:
    engine::Vector3 _forceDirection;
    float _force;
    float _forceRadius;
    float _forceApplyingElasticity;
    std::map<int, engine::Vector3> _actualForcePoints;
    std::array<engine::Vector3, MAX_FORCE_POINTS_COUNT> _forcePoints;
};

}  // namespace Game::Care
