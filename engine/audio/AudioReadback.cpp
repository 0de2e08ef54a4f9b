/*
 * Copies recent samples of a history, or their spectrum, into a caller's buffer. Both reads
 * validate their arguments through Check first and hold the caller's mutex only while the history
 * is copied. The spectrum is computed from a private copy after the mutex is released, so a large
 * transform does not hold up other users of the lock.
 */
#include "engine/audio/AudioReadback.h"

#include <algorithm>
#include <vector>

#include "engine/audio/SpectrumAnalyzer.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

bool Check(const SampleHistory& history, float* samples, int count, int channel, std::string_view who,
           std::string_view what) {
    if (!samples || count <= 0) {
        Log::Error("{}: {} needs a buffer and a positive count (got {})", who, what, count);
        return false;
    }
    // The buffer is known to be usable from here on, so a bad channel can clear it. Two channels
    // accept 0 and 1.
    if (channel < 0 || channel >= history.Channels()) {
        std::fill(samples, samples + count, 0.0f);
        Log::Error("{}: {} of channel {}; channels are 0..{}", who, what, channel, history.Channels() - 1);
        return false;
    }
    return true;
}

}  // namespace

void AudioReadback::OutputData(std::mutex& mutex, const SampleHistory& history, float* samples, int count,
                               int channel, std::string_view who) {
    if (!Check(history, samples, count, channel, who, "output data")) return;
    std::lock_guard lock(mutex);
    history.Read(samples, count, channel);
}

void AudioReadback::SpectrumData(std::mutex& mutex, const SampleHistory& history, float* samples, int count,
                                 int channel, FFTWindow window, std::string_view who) {
    if (!Check(history, samples, count, channel, who, "spectrum")) return;
    if (!SpectrumAnalyzer::IsValidBinCount(count)) {
        std::fill(samples, samples + count, 0.0f);
        Log::Error("{}: spectrum of {} bins; use a power of two from {} to {}", who, count,
                   SpectrumAnalyzer::kMinBins, SpectrumAnalyzer::kMaxBins);
        return;
    }
    // One vector per thread keeps its capacity between calls. It is resized each time because
    // Analyze receives the whole vector: 1024 bins need exactly 2048 samples.
    thread_local std::vector<float> input;
    input.resize(static_cast<std::size_t>(count) * 2);
    {
        std::lock_guard lock(mutex);
        history.Read(input.data(), count * 2, channel);
    }
    SpectrumAnalyzer::ForThisThread().Analyze(
        input, std::span<float>(samples, static_cast<std::size_t>(count)), window);
}

}  // namespace engine
