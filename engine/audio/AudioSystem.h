#pragma once
// The audio service of one App (App::Extension): the mixer, the output device and the microphone. It
// mixes 48 kHz float stereo. At the start of each frame the microphone takes what was captured; in
// LateUpdate, after the late tickables and tasks, the null device mixes the frame's unscaled time, so a
// source played during a frame has advanced by that frame's time when the frame ends. The SDL device mixes
// on SDL's audio thread instead and the game thread only changes the lock-protected state.
// The device starts as the null device; the desktop shell opens SDL for a window.
#include <memory>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/FFTWindow.h"
#include "engine/audio/IAudioDevice.h"
#include "engine/audio/Microphone.h"
#include "engine/core/App.h"

namespace engine {

class AudioGraph;

class AudioSystem {
public:
    static constexpr int kSampleRate = 48000;
    static constexpr int kTickOrder = TickOrder::LateTasks + 100;  // LateUpdate

    explicit AudioSystem(App& app);
    ~AudioSystem();
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    static AudioSystem& Of(App& app) { return app.Extension<AudioSystem>(); }
    static AudioSystem& Current() { return Of(App::Current()); }

    // "null" or "sdl", any case (a setting's value); anything else is logged and gives fallback.
    static AudioDeviceKind DeviceKindFromName(std::string_view name, AudioDeviceKind fallback);
    // Switches the output. When SDL has no audio device this logs one line and keeps the null device.
    // With SDL output the microphone records through SDL capture, unless a capture source was set.
    AudioDeviceKind OpenDevice(AudioDeviceKind kind);
    AudioDeviceKind GetDeviceKind() const { return device_->Kind(); }
    int OutputSampleRate() const { return kSampleRate; }

    AudioMixer& Mixer();
    Microphone& GetMicrophone() { return microphone_; }

    // What the master bus played, as AudioSource's reads of one source.
    void GetOutputData(float* samples, int count, int channel) const;
    void GetSpectrumData(float* samples, int count, int channel, FFTWindow window) const;

    // Mixes frames of interleaved stereo. Devices call it; benchmarks may, with the null device.
    void Render(float* interleaved, int frames);

    const std::shared_ptr<AudioGraph>& Graph() const { return graph_; }

private:
    App& app_;
    std::shared_ptr<AudioGraph> graph_;
    Microphone microphone_;
    std::shared_ptr<ICaptureSource> sdlCapture_;  // the capture source this system installed, if any
    std::unique_ptr<IAudioDevice> device_;
    App::TickId captureTick_ = 0;
    App::TickId mixTick_ = 0;
};

}  // namespace engine
