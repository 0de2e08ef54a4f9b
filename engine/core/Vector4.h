/*
 * Provides 4D vector arithmetic in the same style as the 2D and 3D types, with w treated as an
 * ordinary fourth component throughout. Lengths, dot products and interpolation therefore include
 * w, and nothing here performs a perspective divide. Conversions to and from the smaller vectors
 * are explicit, so the caller has to decide what happens to the components gained or lost.
 */
#pragma once
// A 4D vector: homogeneous coordinates, shader parameters, tangents (w carries the bitangent sign).
#include <cmath>
#include <stdexcept>

#include "engine/core/Mathf.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    // z and w default to 0, so a point in homogeneous coordinates must pass w = 1 itself.
    constexpr Vector4(float x_, float y_, float z_ = 0.0f, float w_ = 0.0f) : x(x_), y(y_), z(z_), w(w_) {}
    // Explicit so that a point never silently becomes a direction (w = 0) in `matrix * v`.
    constexpr explicit Vector4(Vector3 v, float w_ = 0.0f) : x(v.x), y(v.y), z(v.z), w(w_) {}
    // z and w keep their member defaults of 0.
    constexpr explicit Vector4(Vector2 v) : x(v.x), y(v.y) {}
    // Just drops w. After a projection, divide by w first: (2, 4, 6, 2) converts to (2, 4, 6), not
    // to (1, 2, 3).
    constexpr explicit operator Vector3() const { return {x, y, z}; }
    constexpr explicit operator Vector2() const { return {x, y}; }

    static constexpr Vector4 Zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 One() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    // Components are numbered x, y, z, w from 0 to 3; other indices throw.
    constexpr float& operator[](int i) {
        if (i == 0) return x;
        if (i == 1) return y;
        if (i == 2) return z;
        if (i == 3) return w;
        throw std::out_of_range("Vector4 index out of range");
    }
    constexpr float operator[](int i) const {
        if (i == 0) return x;
        if (i == 1) return y;
        if (i == 2) return z;
        if (i == 3) return w;
        throw std::out_of_range("Vector4 index out of range");
    }

    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    friend constexpr Vector4 operator*(float s, Vector4 a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }
    // Divides w as well, so v / v.w leaves w at 1. There is no check for zero; floats then give
    // infinity or NaN.
    friend constexpr Vector4 operator/(Vector4 a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }
    constexpr Vector4& operator+=(Vector4 o) { return *this = *this + o; }
    constexpr Vector4& operator-=(Vector4 o) { return *this = *this - o; }
    constexpr Vector4& operator*=(float s) { return *this = *this * s; }
    constexpr Vector4& operator/=(float s) { return *this = *this / s; }
    // Exact on all four components: two vectors that differ only in w are unequal.
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }
    friend constexpr bool operator!=(Vector4 a, Vector4 b) { return !(a == b); }

    // w counts towards the length, so a point with w = 1 is longer than its xyz part.
    constexpr float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    float Magnitude() const { return std::sqrt(SqrMagnitude()); }
    // Lengths below this normalise to zero, which avoids dividing by zero or by rounding noise.
    static constexpr float kNormalizeEpsilon = 1e-5f;
    // (2, 2, 2, 2) has length 4 and becomes 0.5 in each component. To normalise only the xyz part,
    // convert to Vector3 first.
    Vector4 Normalized() const {
        float m = Magnitude();
        return m < kNormalizeEpsilon ? Zero() : *this / m;
    }
    void Normalize() { *this = Normalized(); }

    static constexpr float Dot(Vector4 a, Vector4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
    static float Distance(Vector4 a, Vector4 b) { return (a - b).Magnitude(); }
    // Multiplies component by component, for instance to apply a separate factor to each channel.
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z), Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z), Mathf::Max(a.w, b.w)};
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) { return a + (b - a) * t; }
    // t is limited to [0, 1], so the ends cannot be passed; w is interpolated along with the rest.
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    // The distance is measured in four dimensions, so a difference in w uses up part of the step.
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta) {
        Vector4 d = target - current;
        float sqr = d.SqrMagnitude();
        // Handles arrival and equal inputs, so the division below never sees a zero length. A
        // negative step skips the arrival test and moves away.
        if (sqr == 0.0f || (maxDistanceDelta >= 0.0f && sqr <= maxDistanceDelta * maxDistanceDelta))
            return target;
        return current + d / std::sqrt(sqr) * maxDistanceDelta;
    }
    // The part of v along onNormal, which may have any length: (0, 0, 0, 3) onto (0, 0, 0, 2)
    // gives a factor of 6 / 4 = 1.5 and the result (0, 0, 0, 3).
    static Vector4 Project(Vector4 v, Vector4 onNormal) {
        float sqr = onNormal.SqrMagnitude();
        // A direction this short would make the quotient meaningless, so the projection is defined
        // as zero.
        if (sqr < 1e-15f) return Zero();
        return onNormal * (Dot(v, onNormal) / sqr);
    }
};

}  // namespace engine
