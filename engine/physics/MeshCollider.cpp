/*
 * Answers ray casts and bounds queries against triangles held in local space. Each query first
 * calls SyncSharedMesh, which copies the shared mesh again if its version has moved on, and then
 * works on mesh_. Triangles set directly and a shared mesh exclude each other: setting one drops
 * the other.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/Matrix4x4.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/render/Mesh.h"

namespace engine {

bool MeshCollider::SetTriangles(std::vector<Vector3> vertices, std::vector<int> indices,
                                std::vector<Vector2> uvs) {
    // Dropped first, or a later change to the shared mesh would overwrite these triangles.
    shared_.reset();
    return mesh_.Set(std::move(vertices), std::move(indices), std::move(uvs));
}

void MeshCollider::ClearTriangles() {
    shared_.reset();
    mesh_.Clear();
}

const TriangleMesh& MeshCollider::GetTriangles() const {
    SyncSharedMesh();
    return mesh_;
}

void MeshCollider::SetSharedMesh(std::shared_ptr<Mesh> mesh) {
    shared_ = std::move(mesh);
    mesh_.Clear();
    // Forced, because sharedVersion_ still belongs to the previous mesh and the new one may happen
    // to have the same number.
    if (shared_) SyncSharedMesh(true);
}

void MeshCollider::SyncSharedMesh(bool force) const {
    if (!shared_ || (!force && shared_->Version() == sharedVersion_)) return;
    sharedVersion_ = shared_->Version();
    const auto& uv = shared_->GetUV();
    // Uvs that don't match the vertices one to one are left out, and the triangles are still used.
    mesh_.Set(shared_->GetVertices(), shared_->GetTriangles(),
              uv.size() == shared_->GetVertices().size() ? uv : std::vector<Vector2>{});
}

bool MeshCollider::CastRay(const Ray& ray, float maxDistance, RaycastHit& hit) const {
    SyncSharedMesh();
    if (mesh_.TriangleCount() == 0) return false;
    // The ray goes into local space unnormalised, so its parameter stays the world distance.
    const Matrix4x4 inv = GetTransform()->WorldToLocalMatrix();
    const Vector3 o = inv.MultiplyPoint3x4(ray.origin);
    const Vector3 d = inv.MultiplyVector(ray.direction);
    if (d.SqrMagnitude() < 1e-20f) return false;  // scaled to nothing
    TriangleMesh::Hit h;
    if (!mesh_.Raycast(o, d, maxDistance, Physics::QueriesHitBackfaces(), h)) return false;
    hit.distance = h.t;
    hit.point = ray.GetPoint(h.t);
    // Normals go through the inverse transpose so that they stay perpendicular under uneven scale:
    // with scale (2, 1, 1), the direction (1, 1, 0) becomes (0.5, 1, 0) before normalising.
    hit.normal = inv.Transpose().MultiplyVector(h.normal).Normalized();
    hit.triangleIndex = h.triangle;
    hit.barycentricCoordinate = Vector3(1.0f - h.u - h.v, h.u, h.v);
    hit.textureCoord = mesh_.Uv(h.triangle, h.u, h.v);
    return true;
}

Bounds MeshCollider::ComputeBounds() const {
    SyncSharedMesh();
    if (mesh_.TriangleCount() == 0) return Bounds(GetTransform()->GetPosition(), Vector3::Zero());
    const Matrix4x4 m = GetTransform()->LocalToWorldMatrix();
    const Bounds& local = mesh_.GetBounds();
    const Vector3 lo = local.Min(), hi = local.Max();
    // Starts at the low corner and adds the other seven; i = 5 (binary 101) picks hi.x, lo.y,
    // hi.z. Turning the box's corners gives bounds that hold the mesh but may be looser than its
    // own extent.
    Bounds b(m.MultiplyPoint3x4(lo), Vector3::Zero());
    for (int i = 1; i < 8; ++i)
        b.Encapsulate(m.MultiplyPoint3x4({i & 1 ? hi.x : lo.x, i & 2 ? hi.y : lo.y, i & 4 ? hi.z : lo.z}));
    return b;
}

}  // namespace engine
