/*
 * Ride chooses once, from the undeformed mesh, which vertices carry the part and which way is
 * outward. LateUpdate then measures how far those vertices have moved and places the part from its
 * stored rest position, so shifts never add up from frame to frame.
 */
#include "care/prefab/SurfaceRider.h"

#include <algorithm>

#include "pet/updateablemesh/UpdateableMesh.h"
#include "engine/core/Transform.h"

namespace Game::Care {

using engine::Vector3;

void SurfaceRider::Ride(UpdateableMesh* mesh) {
    _mesh = mesh;
    _footprint.clear();
    // The footprint is already cleared, so LateUpdate leaves the part alone.
    if (!mesh) return;
    _restLocalPosition = GetTransform()->GetLocalPosition();
    const Vector3 here = mesh->GetTransform()->InverseTransformPoint(GetTransform()->GetPosition());
    const auto& rest = mesh->OriginalVertices();
    const auto& normals = mesh->OriginalNormals();
    int nearest = -1;
    for (std::size_t v = 0; v < rest.size() && v < normals.size(); ++v) {
        const float d = (rest[v] - here).SqrMagnitude();
        if (nearest < 0 || d < (rest[static_cast<std::size_t>(nearest)] - here).SqrMagnitude()) nearest = static_cast<int>(v);
    }
    if (nearest < 0) return;
    _normal = normals[static_cast<std::size_t>(nearest)].Normalized();
    // The skin on the part's side of the body only: the far side of a thin spot does not carry it.
    for (std::size_t v = 0; v < rest.size() && v < normals.size(); ++v)
        if ((rest[v] - here).Magnitude() <= kFootprint && Vector3::Dot(normals[v], _normal) > 0)
            _footprint.push_back(static_cast<int>(v));
}

void SurfaceRider::LateUpdate() {
    auto* mesh = _mesh.Get();
    if (!mesh || _footprint.empty()) return;
    const auto& now = mesh->CurrentVertices();
    const auto& rest = mesh->OriginalVertices();
    Vector3 sum;
    float rise = -1e30f;
    for (int i : _footprint) {
        const auto v = static_cast<std::size_t>(i);
        // The mesh may have fewer vertices than when the footprint was taken; the part then stays
        // where it is.
        if (v >= now.size() || v >= rest.size()) return;
        const Vector3 d = now[v] - rest[v];
        sum += d;
        rise = std::max(rise, Vector3::Dot(d, _normal));
    }
    const Vector3 mean = sum / static_cast<float>(_footprint.size());
    const float out = Vector3::Dot(mean, _normal);
    // Sideways the average stands; outward it is raised to the highest vertex. With out 0.2 and
    // rise 0.5, 0.3 is added along the normal.
    const Vector3 local = mean + _normal * (std::max(rise, out) - out);
    const Vector3 moved = mesh->GetTransform()->TransformVector(local);
    engine::Transform* parent = GetTransform()->GetParent();
    GetTransform()->SetLocalPosition(_restLocalPosition + (parent ? parent->InverseTransformVector(moved) : moved));
}

}  // namespace Game::Care
