/*
 * Gives the component its own clone of the object's mesh and caches the rest data the accessors
 * hand out. Awake and early callers share one path.
 */
#include "care/updateablemesh/UpdateableMesh.h"

#include "engine/core/GameObject.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/SkinnedMeshRenderer.h"

namespace Game::Care {

void UpdateableMesh::Awake() { PreInitialize(); }

void UpdateableMesh::PreInitialize() {
    // Once a clone exists, later calls change nothing, so Awake after an early call keeps the same
    // mesh and rest shape. If no mesh was found, the next call looks again.
    if (_mesh) return;
    // The body is deformed in place, so it gets a mesh of its own; the renderer's copy wins.
    if (auto* filter = GetComponent<engine::MeshFilter>(); filter && filter->GetSharedMesh()) {
        _mesh = filter->GetSharedMesh()->Clone();
        filter->SetSharedMesh(_mesh);
    }
    if (auto* renderer = GetComponent<engine::SkinnedMeshRenderer>(); renderer && renderer->GetSharedMesh()) {
        _mesh = renderer->GetSharedMesh()->Clone();
        renderer->SetSharedMesh(_mesh);
    }
    if (!_mesh) return;
    _verticesCount = _mesh->VertexCount();
    _triangles = _mesh->SubMeshCount() > 0 ? _mesh->GetTriangles(0) : std::vector<int>{};
    _originalVertices = _mesh->GetVertices();
    _originalNormals = _mesh->GetNormals();
}

const std::vector<float>& UpdateableMesh::VertexStaticity() const {
    // Static, so the returned reference stays valid without a bake.
    static const std::vector<float> kNone;
    return bakedConnections ? bakedConnections->verticesStaticity : kNone;
}

}  // namespace Game::Care
