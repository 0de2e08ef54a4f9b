#pragma once
// One particle as ParticleSystem::GetParticles and SetParticles exchange it. Positions are in the
// system's simulation space; angles in degrees (z spins a camera-facing particle).
#include <cstdint>

#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

namespace engine {

struct Particle {
    Vector3 position;
    Vector3 velocity;
    Vector3 rotation3D;
    Vector3 angularVelocity3D;
    Vector3 startSize3D{1, 1, 1};
    Color32 startColor{255, 255, 255, 255};
    float startLifetime = 1.0f;
    float remainingLifetime = 1.0f;  // the particle dies at 0
    std::uint32_t randomSeed = 0;

    // 0 when born, 1 when it dies.
    float NormalizedAge() const {
        return startLifetime > 0 ? 1.0f - remainingLifetime / startLifetime : 1.0f;
    }
};

}  // namespace engine
