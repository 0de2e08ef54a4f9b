#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    if (!(radius >= 0.0f)) {
        Log::Warning("capsule collider: radius {} is clamped to 0", radius);
        radius = 0.0f;
    }
    radius_ = radius;
}

void CapsuleCollider::SetHeight(float height) {
    if (!(height >= 0.0f)) {
        Log::Warning("capsule collider: height {} is clamped to 0", height);
        height = 0.0f;
    }
    height_ = height;
}

void CapsuleCollider::SetDirection(int axis) {
    if (axis < 0 || axis > 2) {
        Log::Warning("capsule collider: direction {} is not 0 (x), 1 (y) or 2 (z); it stays {}", axis,
                     direction_);
        return;
    }
    direction_ = axis;
}

Geometry::CapsuleShape CapsuleCollider::WorldCapsule() const {
    const Transform* t = GetTransform();
    const Vector3 s = t->GetLossyScale();
    const float scale[3] = {std::abs(s.x), std::abs(s.y), std::abs(s.z)};
    const float along = scale[direction_];
    const float across = std::max(scale[(direction_ + 1) % 3], scale[(direction_ + 2) % 3]);
    const Vector3 localAxis =
        direction_ == 0 ? Vector3::Right() : (direction_ == 1 ? Vector3::Up() : Vector3::Forward());
    Geometry::CapsuleShape c;
    c.radius = radius_ * across;
    // A height shorter than the diameter leaves a sphere.
    const float half = std::max(height_ * along * 0.5f - c.radius, 0.0f);
    const Vector3 center = t->TransformPoint(center_);
    const Vector3 axis = t->GetRotation() * localAxis;
    c.a = center - axis * half;
    c.b = center + axis * half;
    return c;
}

bool CapsuleCollider::CastRay(const Ray& ray, float, RaycastHit& hit) const {
    float distance;
    Vector3 normal;
    if (!Geometry::RayCapsule(ray, WorldCapsule(), distance, normal)) return false;
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

Bounds CapsuleCollider::ComputeBounds() const {
    const Geometry::CapsuleShape c = WorldCapsule();
    Bounds b;
    b.SetMinMax(Vector3::Min(c.a, c.b) - Vector3::One() * c.radius,
                Vector3::Max(c.a, c.b) + Vector3::One() * c.radius);
    return b;
}

Geometry::ConvexShape CapsuleCollider::GetConvexShape() const {
    Geometry::ConvexShape s;
    s.kind = Geometry::ConvexShape::Kind::Capsule;
    s.capsule = WorldCapsule();
    return s;
}

}  // namespace engine
