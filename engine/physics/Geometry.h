#pragma once
// World-space shapes behind the convex colliders, with the ray casts and overlap tests on them.
// A ray that starts strictly inside a shape does not hit it.
#include "engine/core/Quaternion.h"
#include "engine/core/Ray.h"
#include "engine/core/Vector3.h"

namespace engine::Geometry {

// A sphere is a capsule whose two ends coincide.
struct CapsuleShape {
    Vector3 a;
    Vector3 b;
    float radius = 0;
};

struct BoxShape {
    Vector3 center;
    Quaternion rotation;
    Vector3 halfExtents;
};

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b);
float SegmentSegmentSqrDistance(Vector3 a0, Vector3 a1, Vector3 b0, Vector3 b1);
Vector3 ClosestPointOnBox(const BoxShape& box, Vector3 p);

// A convex collider's world shape, for the overlap tests of the trigger pass.
struct ConvexShape {
    enum class Kind { None, Capsule, Box };
    Kind kind = Kind::None;
    CapsuleShape capsule;
    BoxShape box;
};

// Each sets the distance along the (unit) ray and the outward surface normal at the hit.
bool RaySphere(const Ray& ray, Vector3 center, float radius, float& distance, Vector3& normal);
bool RayCapsule(const Ray& ray, const CapsuleShape& capsule, float& distance, Vector3& normal);
bool RayBox(const Ray& ray, const BoxShape& box, float& distance, Vector3& normal);

// Touching counts as overlapping.
bool Overlap(const CapsuleShape& a, const CapsuleShape& b);
bool Overlap(const CapsuleShape& a, const BoxShape& b);
bool Overlap(const BoxShape& a, const BoxShape& b);
// False when either shape is None.
bool Overlap(const ConvexShape& a, const ConvexShape& b);

}  // namespace engine::Geometry
