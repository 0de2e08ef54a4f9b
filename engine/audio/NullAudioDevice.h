#pragma once
// Headless output: each frame it mixes exactly the frames of the frame's unscaled time and drops them,
// so playback, output data and spectra advance with game time, deterministically.
#include <functional>
#include <vector>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class NullAudioDevice final : public IAudioDevice {
public:
    using RenderFn = std::function<void(float* interleaved, int frames)>;

    NullAudioDevice(RenderFn render, int sampleRate, int channels);
    AudioDeviceKind Kind() const override { return AudioDeviceKind::Null; }
    void Advance(double unscaledSeconds) override;

private:
    RenderFn render_;
    int sampleRate_;
    int channels_;
    double owed_ = 0;  // frames, carrying the fraction between frames
    std::vector<float> scratch_;
};

}  // namespace engine
