#pragma once
// Triangles in the object's local space, moved, turned and scaled (skew included) with the object.
// Ray casts report the triangle index, its barycentric weights and the face normal. The triangles come
// either from SetTriangles (replaceable at any time, every step if need be) or from a shared render
// mesh, re-read whenever that mesh has changed since the last query. Mesh colliders take part in ray
// casts only, not in trigger overlaps.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/physics/Collider.h"
#include "engine/physics/TriangleMesh.h"

namespace engine {

class Mesh;

class MeshCollider final : public Collider {
public:
    // Three indices per triangle; see TriangleMesh::Set for how bad data is handled. Drops the
    // shared mesh.
    bool SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices, std::vector<Vector2> uvs = {});
    void ClearTriangles();
    const TriangleMesh& GetTriangles() const;

    // The mesh's vertices, every sub-mesh's triangles (so triangle indices match
    // Mesh::GetTriangles()) and its uvs. nullptr clears.
    void SetSharedMesh(std::shared_ptr<Mesh> mesh);
    const std::shared_ptr<Mesh>& GetSharedMesh() const { return shared_; }

protected:
    bool CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const override;
    Bounds ComputeBounds() const override;

private:
    void SyncSharedMesh(bool force = false) const;

    // Refreshed from the shared mesh on demand, which const queries may trigger.
    mutable TriangleMesh mesh_;
    std::shared_ptr<Mesh> shared_;
    mutable std::uint64_t sharedVersion_ = 0;
};

}  // namespace engine
