#pragma once
// Scalar helpers shared by the math types and game code. Angles are in degrees unless a name says radians.
#include <cfloat>
#include <climits>
#include <cmath>
#include <limits>

namespace engine::Mathf {

inline constexpr float PI = 3.14159265358979323846f;
inline constexpr float Deg2Rad = PI / 180.0f;
inline constexpr float Rad2Deg = 180.0f / PI;
// The smallest positive normal float: `x > Epsilon` means "x is positive", not "x is large enough".
inline constexpr float Epsilon = FLT_MIN;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

constexpr float Abs(float v) {
    return v < 0.0f ? -v : v;
}
constexpr float Min(float a, float b) {
    return a < b ? a : b;
}
constexpr float Max(float a, float b) {
    return a > b ? a : b;
}
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr int Max(int a, int b) {
    return a > b ? a : b;
}

constexpr float Clamp(float v, float min, float max) {
    return v < min ? min : (v > max ? max : v);
}
constexpr int Clamp(int v, int min, int max) {
    return v < min ? min : (v > max ? max : v);
}
constexpr float Clamp01(float v) {
    return Clamp(v, 0.0f, 1.0f);
}

constexpr float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}
// A degenerate range (a == b) answers 0 rather than dividing by zero.
constexpr float InverseLerp(float a, float b, float value) {
    return a == b ? 0.0f : Clamp01((value - a) / (b - a));
}
// Linear and unclamped; an empty source range maps everything to toMin.
constexpr float Remap(float value, float fromMin, float fromMax, float toMin, float toMax) {
    return fromMin == fromMax ? toMin : toMin + (value - fromMin) / (fromMax - fromMin) * (toMax - toMin);
}

// Zero counts as positive so that Sign never yields 0 (a factor that would erase a direction).
constexpr float Sign(float v) {
    return v >= 0.0f ? 1.0f : -1.0f;
}

constexpr float MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

// Eases from `from` to `to` with zero slope at both ends; t is clamped to [0, 1].
constexpr float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = t * t * (3.0f - 2.0f * t);
    return from + (to - from) * t;
}

// The result has the sign of b (never negative for a positive b), unlike std::fmod and %.
// b == 0 gives 0.
inline float Modulo(float a, float b) {
    if (b == 0.0f || !std::isfinite(a)) return 0.0f;
    float r = std::fmod(a, b);
    if (r != 0.0f && ((r < 0.0f) != (b < 0.0f))) r += b;
    // A tiny negative a would round up to b itself, which is outside [0, b).
    if (b > 0.0f ? r >= b : r <= b) r = 0.0f;
    return r;
}
constexpr int Modulo(int a, int b) {
    if (b == 0 || b == -1) return 0;  // -1 also avoids INT_MIN % -1 overflowing
    int r = a % b;
    if (r != 0 && ((r < 0) != (b < 0))) r += b;
    return r;
}

// Wraps t into [0, length); a non-positive length gives 0.
inline float Repeat(float t, float length) {
    return length > 0.0f ? Modulo(t, length) : 0.0f;
}

// Bounces t between 0 and length: 0, 1, 2, 1, 0, ... for length 2.
inline float PingPong(float t, float length) {
    if (length <= 0.0f) return 0.0f;
    t = Repeat(t, length * 2.0f);
    return length - Abs(t - length);
}

// Relative tolerance of one part in a million, with a floor so values near zero still compare equal.
constexpr bool Approximately(float a, float b) {
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), 8.0f * FLT_MIN);
}

// Shortest signed difference from current to target, in (-180, 180].
inline float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    return d;
}
// Interpolates the short way round; t is clamped.
inline float LerpAngle(float a, float b, float t) {
    return a + DeltaAngle(a, b) * Clamp01(t);
}
inline float MoveTowardsAngle(float current, float target, float maxDelta) {
    float delta = DeltaAngle(current, target);
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

// Critically damped spring towards target; velocity carries state between calls. A non-positive
// deltaTime leaves everything unchanged.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed = Infinity,
                 float deltaTime = 1.0f / 60.0f);

namespace detail {
// Float to int without the undefined behaviour of an out-of-range cast: saturates, NaN gives 0.
inline int SaturateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}
}  // namespace detail

// Halves round to the nearest even value (2.5 -> 2, 3.5 -> 4, -2.5 -> -2), so repeated rounding of
// evenly spread values has no upward bias.
inline float Round(float v) {
    if (!std::isfinite(v)) return v;
    float f = std::floor(v);
    float diff = v - f;
    if (diff > 0.5f) return f + 1.0f;
    if (diff < 0.5f) return f;
    return std::fmod(f, 2.0f) == 0.0f ? f : f + 1.0f;
}
inline int RoundToInt(float v) {
    return detail::SaturateToInt(Round(v));
}
inline int FloorToInt(float v) {
    return detail::SaturateToInt(std::floor(v));
}
inline int CeilToInt(float v) {
    return detail::SaturateToInt(std::ceil(v));
}

}  // namespace engine::Mathf
