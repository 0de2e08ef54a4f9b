#pragma once
// How one food melts: the reach of the heat, how fast vertices turn, and a curve over the progress that
// widens the reach as the melting goes on.
#include "engine/core/AnimationCurve.h"

namespace Game::Melting {

class MelterSettingsConfig {
public:
    MelterSettingsConfig() = default;
    MelterSettingsConfig(float viewDistance, float fadeSpeed, engine::AnimationCurve accelerometerCurve,
                         float distanceCoef)
        : _viewDistance(viewDistance),
          _fadeSpeed(fadeSpeed),
          _accelerometerCurve(std::move(accelerometerCurve)),
          _distanceCoef(distanceCoef) {}

    float ViewDistance() const { return _viewDistance; }
    float FadeSpeed() const { return _fadeSpeed; }
    const engine::AnimationCurve& AccelerometerCurve() const { return _accelerometerCurve; }
    float DistanceCoef() const { return _distanceCoef; }

private:
    float _viewDistance = 1;
    float _fadeSpeed = 1;
    engine::AnimationCurve _accelerometerCurve;
    float _distanceCoef = 0.2f;
};

}  // namespace Game::Melting
