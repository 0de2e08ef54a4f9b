#pragma once
// Where the mixed output goes. The device pulls frames from the audio graph: the SDL device on SDL's audio
// thread at its own pace, the null device on the game thread, exactly as many as the frame's unscaled time.
namespace engine {

enum class AudioDeviceKind { Null, Sdl };

class IAudioDevice {
public:
    virtual ~IAudioDevice() = default;
    virtual AudioDeviceKind Kind() const = 0;
    // Once per frame with the unscaled frame time; a device with its own clock ignores it.
    virtual void Advance(double unscaledSeconds) = 0;
};

}  // namespace engine
