/*
 * Turns a block of samples into bin magnitudes: the samples are weighted by a window, transformed
 * by kissfft and scaled by the sum of the window's weights. FFT plans and windows are built on
 * first use and kept for the analyzer's lifetime. Analyze writes into the plan's scratch buffers,
 * so one analyzer must not be used by two threads at once.
 */
#include "engine/audio/SpectrumAnalyzer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <kiss_fftr.h>

#include "engine/core/Log.h"

namespace engine {

// Owns the kissfft state for one FFT size, along with the buffers that each transform of that size
// overwrites.
struct SpectrumAnalyzer::Plan {
    int size = 0;
    kiss_fftr_cfg cfg = nullptr;
    std::vector<float> windowed;
    std::vector<kiss_fft_cpx> bins;
    ~Plan() { kiss_fftr_free(cfg); }
};

bool SpectrumAnalyzer::IsValidBinCount(int count) {
    // A power of two shares no bit with the number below it: 64 & 63 is 0, while 96 & 95 is 64.
    return count >= kMinBins && count <= kMaxBins && (count & (count - 1)) == 0;
}

SpectrumAnalyzer& SpectrumAnalyzer::ForThisThread() {
    thread_local SpectrumAnalyzer analyzer;
    return analyzer;
}

SpectrumAnalyzer::SpectrumAnalyzer() = default;
SpectrumAnalyzer::~SpectrumAnalyzer() = default;

// Plans are held by pointer, so a returned reference survives growth of the list. The valid bin
// counts allow at most eight sizes.
SpectrumAnalyzer::Plan& SpectrumAnalyzer::PlanFor(int fftSize) {
    for (auto& p : plans_)
        if (p->size == fftSize) return *p;
    auto p = std::make_unique<Plan>();
    p->size = fftSize;
    p->cfg = kiss_fftr_alloc(fftSize, 0, nullptr, nullptr);
    p->windowed.resize(static_cast<std::size_t>(fftSize));
    // A real FFT of n samples yields n / 2 + 1 bins, so 2048 samples need room for 1025.
    p->bins.resize(static_cast<std::size_t>(fftSize / 2 + 1));
    plans_.push_back(std::move(p));
    return *plans_.back();
}

// The result refers into windows_, which may move its elements when a new window is added, so use
// it before the next call.
const std::vector<float>& SpectrumAnalyzer::WindowFor(FFTWindow kind, int n, float& sum) {
    for (auto& w : windows_)
        if (w.kind == kind && w.size == n) {
            sum = w.sum;
            return w.weights;
        }
    Window w{kind, n, 0.0f, std::vector<float>(static_cast<std::size_t>(n))};
    constexpr double tau = 2.0 * std::numbers::pi;
    for (int i = 0; i < n; ++i) {
        // Dividing by n rather than n - 1 makes the window periodic: a triangle of 4 is 0, 0.5, 1,
        // 0.5.
        const double x = static_cast<double>(i) / n;
        double v = 1.0;
        switch (kind) {
            case FFTWindow::Rectangular:
                v = 1.0;
                break;
            case FFTWindow::Triangle:
                v = 1.0 - std::abs(2.0 * x - 1.0);
                break;
            case FFTWindow::Hamming:
                v = 0.54 - 0.46 * std::cos(tau * x);
                break;
            case FFTWindow::Hanning:
                v = 0.5 - 0.5 * std::cos(tau * x);
                break;
            case FFTWindow::Blackman:
                v = 0.42 - 0.5 * std::cos(tau * x) + 0.08 * std::cos(2 * tau * x);
                break;
            case FFTWindow::BlackmanHarris:
                v = 0.35875 - 0.48829 * std::cos(tau * x) + 0.14128 * std::cos(2 * tau * x) -
                    0.01168 * std::cos(3 * tau * x);
                break;
        }
        w.weights[static_cast<std::size_t>(i)] = static_cast<float>(v);
        w.sum += static_cast<float>(v);
    }
    windows_.push_back(std::move(w));
    sum = windows_.back().sum;
    return windows_.back().weights;
}

bool SpectrumAnalyzer::Analyze(std::span<const float> input, std::span<float> out, FFTWindow window) {
    const int count = static_cast<int>(out.size());
    // Cleared before the checks, so every refusal leaves zeros.
    std::fill(out.begin(), out.end(), 0.0f);
    if (!IsValidBinCount(count)) {
        Log::Error("spectrum: {} bins requested; use a power of two from {} to {}", count, kMinBins,
                   kMaxBins);
        return false;
    }
    const int n = 2 * count;
    if (static_cast<int>(input.size()) != n) {
        Log::Error("spectrum: {} input samples for {} bins; expected {}", input.size(), count, n);
        return false;
    }
    Plan& plan = PlanFor(n);
    float sum = 1.0f;
    const auto& w = WindowFor(window, n, sum);
    for (int i = 0; i < n; ++i)
        plan.windowed[static_cast<std::size_t>(i)] =
            input[static_cast<std::size_t>(i)] * w[static_cast<std::size_t>(i)];
    kiss_fftr(plan.cfg, plan.windowed.data(), plan.bins.data());
    // A unit sine centred on a bin gives half the weight sum there, 512 for a Hanning window of
    // 2048 whose sum is 1024, and 2 / 1024 brings it to 1. Bin 0 has no mirrored half, so it takes
    // half the scale. The last FFT bin, at half the sample rate, is not reported.
    const float scale = 2.0f / sum;
    for (int k = 0; k < count; ++k) {
        const auto& c = plan.bins[static_cast<std::size_t>(k)];
        out[static_cast<std::size_t>(k)] = std::sqrt(c.r * c.r + c.i * c.i) * (k == 0 ? scale * 0.5f : scale);
    }
    return true;
}

}  // namespace engine
