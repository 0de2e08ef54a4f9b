#pragma once
// The soft body with groups of vertices held at an offset from rest (a finger, tweezers) while the
// rest follows. Pins and releases are main-thread calls kept in maps until the next step.
#include <map>
#include <set>
#include <span>
#include <vector>

#include "care/mesh/ElasticMeshUpdater.h"
#include "care/mesh/SquishableMeshJob.h"

namespace Game::Care {

class SquishableMeshUpdater : public ElasticMeshUpdater {
public:
    SquishableMeshUpdater(int verticesCount, float maxBackwardOffset, float lockingElasticity, float springForce,
                          float dampingRate, float elasticity);
    ~SquishableMeshUpdater() override;

    // Both ignored until the first step has handed over the mesh data. Joined seam vertices go along.
    void PinVertices(std::span<const int> indexes, engine::Vector3 offset);
    void UnpinVertices(std::span<const int> indexes);

    engine::JobHandle GetUpdateJobHandle(const UpdatableMeshData& meshData) override;
    void Dispose();

    bool IsPinned(int vertex) const;

private:
    template <class F>
    void ForEachWithJoined(std::span<const int> indexes, F&& f) const;

    float _maxBackwardOffset;
    float _lockingElasticity;
    std::map<int, engine::Vector3> _lockedVerticesOffset;
    std::set<int> _lockedVerticesToUnpin;
    int _verticesCount;
    std::vector<int> _lockedVertices;  // the pinned vertices in increasing order, as the job reads them
    bool _hasMeshData = false;
    UpdatableMeshData _meshData;
};

}  // namespace Game::Care
