/*
 * Turns one 64-bit engine's output into numbers, points and rotations, so results depend on the
 * seed and on the draws made before. Points in the sphere and circle come from rejection, which
 * takes a varying number of draws per call.
 */
#include "engine/core/Random.h"

#include <cmath>
#include <random>

namespace engine {

float Random::Value() {
    // 24 random bits over 2^24 - 1 reaches 1.0 exactly.
    return static_cast<float>(engine_() >> 40) / static_cast<float>((1u << 24) - 1);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the distance between two ints can overflow int. Range(3, 7) has span 4
    // and gives 3 to 6.
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(engine_() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

Vector3 Random::InsideUnitSphere() {
    for (;;) {
        Vector3 v(Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (v.SqrMagnitude() <= 1.f) return v;
    }
}

Vector3 Random::OnUnitSphere() {
    for (;;) {
        Vector3 v = InsideUnitSphere();
        // Vectors near zero length are redrawn, since their direction is too coarse to normalise.
        if (v.SqrMagnitude() > 1e-6f) return v.Normalized();
    }
}

Vector2 Random::InsideUnitCircle() {
    for (;;) {
        Vector2 v(Range(-1.f, 1.f), Range(-1.f, 1.f));
        if (v.SqrMagnitude() <= 1.f) return v;
    }
}

Quaternion Random::Rotation() {
    // Uniform over rotations (Shoemake).
    float u1 = Value(), u2 = Value() * 2 * 3.14159265f, u3 = Value() * 2 * 3.14159265f;
    // The squares of a and b add up to 1, so the quaternion has unit length without normalising.
    float a = std::sqrt(1 - u1), b = std::sqrt(u1);
    return Quaternion(a * std::sin(u2), a * std::cos(u2), b * std::sin(u3), b * std::cos(u3));
}

namespace {
bool runSeeded = false;
}  // namespace

void Random::SetRunSeeded(bool seeded) { runSeeded = seeded; }
bool Random::IsRunSeeded() { return runSeeded; }

std::uint64_t Random::FreshSeed() {
    // Advances the shared generator, so an extra call here shifts its later draws.
    if (runSeeded) return Shared().NextBits();
    static std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

Random& Random::Shared() {
    static Random r;
    return r;
}

}  // namespace engine
