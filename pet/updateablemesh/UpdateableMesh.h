#pragma once
// The pet's deformable body mesh: a private copy of the body's skinned mesh, its rest shape, the baked
// soft-body data and the vertex buffers the mesh updaters simulate. While started it runs one pass per
// physics step: the job scheduled in the previous step is completed, its positions written into the
// mesh, the two position buffers swapped, and the last updater added schedules the next job. Only
// the main thread touches the buffers, and only with no job in flight.
#include <memory>
#include <vector>

#include "pet/mesh/IMeshUpdater.h"
#include "pet/mesh/UpdatableMeshData.h"
#include "pet/updateablemesh/UpdateableMeshBakedConnections.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/jobs/JobHandle.h"
#include "engine/render/Mesh.h"

namespace Game::Care {

class UpdateableMesh final : public engine::Component {
public:
    // Above this a vertex is static for picking (it is still simulated up to the fixed threshold).
    static constexpr float kStaticForPicking = 0.9f;

    ~UpdateableMesh() override;

    void SetBakedConnections(std::shared_ptr<const UpdateableMeshBakedConnections> baked) {
        bakedConnections = std::move(baked);
    }
    const std::shared_ptr<const UpdateableMeshBakedConnections>& BakedConnections() const { return bakedConnections; }

    // Takes the private mesh copy early, for installers that need the vertex count first.
    void PreInitialize();
    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void OnDestroy() override;

    // Starts the loop if it is not running and abandons a pending delayed stop.
    void StartUpdateMesh();
    // Ends a running loop after delay seconds of scaled game time (the body settles meanwhile).
    void StopUpdateMesh(float delay);
    bool IsUpdating() const { return _running; }

    // Only the updater added last is simulated. Removing the last one puts the body back at rest.
    void AddMeshUpdater(std::shared_ptr<IMeshUpdater> updater);
    void RemoveMeshUpdater(const std::shared_ptr<IMeshUpdater>& updater);
    const std::vector<std::shared_ptr<IMeshUpdater>>& MeshUpdaters() const { return _meshUpdaters; }

    // Runs one pass now; the loop calls it every physics step.
    void Step();

    const std::shared_ptr<engine::Mesh>& Mesh() const { return _mesh; }
    int VerticesCount() const { return _verticesCount; }
    const std::vector<int>& Triangles() const { return _triangles; }
    const std::vector<engine::Vector3>& OriginalVertices() const { return _originalVertices; }
    const std::vector<engine::Vector3>& OriginalNormals() const { return _originalNormals; }
    const std::vector<engine::Vector3>& CurrentVertices() const;
    const std::vector<engine::Vector3>& CurrentNormals();
    const std::vector<float>& VertexStaticity() const;
    // False when there is no bake or it does not fit the mesh: the body then stays rigid.
    bool IsSimulated() const { return _buffersReady; }

private:
    void SetUpBuffers();
    void BuildMeshData();
    void ResetMesh();
    void WriteMesh();

    std::shared_ptr<const UpdateableMeshBakedConnections> bakedConnections;
    std::shared_ptr<engine::Mesh> _mesh;
    int _verticesCount = 0;
    std::vector<int> _triangles;
    std::vector<engine::Vector3> _originalVertices;
    std::vector<engine::Vector3> _originalNormals;
    std::vector<VertexConnection> _verticesConnections;
    std::vector<float> _verticesStaticity;
    std::vector<engine::Vector3> _displacedVerticesCache;
    std::vector<engine::Vector3> _displacedVertices;
    std::vector<engine::Vector3> _verticesVelocities;
    std::vector<engine::Vector3> _cachedNormals;
    std::vector<engine::Vector3> _seamNormals;  // scratch, so a step allocates nothing for the seam
    bool _normalsCacheDropped = true;
    bool _buffersReady = false;
    bool _meshResettingRequired = false;
    bool _hasRunJob = false;
    UpdatableMeshData _meshData;
    engine::JobHandle _activeJobHandle;
    std::vector<std::shared_ptr<IMeshUpdater>> _meshUpdaters;
    bool _running = false;
    bool _stopPending = false;
    float _stopRemaining = 0;
};

}  // namespace Game::Care
