/*
 * Provides 2D vector arithmetic as a small value type whose operations are defined inline.
 * Operators return new values, and the compound forms are written in terms of them, so each
 * formula exists once. Lengths, distances and the clamping helpers build on SqrMagnitude, while
 * the angle functions combine the dot product with the 2D cross product.
 */
#pragma once
// A 2D vector: screen and UI positions, sizes, uv coordinates. Counter-clockwise angles are positive.
#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"

namespace engine {

// A forward declaration is enough for the conversion constructor below; including Vector3.h here
// would be circular, because it includes this header.
struct Vector3;

struct Vector2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
    // Drops z; explicit because the loss is easy to miss. Defined in Vector3.h.
    constexpr explicit Vector2(const Vector3& v);

    static constexpr Vector2 Zero() { return {0.0f, 0.0f}; }
    static constexpr Vector2 One() { return {1.0f, 1.0f}; }
    static constexpr Vector2 Up() { return {0.0f, 1.0f}; }
    static constexpr Vector2 Down() { return {0.0f, -1.0f}; }
    static constexpr Vector2 Left() { return {-1.0f, 0.0f}; }
    static constexpr Vector2 Right() { return {1.0f, 0.0f}; }

    // Index 0 is x and 1 is y; anything else throws, also for negative values.
    constexpr float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        throw std::out_of_range("Vector2 index out of range");
    }
    constexpr float operator[](int i) const {
        if (i == 0) return x;
        if (i == 1) return y;
        throw std::out_of_range("Vector2 index out of range");
    }

    friend constexpr Vector2 operator+(Vector2 a, Vector2 b) { return {a.x + b.x, a.y + b.y}; }
    friend constexpr Vector2 operator-(Vector2 a, Vector2 b) { return {a.x - b.x, a.y - b.y}; }
    friend constexpr Vector2 operator-(Vector2 a) { return {-a.x, -a.y}; }
    friend constexpr Vector2 operator*(Vector2 a, float s) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator*(float s, Vector2 a) { return {a.x * s, a.y * s}; }
    friend constexpr Vector2 operator/(Vector2 a, float s) { return {a.x / s, a.y / s}; }
    constexpr Vector2& operator+=(Vector2 o) { return *this = *this + o; }
    constexpr Vector2& operator-=(Vector2 o) { return *this = *this - o; }
    constexpr Vector2& operator*=(float s) { return *this = *this * s; }
    constexpr Vector2& operator/=(float s) { return *this = *this / s; }
    // Exact comparison without tolerance: results of rounding arithmetic may differ in the last
    // bit, and a NaN component makes a vector unequal to itself.
    friend constexpr bool operator==(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
    friend constexpr bool operator!=(Vector2 a, Vector2 b) { return !(a == b); }

    // Needs no square root, so prefer it for comparing lengths.
    constexpr float SqrMagnitude() const { return x * x + y * y; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Below this length the direction is noise; such vectors normalise to zero instead of NaN.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    // (3, 4) has length 5 and becomes (0.6, 0.8).
    Vector2 Normalized() const {
        float m = Magnitude();
        return m < kNormalizeEpsilon ? Zero() : *this / m;
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
    static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
    static constexpr Vector2 Min(Vector2 a, Vector2 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2 Max(Vector2 a, Vector2 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    // t outside [0, 1] extrapolates: from 0 to 10, t = 1.5 gives 15. Lerp clamps t first.
    static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) { return a + (b - a) * t; }
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }

    // Steps from current towards target without overshooting: (0, 0) to (10, 0) with a step of 3
    // gives (3, 0), and with a step of 12 gives the target exactly. A negative step moves away
    // from it.
    static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
        Vector2 d = target - current;
        float sqr = d.SqrMagnitude();
        // Equal points return early, which avoids dividing by zero below. The sign is tested
        // separately because squaring would make a negative step look like a positive one.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sqr) * maxDistanceDelta;
    }
    // Shorter vectors come back unchanged; longer ones keep their direction, so (6, 8) limited to
    // 5 becomes (3, 4).
    static Vector2 ClampMagnitude(Vector2 v, float maxLength) {
        if (v.SqrMagnitude() <= maxLength * maxLength) return v;
        return v.Normalized() * maxLength;
    }

    // Unsigned, in [0, 180]; 0 when either vector is zero. atan2 keeps small angles accurate.
    static float Angle(Vector2 from, Vector2 to) {
        // The cross product grows with the sine of the angle and the dot product with its cosine,
        // both times the two lengths. The lengths cancel in atan2, so the inputs need not be
        // normalised.
        float cross = from.x * to.y - from.y * to.x;
        return std::atan2(Mathf::Abs(cross), Dot(from, to)) * Mathf::Rad2Deg;
    }
    // Counter-clockwise positive, in [-180, 180]; opposite vectors give +180.
    static float SignedAngle(Vector2 from, Vector2 to) {
        float cross = from.x * to.y - from.y * to.x;
        // A zero cross product counts as positive, which is why opposite vectors give +180.
        return Angle(from, to) * (cross < 0.0f ? -1.0f : 1.0f);
    }

    // Expects a unit normal: (1, -1) against (0, 1) has dot -1 and bounces to (1, 1). Another
    // length would scale the correction by its square.
    static Vector2 Reflect(Vector2 inDirection, Vector2 normal) {
        return inDirection - 2.0f * Dot(normal, inDirection) * normal;
    }
    // Rotated 90 degrees counter-clockwise.
    static constexpr Vector2 Perpendicular(Vector2 v) { return {-v.y, v.x}; }
    // Counter-clockwise by degrees.
    static Vector2 Rotate(Vector2 v, float degrees) {
        // The standard rotation matrix: (1, 0) by 90 degrees becomes (0, 1), up to rounding.
        float r = degrees * Mathf::Deg2Rad;
        float c = std::cos(r), s = std::sin(r);
        return {v.x * c - v.y * s, v.x * s + v.y * c};
    }
};

}  // namespace engine
