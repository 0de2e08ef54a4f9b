/*
 * Plays a fixed block of mono samples as if a microphone were capturing it. Each Open gives a new
 * SampleStream that starts at the first sample, resamples to the requested frequency and produces
 * as many samples as the elapsed time is worth. The samples are shared and read-only, so streams
 * need no copy and may outlive the source. FromWavFile builds such a source from a file.
 */
#include "engine/audio/SampleCaptureSource.h"

#include <cmath>
#include <utility>

#include "engine/audio/AudioClip.h"

namespace engine {
namespace {

class SampleStream final : public ICaptureStream {
public:
    // The step is in source samples per output sample: a 16000 Hz source recorded at 8000 Hz steps
    // by 2. The frequency must not be 0, which Open checks.
    SampleStream(std::shared_ptr<const std::vector<float>> samples, int sourceFrequency, int frequency, bool loop)
        : samples_(std::move(samples)), step_(static_cast<double>(sourceFrequency) / frequency), rate_(frequency),
          loop_(loop) {}

    void Read(double elapsedSeconds, std::vector<float>& out) override {
        owed_ += elapsedSeconds * rate_;
        // Whole samples are handed out and the fraction is carried to the next call. The tolerance
        // keeps a sum that rounds to just under a whole number from coming out one short.
        const auto count = static_cast<long>(std::floor(owed_ + 1e-6));
        owed_ -= static_cast<double>(count);
        const auto& s = *samples_;
        const auto size = static_cast<double>(s.size());
        for (long i = 0; i < count; ++i) {
            // Worked out from the running count instead of adding the step each time, so rounding
            // errors do not build up in a long recording.
            double at = static_cast<double>(written_++) * step_;
            // The size test keeps fmod from dividing by zero when there are no samples; At then
            // returns silence.
            if (loop_ && size > 0) at = std::fmod(at, size);
            out.push_back(At(s, at));
        }
    }

private:
    // Linear between neighbours; silence past the end.
    static float At(const std::vector<float>& s, double at) {
        const auto i = static_cast<std::size_t>(at);
        // Covers an empty block as well. A stream that does not loop goes on delivering zeros
        // after its end, so the recording keeps advancing.
        if (i >= s.size()) return 0.0f;
        // The last sample has no neighbour and is held, in a looping stream too: it does not blend
        // into the first one.
        const float next = i + 1 < s.size() ? s[i + 1] : s[i];
        const auto f = static_cast<float>(at - static_cast<double>(i));
        return s[i] + (next - s[i]) * f;
    }

    std::shared_ptr<const std::vector<float>> samples_;
    double step_;
    int rate_;
    bool loop_;
    double owed_ = 0;
    long written_ = 0;
};

}  // namespace

// A frequency of 0 or less is raised to 1, so the resampling step stays positive.
SampleCaptureSource::SampleCaptureSource(std::vector<float> samples, int frequency, Settings settings)
    : samples_(std::make_shared<const std::vector<float>>(std::move(samples))),
      frequency_(frequency > 0 ? frequency : 1),
      settings_(std::move(settings)) {}

std::shared_ptr<SampleCaptureSource> SampleCaptureSource::FromWavFile(const std::string& path, bool loop,
                                                                      std::string& error) {
    // On failure the reason is left to LoadWav, which is given the caller's error string.
    auto clip = AudioClip::LoadWav(path, &error);
    if (!clip) return nullptr;
    std::vector<float> mono;
    clip->WithSamples([&](std::span<const float> data) {
        const auto channels = static_cast<std::size_t>(clip->Channels());
        // Keeps the first channel of each interleaved frame and does not average: stereo L0 R0 L1
        // R1 becomes L0 L1.
        for (std::size_t i = 0; i < data.size(); i += channels) mono.push_back(data[i]);
    });
    Settings settings;
    settings.loop = loop;
    return std::make_shared<SampleCaptureSource>(std::move(mono), clip->Frequency(), settings);
}

std::vector<std::string> SampleCaptureSource::Devices() {
    // An empty device name in the settings makes this a source without devices.
    if (settings_.device.empty()) return {};
    return {settings_.device};
}

bool SampleCaptureSource::GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) {
    // Cleared first, so a refused device leaves both at 0.
    minFrequency = maxFrequency = 0;
    if (settings_.device.empty() || device != settings_.device) return false;
    minFrequency = settings_.minFrequency;
    maxFrequency = settings_.maxFrequency;
    return true;
}

std::unique_ptr<ICaptureStream> SampleCaptureSource::Open(const std::string& device, int frequency,
                                                          std::string& error) {
    // The empty test is needed because an empty request would otherwise match an empty setting.
    if (settings_.device.empty() || device != settings_.device) {
        error = "no such device";
        return nullptr;
    }
    if (frequency < 1) {
        error = "no frequency";
        return nullptr;
    }
    // Counts successful opens; the refusals above return before it.
    ++opened_;
    return std::make_unique<SampleStream>(samples_, frequency_, frequency, settings_.loop);
}

}  // namespace engine
