#pragma once
// Sounds a microphone might hear, made in code: a voice (the harmonics of a fundamental gliding between
// 150 and 250 Hz, shaped by two vowel formants, under a syllable envelope), white noise, quiet room noise
// and a steady tone. Mono, deterministic for a seed.
#include <cmath>
#include <cstdint>
#include <numbers>
#include <random>
#include <vector>

namespace Game::Care::Speech::Testing {

class TestSignals {
public:
    static std::vector<float> Voice(double seconds, int rate, float amplitude = 0.3f) {
        std::vector<float> out(Count(seconds, rate));
        constexpr double kTwoPi = 2 * std::numbers::pi;
        double phase = 0;
        for (std::size_t i = 0; i < out.size(); ++i) {
            const double t = static_cast<double>(i) / rate;
            const double f0 = 200 + 50 * std::sin(kTwoPi * 0.7 * t);
            phase += kTwoPi * f0 / rate;
            double v = 0;
            for (int h = 1; h * f0 < 4000; ++h) v += Formants(h * f0) * std::sin(h * phase);
            const double syllable = std::sin(std::numbers::pi * std::fmod(t * 4, 1.0));
            out[i] = static_cast<float>(amplitude * (0.35 + 0.65 * syllable * syllable) * v / 2.2);
        }
        return out;
    }
    static std::vector<float> WhiteNoise(double seconds, int rate, float amplitude, std::uint32_t seed = 7) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> uniform(-amplitude, amplitude);
        std::vector<float> out(Count(seconds, rate));
        for (auto& s : out) s = uniform(random);
        return out;
    }
    // Low, soft rumble with a little hiss, as in a quiet room.
    static std::vector<float> RoomNoise(double seconds, int rate, float amplitude = 0.003f, std::uint32_t seed = 11) {
        std::mt19937 random(seed);
        std::uniform_real_distribution<float> uniform(-1, 1);
        std::vector<float> out(Count(seconds, rate));
        float low = 0;
        for (auto& s : out) {
            low = 0.98f * low + 0.02f * uniform(random);
            s = amplitude * (4 * low + 0.5f * uniform(random));
        }
        return out;
    }
    static std::vector<float> Tone(double seconds, int rate, double frequency, float amplitude) {
        std::vector<float> out(Count(seconds, rate));
        for (std::size_t i = 0; i < out.size(); ++i)
            out[i] = static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * frequency * i / rate));
        return out;
    }
    static std::vector<float> Silence(double seconds, int rate) { return std::vector<float>(Count(seconds, rate)); }

    static std::vector<float> Join(std::initializer_list<std::vector<float>> parts) {
        std::vector<float> out;
        for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
        return out;
    }
    // a + b, sample by sample, as long as the longer.
    static std::vector<float> Mix(std::vector<float> a, const std::vector<float>& b) {
        if (a.size() < b.size()) a.resize(b.size());
        for (std::size_t i = 0; i < b.size(); ++i) a[i] += b[i];
        return a;
    }

private:
    static std::size_t Count(double seconds, int rate) { return static_cast<std::size_t>(seconds * rate); }
    // An open vowel: resonances near 700 and 1200 Hz.
    static double Formants(double f) {
        const auto peak = [f](double centre, double width) {
            const double x = (f - centre) / width;
            return 1 / (1 + x * x);
        };
        return 0.15 + peak(700, 130) + 0.6 * peak(1200, 200);
    }
};

}  // namespace Game::Care::Speech::Testing
