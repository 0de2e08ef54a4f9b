/*
 * Ray casts and overlap tests on capsules, spheres and oriented boxes, as plain functions without
 * shared state. Box tests first move the other shape into the box's own frame, where each axis can
 * be handled by itself; a rotation keeps lengths, so distances found there hold in the world.
 * Capsules are treated as a segment with a radius, which reduces their overlaps to comparing a
 * squared distance with a squared radius. The overload on ConvexShape picks the test that fits the
 * two kinds. Ray directions must have unit length, because the sphere formula relies on it and
 * distances are measured in units of the direction.
 */
#include "engine/physics/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::Geometry {
namespace {

// A direction component smaller than this counts as parallel to the slab, which avoids dividing by
// almost zero.
constexpr float kParallel = 1e-8f;

float Get(const Vector3& v, int i) {
    return i == 0 ? v.x : (i == 1 ? v.y : v.z);
}

Vector3 Axis(int i) {
    return i == 0 ? Vector3::Right() : (i == 1 ? Vector3::Up() : Vector3::Forward());
}

// Clips the segment p(t) = p0 + t (p1 - p0), t in [0, 1], against the box centred at the origin.
bool SegmentHitsLocalBox(Vector3 p0, Vector3 p1, Vector3 h) {
    const Vector3 d = p1 - p0;
    float lo = 0.0f, hi = 1.0f;
    for (int i = 0; i < 3; ++i) {
        const float o = Get(p0, i), di = Get(d, i), e = Get(h, i);
        // A parallel segment cannot enter or leave this slab, so it has to lie within it from the
        // start. A segment of zero length takes this branch on all three axes, which makes the
        // test a point-in-box check.
        if (std::abs(di) < kParallel) {
            if (o < -e || o > e) return false;
            continue;
        }
        float t0 = (-e - o) / di, t1 = (e - o) / di;
        if (t0 > t1) std::swap(t0, t1);
        // Keeps the part of the segment inside every slab so far. From x = -3 to 3 against a half
        // extent of 0.5, t0 = 2.5 / 6 and t1 = 3.5 / 6 leave 0.417 to 0.583.
        lo = std::max(lo, t0);
        hi = std::min(hi, t1);
        if (lo > hi) return false;
    }
    return true;
}

// Clamping p to the box gives its nearest point, so the result is 0 for a point inside.
float SqrDistanceToLocalBox(Vector3 p, Vector3 h) {
    const Vector3 c = Vector3::Max(-h, Vector3::Min(h, p));
    return (p - c).SqrMagnitude();
}

}  // namespace

Vector3 ClosestPointOnSegment(Vector3 p, Vector3 a, Vector3 b) {
    const Vector3 ab = b - a;
    const float len2 = ab.SqrMagnitude();
    // The ends practically coincide, so either will do, and the division below would blow up.
    if (len2 < 1e-12f) return a;
    return a + ab * Mathf::Clamp01(Vector3::Dot(p - a, ab) / len2);
}

float SegmentSegmentSqrDistance(Vector3 p1, Vector3 q1, Vector3 p2, Vector3 q2) {
    // Closest points of two segments, clamping each parameter in turn.
    const Vector3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
    const float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vector3::Dot(d2, r);
    constexpr float eps = 1e-12f;
    float s = 0, t = 0;
    if (a <= eps && e <= eps) return r.SqrMagnitude();
    if (a <= eps) {
        t = Mathf::Clamp01(f / e);
    } else {
        const float c = Vector3::Dot(d1, r);
        if (e <= eps) {
            s = Mathf::Clamp01(-c / a);
        } else {
            const float b = Vector3::Dot(d1, d2);
            const float denom = a * e - b * b;
            // Parallel lines have no single closest pair, so s starts at 0 and t follows from it.
            // For segments y = 0..2 and y = 3..5, t comes out as -1.5 and is clamped to 0; s is
            // then worked out again as 1, which gives the true gap of 1.
            s = denom > eps ? Mathf::Clamp01((b * f - c * e) / denom) : 0.0f;
            t = (b * s + f) / e;
            // Clamping t moves the point on the second segment, so s has to be solved again for
            // that end.
            if (t < 0.0f) {
                t = 0.0f;
                s = Mathf::Clamp01(-c / a);
            } else if (t > 1.0f) {
                t = 1.0f;
                s = Mathf::Clamp01((b - c) / a);
            }
        }
    }
    return ((p1 + d1 * s) - (p2 + d2 * t)).SqrMagnitude();
}

Vector3 ClosestPointOnBox(const BoxShape& box, Vector3 p) {
    const Quaternion inv = box.rotation.Inverse();
    const Vector3 local = inv * (p - box.center);
    // A point already inside the box is left as it is, not pushed out to the surface.
    const Vector3 clamped = Vector3::Max(-box.halfExtents, Vector3::Min(box.halfExtents, local));
    return box.center + box.rotation * clamped;
}

