#pragma once
// The seedable random source; tests seed it, the game seeds it from the clock.
#include <cstdint>
#include <random>

#include "engine/core/Quaternion.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x5eed) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }

    float Value();                    // [0, 1], both ends included
    int Range(int minInclusive, int maxExclusive);  // max <= min gives min
    float Range(float minInclusive, float maxInclusive);
    Vector3 InsideUnitSphere();
    Vector3 OnUnitSphere();
    Vector2 InsideUnitCircle();
    Quaternion Rotation();
    std::uint64_t NextBits() { return engine_(); }

    // The app-wide source; the App seeds it.
    static Random& Shared();
    // A seed for a generator of its own: drawn from Shared() when the run has a fixed seed (so a run
    // repeats draw for draw), else fresh entropy.
    static std::uint64_t FreshSeed();
    static void SetRunSeeded(bool seeded);
    static bool IsRunSeeded();

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
