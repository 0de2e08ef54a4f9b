#pragma once
// A fixed pseudo-random sequence (xorshift64*), so the generators write the same bytes on every machine
// and with every standard library.
#include <cstdint>

namespace Sounds {

class SoundRandom {
public:
    explicit SoundRandom(std::uint64_t seed) : state_(seed ? seed : 0x9e3779b97f4a7c15ull) {}

    // Uniform in [0, 1).
    double Next() {
        state_ ^= state_ >> 12;
        state_ ^= state_ << 25;
        state_ ^= state_ >> 27;
        return static_cast<double>((state_ * 0x2545f4914f6cdd1dull) >> 11) / 9007199254740992.0;
    }
    double Range(double from, double to) { return from + (to - from) * Next(); }
    // Uniform in [-1, 1).
    float Noise() { return static_cast<float>(Next() * 2 - 1); }

private:
    std::uint64_t state_;
};

}  // namespace Sounds
