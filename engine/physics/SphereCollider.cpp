/*
 * Gives a sphere to ray casts, bounds and convex shape queries by moving the local centre and
 * radius into world space each time they are asked for. Nothing is cached here, so a change of
 * transform, centre or radius shows in the next query.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Transform.h"

namespace engine {

void SphereCollider::SetRadius(float radius) {
    // Negated so that NaN, which fails every comparison, is turned into 0 as well.
    if (!(radius >= 0.0f)) {
        Log::Warning("sphere collider: radius {} is clamped to 0", radius);
        radius = 0.0f;
    }
    radius_ = radius;
}

Vector3 SphereCollider::WorldCenter() const {
    return GetTransform()->TransformPoint(center_);
}

float SphereCollider::WorldRadius() const {
    const Vector3 s = GetTransform()->GetLossyScale();
    // abs() keeps the radius positive under a mirrored scale: radius 0.5 with scale (-2, 1, 1)
    // gives 1.
    return radius_ * std::max({std::abs(s.x), std::abs(s.y), std::abs(s.z)});
}

bool SphereCollider::CastRay(const Ray& ray, float, RaycastHit& hit) const {
    float distance;
    Vector3 normal;
    if (!Geometry::RaySphere(ray, WorldCenter(), WorldRadius(), distance, normal)) return false;
    // `hit` is written only on success; a miss leaves the caller's value alone.
    hit.distance = distance;
    hit.point = ray.GetPoint(distance);
    hit.normal = normal;
    return true;
}

Bounds SphereCollider::ComputeBounds() const {
    // The box is given by its full edge length, hence the doubled radius.
    return Bounds(WorldCenter(), Vector3::One() * (2.0f * WorldRadius()));
}

Geometry::ConvexShape SphereCollider::GetConvexShape() const {
    Geometry::ConvexShape s;
    s.kind = Geometry::ConvexShape::Kind::Capsule;
    // A capsule whose two ends coincide is a sphere.
    s.capsule.a = s.capsule.b = WorldCenter();
    s.capsule.radius = WorldRadius();
    return s;
}

}  // namespace engine
