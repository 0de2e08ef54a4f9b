#pragma once
// Decibel conversions for volumes. -80 dB is the fader floor: it and anything below are exact silence.
#include <algorithm>
#include <cmath>

namespace engine {

struct Decibels {
    static constexpr float kSilence = -80.0f;

    static float ToLinear(float decibels) {
        return decibels <= kSilence ? 0.0f : std::pow(10.0f, decibels / 20.0f);
    }
    static float FromLinear(float linear) {
        return linear <= 1e-4f ? kSilence : std::max(kSilence, 20.0f * std::log10(linear));
    }
};

}  // namespace engine
