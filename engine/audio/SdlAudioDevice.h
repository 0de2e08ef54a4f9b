#pragma once
// Playback through SDL: SDL's audio thread pulls float stereo from the render function.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/audio/IAudioDevice.h"

namespace engine {

class SdlAudioDevice final : public IAudioDevice {
public:
    using RenderFn = std::function<void(float* interleaved, int frames)>;

    // nullptr with error filled when SDL has no audio driver or output device. The render function runs
    // on SDL's audio thread until the device is destroyed.
    static std::unique_ptr<SdlAudioDevice> Open(RenderFn render, int sampleRate, std::string& error);
    ~SdlAudioDevice() override;

    AudioDeviceKind Kind() const override { return AudioDeviceKind::Sdl; }
    void Advance(double) override {}

private:
    SdlAudioDevice() = default;
    static void Callback(void* user, std::uint8_t* stream, int length);

    RenderFn render_;
    std::uint32_t device_ = 0;
};

}  // namespace engine