// Solves t * t + 2bt + c = 0 for the smaller root. From z = -5 towards a sphere of radius 0.5 at
// the origin, b = -5 and c = 24.75, so disc = 0.25 and t = 5 - 0.5 = 4.5.
bool RaySphere(const Ray& ray, Vector3 center, float radius, float& distance, Vector3& normal) {
    const Vector3 m = ray.origin - center;
    const float b = Vector3::Dot(m, ray.direction);
    const float c = m.SqrMagnitude() - radius * radius;
    if (c < 0.0f) return false;  // inside
    if (b > 0.0f) return false;  // outside and pointing away
    const float disc = b * b - c;
    if (disc < 0.0f) return false;
    // Rounding can push the root of a ray starting on the surface slightly below 0.
    const float t = std::max(-b - std::sqrt(disc), 0.0f);
    distance = t;
    normal = (ray.GetPoint(t) - center).Normalized();
    return true;
}

bool RayCapsule(const Ray& ray, const CapsuleShape& capsule, float& distance, Vector3& normal) {
    const float r = capsule.radius;
    // Checked for the capsule as a whole, since a ray starting inside the tube could otherwise hit
    // an end sphere from within.
    if ((ClosestPointOnSegment(ray.origin, capsule.a, capsule.b) - ray.origin).SqrMagnitude() < r * r)
        return false;
    // The first entry into the union of the tube and the two end spheres is the nearest of the three.
    float best = std::numeric_limits<float>::infinity();
    Vector3 bestNormal;
    float t;
    Vector3 n;
    if (RaySphere(ray, capsule.a, r, t, n) && t < best) best = t, bestNormal = n;
    if (RaySphere(ray, capsule.b, r, t, n) && t < best) best = t, bestNormal = n;
    const Vector3 axis = capsule.b - capsule.a;
    const float len = axis.Magnitude();
    if (len > 1e-6f) {
        const Vector3 u = axis / len;
        const Vector3 m = ray.origin - capsule.a;
        // With the part along the axis removed, the tube becomes a circle in the plane across it.
        // The shortened direction is no longer unit length, so A stays in the quadratic.
        const Vector3 dp = ray.direction - u * Vector3::Dot(ray.direction, u);
        const Vector3 mp = m - u * Vector3::Dot(m, u);
        const float A = dp.SqrMagnitude(), B = Vector3::Dot(mp, dp), C = mp.SqrMagnitude() - r * r;
        const float disc = B * B - A * C;
        // A ray along the axis has A near 0 and can only enter through an end sphere.
        if (A > 1e-12f && disc >= 0.0f) {
            t = (-B - std::sqrt(disc)) / A;
            const float s = Vector3::Dot(m + ray.direction * t, u);
            // s is the height of the entry along the axis; outside 0..len the infinite tube was
            // hit beyond the capsule, where the end spheres decide.
            if (t >= 0.0f && s >= 0.0f && s <= len && t < best) {
                best = t;
                bestNormal = (ray.GetPoint(t) - (capsule.a + u * s)).Normalized();
            }
        }
    }
    if (!std::isfinite(best)) return false;
    distance = best;
    normal = bestNormal;
    return true;
}

bool RayBox(const Ray& ray, const BoxShape& box, float& distance, Vector3& normal) {
    const Quaternion inv = box.rotation.Inverse();
    const Vector3 o = inv * (ray.origin - box.center);
    const Vector3 d = inv * ray.direction;
    const Vector3 h = box.halfExtents;
    // Strict comparisons, so a ray starting on a face can still hit at distance 0 when it heads
    // inwards.
    if (std::abs(o.x) < h.x && std::abs(o.y) < h.y && std::abs(o.z) < h.z) return false;
    float tEnter = -std::numeric_limits<float>::infinity();
    float tExit = std::numeric_limits<float>::infinity();
    int enterAxis = -1;
    for (int i = 0; i < 3; ++i) {
        const float oi = Get(o, i), di = Get(d, i), e = Get(h, i);
        if (std::abs(di) < kParallel) {
            if (oi < -e || oi > e) return false;
            continue;
        }
        float t0 = (-e - oi) / di, t1 = (e - oi) / di;
        if (t0 > t1) std::swap(t0, t1);
        // The slab entered last is where the ray reaches the box, so its axis gives the face that
        // was hit.
        if (t0 > tEnter) tEnter = t0, enterAxis = i;
        tExit = std::min(tExit, t1);
        if (tEnter > tExit) return false;
    }
    // No axis is set when every component is near zero; a negative tEnter means the box was
    // entered behind the origin.
    if (enterAxis < 0 || tEnter < 0.0f) return false;
    distance = tEnter;
    // The face hit looks against the ray: moving along -x, the ray meets the +x face.
    normal = box.rotation * (Axis(enterAxis) * (Get(d, enterAxis) > 0.0f ? -1.0f : 1.0f));
    return true;
}

