/*
 * Provides the 3D vector arithmetic that the transform code builds positions, directions and
 * scales from. Values are passed and returned by copy, so no operation except the compound
 * assignments, Normalize and writes through the fields or the index operator changes its operand.
 * Cross and Dot are the base for angles, projection and reflection. The header also completes the
 * Vector2 conversion, which needs the full type.
 */
#pragma once
// A 3D vector in the left-handed, y-up world: +x right, +y up, +z forward. Cross follows the left-hand
// rule (Cross(Right, Up) == Forward).
#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Vector3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vector3() = default;
    // z may be left out, so a vector built from two numbers lies in the plane z = 0.
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    // Widening from 2D is lossless, so it is implicit.
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}

    static constexpr Vector3 Zero() { return {0.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 One() { return {1.0f, 1.0f, 1.0f}; }
    static constexpr Vector3 Up() { return {0.0f, 1.0f, 0.0f}; }
    static constexpr Vector3 Down() { return {0.0f, -1.0f, 0.0f}; }
    static constexpr Vector3 Left() { return {-1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Right() { return {1.0f, 0.0f, 0.0f}; }
    static constexpr Vector3 Forward() { return {0.0f, 0.0f, 1.0f}; }
    static constexpr Vector3 Back() { return {0.0f, 0.0f, -1.0f}; }

    // Returns a reference, so v[1] = 2 writes y. An index outside 0 to 2 throws.
    constexpr float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        if (i == 2) return z;
        throw std::out_of_range("Vector3 index out of range");
    }
    constexpr float operator[](int i) const {
        if (i == 0) return x;
        if (i == 1) return y;
        if (i == 2) return z;
        throw std::out_of_range("Vector3 index out of range");
    }

    friend constexpr Vector3 operator+(Vector3 a, Vector3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend constexpr Vector3 operator-(Vector3 a, Vector3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend constexpr Vector3 operator-(Vector3 a) { return {-a.x, -a.y, -a.z}; }
    friend constexpr Vector3 operator*(Vector3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator*(float s, Vector3 a) { return {a.x * s, a.y * s, a.z * s}; }
    friend constexpr Vector3 operator/(Vector3 a, float s) { return {a.x / s, a.y / s, a.z / s}; }
    constexpr Vector3& operator+=(Vector3 o) { return *this = *this + o; }
    constexpr Vector3& operator-=(Vector3 o) { return *this = *this - o; }
    constexpr Vector3& operator*=(float s) { return *this = *this * s; }
    constexpr Vector3& operator/=(float s) { return *this = *this / s; }
    // Compares components exactly; use a distance check where rounding matters.
    friend constexpr bool operator==(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
    friend constexpr bool operator!=(Vector3 a, Vector3 b) { return !(a == b); }

    constexpr float SqrMagnitude() const { return x * x + y * y + z * z; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Below this length the direction is noise; such vectors normalise to zero instead of NaN.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    // (0, 3, 4) has length 5 and becomes (0, 0.6, 0.8). A zero vector stays zero, so callers that
    // need a direction have to handle that result.
    Vector3 Normalized() const {
        float m = Magnitude();
        return m < kNormalizeEpsilon ? Zero() : *this / m;
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    // For Right (1, 0, 0) and Up (0, 1, 0) only the z term survives: 1 * 1 - 0 * 0 = 1, which is
    // Forward. Swapping the arguments flips the sign, and parallel vectors give zero.
    static constexpr Vector3 Cross(Vector3 a, Vector3 b) {
        return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
    }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).Magnitude(); }
    // Per-component product, not a dot product; GetLossyScale uses it to combine scales.
    static constexpr Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    // Works on each axis by itself, so the result can mix both inputs: (1, 5, 0) and (2, 3, 4)
    // give (1, 3, 0). With Max this yields the corners of a bounding box.
    static constexpr Vector3 Min(Vector3 a, Vector3 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3 Max(Vector3 a, Vector3 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    static constexpr Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) { return a + (b - a) * t; }
    // Clamping t keeps the result between a and b; t = 0.25 from 0 to 8 gives 2 on that axis.
    static constexpr Vector3 Lerp(Vector3 a, Vector3 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }

    // Meant for repeated calls: the step that would reach or pass the target returns it exactly,
    // so a later comparison with the target holds.
    static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
        Vector3 d = target - current;
        float sqr = d.SqrMagnitude();
        // The sign check keeps a negative distance, which moves away, from being taken as having
        // arrived once it is squared.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sqr) * maxDistanceDelta;
    }
    // Compares squared lengths first, so a vector within the limit costs no square root.
    static Vector3 ClampMagnitude(Vector3 v, float maxLength) {
        if (v.SqrMagnitude() <= maxLength * maxLength) return v;
        return v.Normalized() * maxLength;
    }

    // Unsigned, in [0, 180]; 0 when either vector is zero. atan2 keeps small angles accurate.
    static float Angle(Vector3 from, Vector3 to) {
        // The length of the cross product is never negative, which limits the result to 0 to 180;
        // telling the sides apart needs an axis, as in SignedAngle.
        return std::atan2(Cross(from, to).Magnitude(), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // Positive when rotating `from` by that many degrees about `axis` (Quaternion::AngleAxis) moves it
    // towards `to`: SignedAngle(Forward, Right, Up) == +90.
    static float SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
        // The axis only decides the sign. Forward to Right has the cross product (0, 1, 0), whose
        // dot with Up is 1, hence +90; with Down it is -90. A dot of 0 counts as positive.
        return Angle(from, to) * (Dot(axis, Cross(from, to)) < 0.0f ? -1.0f : 1.0f);
    }

    // Projecting onto a zero vector gives zero.
    static Vector3 Project(Vector3 v, Vector3 onNormal) {
        // Dividing by the squared length means onNormal need not be a unit vector: (3, 4, 0) onto
        // (2, 0, 0) gives 6 / 4 = 1.5, and 1.5 * (2, 0, 0) = (3, 0, 0). The cutoff applies to the
        // squared length.
        float sqr = onNormal.SqrMagnitude();
        if (sqr < 1e-15f) return Zero();
        return onNormal * (Dot(v, onNormal) / sqr);
    }
    // Removes the part along the normal: (3, 4, 0) with normal (1, 0, 0) leaves (0, 4, 0). A zero
    // normal returns v unchanged.
    static Vector3 ProjectOnPlane(Vector3 v, Vector3 planeNormal) { return v - Project(v, planeNormal); }
    // normal is expected to be unit length.
    static constexpr Vector3 Reflect(Vector3 inDirection, Vector3 normal) {
        return inDirection - 2.0f * Dot(normal, inDirection) * normal;
    }
};

// Placed after Vector3 because it reads its members. Code that converts to Vector2 must include
// this header, not just Vector2.h.
constexpr Vector2::Vector2(const Vector3& v) : x(v.x), y(v.y) {}

}  // namespace engine
