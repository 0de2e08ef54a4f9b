#include "engine/physics/BoxCollider.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {
namespace {
Vector3 Abs(Vector3 v) {
    return {std::abs(v.x), std::abs(v.y), std::abs(v.z)};
}
}  // namespace

void BoxCollider::SetSize(Vector3 size) {
    if (size.x < 0 || size.y < 0 || size.z < 0)
        Log::Warning("box collider on \"{}\": negative size ({}, {}, {}) is used as positive",
                     GetGameObject() ? GetGameObject()->GetName() : "", size.x, size.y, size.z);
    size_ = Abs(size);
}

Geometry::BoxShape BoxCollider::WorldBox() const {
    const Transform* t = GetTransform();
    return {t->TransformPoint(center_), t->GetRotation(),
            Vector3::Scale(size_, Abs(t->GetLossyScale())) * 0.5f};
}

bool BoxCollider::CastRay(const Ray& ray, float, RaycastHit& hit) const {
    float distance;
    Vector3 normal;
    if (!Geometry::RayBox(ray, WorldBox(), distance, normal)) return false;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

Bounds BoxCollider::ComputeBounds() const {
    const Geometry::BoxShape box = WorldBox();
    const Vector3 ax = box.rotation * Vector3(box.halfExtents.x, 0, 0);
    const Vector3 ay = box.rotation * Vector3(0, box.halfExtents.y, 0);
    const Vector3 az = box.rotation * Vector3(0, 0, box.halfExtents.z);
    return Bounds(box.center, (Abs(ax) + Abs(ay) + Abs(az)) * 2.0f);
}

Geometry::ConvexShape BoxCollider::GetConvexShape() const {
    Geometry::ConvexShape s;
    s.kind = Geometry::ConvexShape::Kind::Box;
    s.box = WorldBox();
    return s;
}

}  // namespace engine