bool Overlap(const CapsuleShape& a, const CapsuleShape& b) {
    const float r = a.radius + b.radius;
    return SegmentSegmentSqrDistance(a.a, a.b, b.a, b.b) <= r * r;
}

bool Overlap(const CapsuleShape& capsule, const BoxShape& box) {
    const Quaternion inv = box.rotation.Inverse();
    const Vector3 p0 = inv * (capsule.a - box.center);
    const Vector3 p1 = inv * (capsule.b - box.center);
    const Vector3 h = box.halfExtents;
    // A segment that crosses the box is at distance 0, so the search below is needed only for one
    // that stays outside.
    if (SegmentHitsLocalBox(p0, p1, h)) return true;
    // The distance from a point moving along a segment to a convex box is convex in the parameter,
    // so a golden-section search finds its minimum.
    constexpr float g = 0.6180339887f;
    float lo = 0.0f, hi = 1.0f;
    auto f = [&](float t) { return SqrDistanceToLocalBox(p0 + (p1 - p0) * t, h); };
    float x1 = hi - g * (hi - lo), x2 = lo + g * (hi - lo);
    float f1 = f(x1), f2 = f(x2);
    // Each step keeps 0.618 of the range and reuses one of the two samples; after 48 steps about
    // 1e-10 of it is left.
    for (int i = 0; i < 48; ++i) {
        if (f1 < f2) {
            hi = x2, x2 = x1, f2 = f1;
            x1 = hi - g * (hi - lo), f1 = f(x1);
        } else {
            lo = x1, x1 = x2, f1 = f2;
            x2 = lo + g * (hi - lo), f2 = f(x2);
        }
    }
    // The ends are sampled directly because the search only closes in on them.
    const float best = std::min({f(0.0f), f(1.0f), f(0.5f * (lo + hi))});
    return best <= capsule.radius * capsule.radius;
}

bool Overlap(const BoxShape& a, const BoxShape& b) {
    // Separating axis test over the 3 + 3 face normals and the 9 edge cross products.
    Vector3 A[3], B[3];
    for (int i = 0; i < 3; ++i) A[i] = a.rotation * Axis(i), B[i] = b.rotation * Axis(i);
    const float ea[3] = {a.halfExtents.x, a.halfExtents.y, a.halfExtents.z};
    const float eb[3] = {b.halfExtents.x, b.halfExtents.y, b.halfExtents.z};
    float R[3][3], AbsR[3][3];
    // Two parallel edges have a cross product near zero, where rounding alone could look like a
    // gap; the small margin tips such cases towards overlap.
    constexpr float eps = 1e-6f;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) {
            R[i][j] = Vector3::Dot(A[i], B[j]);
            AbsR[i][j] = std::abs(R[i][j]) + eps;
        }
    const Vector3 tw = b.center - a.center;
    const float t[3] = {Vector3::Dot(tw, A[0]), Vector3::Dot(tw, A[1]), Vector3::Dot(tw, A[2])};
    for (int i = 0; i < 3; ++i) {
        const float ra = ea[i], rb = eb[0] * AbsR[i][0] + eb[1] * AbsR[i][1] + eb[2] * AbsR[i][2];
        if (std::abs(t[i]) > ra + rb) return false;
    }
    for (int j = 0; j < 3; ++j) {
        const float ra = ea[0] * AbsR[0][j] + ea[1] * AbsR[1][j] + ea[2] * AbsR[2][j], rb = eb[j];
        // The offset is held in A's axes, so its length along B[j] is put together from column j
        // of R.
        if (std::abs(t[0] * R[0][j] + t[1] * R[1][j] + t[2] * R[2][j]) > ra + rb) return false;
    }
    for (int i = 0; i < 3; ++i) {
        const int i1 = (i + 1) % 3, i2 = (i + 2) % 3;
        for (int j = 0; j < 3; ++j) {
            const int j1 = (j + 1) % 3, j2 = (j + 2) % 3;
            // Reach of A along A[i] x B[j]; its own axis i adds nothing, being perpendicular to
            // that product. The axis is not normalised, which is harmless because both sides of
            // the comparison scale alike.
            const float ra = ea[i1] * AbsR[i2][j] + ea[i2] * AbsR[i1][j];
            const float rb = eb[j1] * AbsR[i][j2] + eb[j2] * AbsR[i][j1];
            if (std::abs(t[i2] * R[i1][j] - t[i1] * R[i2][j]) > ra + rb) return false;
        }
    }
    return true;
}

bool Overlap(const ConvexShape& a, const ConvexShape& b) {
    using K = ConvexShape::Kind;
    if (a.kind == K::None || b.kind == K::None) return false;
    if (a.kind == K::Capsule)
        return b.kind == K::Capsule ? Overlap(a.capsule, b.capsule) : Overlap(a.capsule, b.box);
    // Overlap is symmetric, so the arguments are swapped to suit the capsule-first overload.
    return b.kind == K::Capsule ? Overlap(b.capsule, a.box) : Overlap(a.box, b.box);
}

}  // namespace engine::Geometry
