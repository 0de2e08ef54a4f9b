#pragma once
// Magnitude spectra over kissfft. `count` bins come from an FFT of the latest 2 * count samples, so bin k
// is centred on k * sampleRate / (2 * count) Hz. Scaling: 2 |X[k]| / sum(window), which makes a sine of
// amplitude A centred on a bin read A there for every window; a full-scale sine peaks at 1.0. Between
// bins the peak reads lower (by up to 36% with the rectangular window, 18% with Hamming).
#include <memory>
#include <span>
#include <vector>

#include "engine/audio/FFTWindow.h"

namespace engine {

class SpectrumAnalyzer {
public:
    static constexpr int kMinBins = 64;
    static constexpr int kMaxBins = 8192;
    static constexpr float kFullScaleSinePeak = 1.0f;

    // Powers of two from 64 to 8192.
    static bool IsValidBinCount(int count);
    // An analyzer per thread, so callers never share FFT plans or scratch buffers.
    static SpectrumAnalyzer& ForThisThread();

    SpectrumAnalyzer();
    ~SpectrumAnalyzer();
    SpectrumAnalyzer(const SpectrumAnalyzer&) = delete;
    SpectrumAnalyzer& operator=(const SpectrumAnalyzer&) = delete;

    // input holds 2 * out.size() samples, oldest first. A bad bin count is logged and leaves out zeroed.
    bool Analyze(std::span<const float> input, std::span<float> out, FFTWindow window);

private:
    struct Plan;
    Plan& PlanFor(int fftSize);
    const std::vector<float>& WindowFor(FFTWindow window, int fftSize, float& sum);

    std::vector<std::unique_ptr<Plan>> plans_;
    struct Window {
        FFTWindow kind;
        int size;
        float sum;
        std::vector<float> weights;
    };
    std::vector<Window> windows_;
};

}  // namespace engine
