#pragma once
// The physics of the soft body: once per physics step it schedules a job that reads
// displacedVerticesCache and writes displacedVertices and the velocities of every vertex.
#include "pet/mesh/UpdatableMeshData.h"
#include "engine/jobs/JobHandle.h"

namespace Game::Care {

class IMeshUpdater {
public:
    virtual ~IMeshUpdater() = default;
    // Called on the main thread after the previous job has completed.
    virtual engine::JobHandle GetUpdateJobHandle(const UpdatableMeshData& meshData) = 0;
};

}  // namespace Game::Care
