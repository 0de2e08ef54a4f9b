#pragma once
// The pet's deformable body mesh: a private copy of the body's skinned mesh with its rest shape and the
// baked soft-body data. Until the body is simulated the current shape is the rest shape.
#include <memory>
#include <vector>

#include "care/updateablemesh/UpdateableMeshBakedConnections.h"
#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/render/Mesh.h"

namespace Game::Care {

class UpdateableMesh final : public engine::Component {
public:
    void SetBakedConnections(std::shared_ptr<const UpdateableMeshBakedConnections> baked) {
        bakedConnections = std::move(baked);
    }
    const std::shared_ptr<const UpdateableMeshBakedConnections>& BakedConnections() const { return bakedConnections; }

    // Takes the private mesh copy early, for installers that need the vertex count first.
    void PreInitialize();
    void Awake() override;

    const std::shared_ptr<engine::Mesh>& Mesh() const { return _mesh; }
    int VerticesCount() const { return _verticesCount; }
    const std::vector<int>& Triangles() const { return _triangles; }
    const std::vector<engine::Vector3>& OriginalVertices() const { return _originalVertices; }
    const std::vector<engine::Vector3>& OriginalNormals() const { return _originalNormals; }
    const std::vector<engine::Vector3>& CurrentVertices() const { return _originalVertices; }
    const std::vector<engine::Vector3>& CurrentNormals() const { return _originalNormals; }
    const std::vector<float>& VertexStaticity() const;

private:
    std::shared_ptr<const UpdateableMeshBakedConnections> bakedConnections;
    std::shared_ptr<engine::Mesh> _mesh;
    int _verticesCount = 0;
    std::vector<int> _triangles;
    std::vector<engine::Vector3> _originalVertices;
    std::vector<engine::Vector3> _originalNormals;
};

}  // namespace Game::Care
