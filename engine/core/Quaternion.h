#pragma once
// A rotation in the left-handed, y-up world. A positive angle about an axis turns the other two axes
// the way the left-hand rule curls: +y turns Forward towards Right, +x turns Up towards Forward (a
// positive pitch looks down), +z turns Right towards Up.
#include "engine/core/Vector3.h"

namespace engine {

struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    // Rotates about z first, then x, then y: Euler(x, y, z) == Euler(0, y, 0) * Euler(x, 0, 0) * Euler(0, 0,
    // z).
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    // The inverse of Euler, each angle in [0, 360); x comes back in [0, 90] or [270, 360). At x = +-90
    // (gimbal lock) only y -/+ z is defined, and z is reported as 0.
    Vector3 EulerAngles() const;

    // A zero axis gives the identity.
    static Quaternion AngleAxis(float degrees, Vector3 axis);
    // Angle in [0, 360); the identity reports angle 0 about Right.
    void ToAngleAxis(float& degrees, Vector3& axis) const;

    // Rotation whose Forward is `forward` and whose Up lies in the plane of forward and `up`. A zero
    // forward gives the identity; a forward parallel to `up` turns Forward onto it by the shortest arc.
    static Quaternion LookRotation(Vector3 forward, Vector3 upwards = Vector3::Up());
    // Shortest arc from one direction to the other; opposite directions turn 180 degrees about an axis
    // perpendicular to `from`. A zero vector gives the identity.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    // All interpolations take the short way round (q and -q are the same rotation).
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    // Steps at most maxDegrees towards `to` without overshooting it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

    static Quaternion Inverse(Quaternion q);
    Quaternion Inverse() const { return Inverse(*this); }
    // Degrees between two rotations, in [0, 180].
    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // A (near-)zero quaternion normalises to the identity.
    Quaternion Normalized() const;
    void Normalize() { *this = Normalized(); }

    // a * b applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
                a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    Quaternion& operator*=(Quaternion o) { return *this = *this * o; }
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(Quaternion a, Quaternion b) { return !(a == b); }
};

}  // namespace engine
