#pragma once
// An infinite plane: the points p with Dot(normal, p) + distance == 0. The normal side is "positive".
#include <cmath>

#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0.0f;

    constexpr Plane() = default;
    // The normal is normalised; `distance` is the signed offset along it, negated (see above).
    Plane(Vector3 normal_, float distance_) : normal(normal_.Normalized()), distance(distance_) {}
    Plane(Vector3 normal_, Vector3 pointOnPlane)
        : normal(normal_.Normalized()), distance(-Vector3::Dot(normal, pointOnPlane)) {}
    // Normal is Cross(b - a, c - a) normalised (left-handed: a, b, c clockwise seen from the normal side).
    // Collinear points give a zero normal.
    Plane(Vector3 a, Vector3 b, Vector3 c)
        : normal(Vector3::Cross(b - a, c - a).Normalized()), distance(-Vector3::Dot(normal, a)) {}

    // Signed: positive on the normal side.
    constexpr float GetDistanceToPoint(Vector3 p) const { return Vector3::Dot(normal, p) + distance; }
    constexpr bool GetSide(Vector3 p) const { return GetDistanceToPoint(p) > 0.0f; }
    constexpr bool SameSide(Vector3 a, Vector3 b) const { return GetSide(a) == GetSide(b); }
    constexpr Vector3 ClosestPointOnPlane(Vector3 p) const { return p - normal * GetDistanceToPoint(p); }
    constexpr void Flip() {
        normal = -normal;
        distance = -distance;
    }
    constexpr Plane Flipped() const {
        Plane p = *this;
        p.Flip();
        return p;
    }

    // True when the ray hits the plane in front of its origin; `enter` is then the distance along the
    // ray. A parallel ray sets enter to 0; a plane behind the ray sets the (negative) distance to it.
    bool Raycast(const Ray& ray, float& enter) const {
        const float along = Vector3::Dot(ray.direction, normal);
        const float toPlane = -GetDistanceToPoint(ray.origin);
        if (std::abs(along) < 1e-7f) {
            enter = 0.0f;
            return false;
        }
        enter = toPlane / along;
        return enter > 0.0f;
    }
};

}  // namespace engine
