/*
 * Connects the audio graph to an output device and feeds the microphone, both driven by ticks of
 * the app. The device pulls sound by calling back into the graph's Render: the null device when
 * the late tick advances it, SDL from its own thread. Those callbacks hold a plain pointer or
 * reference to the graph, so a device must be destroyed before the system gives up its graph.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/audio/AudioGraph.h"
#include "engine/audio/AudioReadback.h"
#include "engine/audio/NullAudioDevice.h"
#include "engine/audio/SdlAudioDevice.h"
#include "engine/audio/SdlCaptureSource.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

std::unique_ptr<IAudioDevice> MakeNull(AudioGraph& graph) {
    return std::make_unique<NullAudioDevice>([&graph](float* out, int frames) { graph.Render(out, frames); },
                                             AudioSystem::kSampleRate, AudioGraph::kChannels);
}

}  // namespace

AudioSystem::AudioSystem(App& app) : app_(app), graph_(std::make_shared<AudioGraph>(kSampleRate)) {
    device_ = MakeNull(*graph_);
    captureTick_ = app_.AddTick(Phase::Input, TickOrder::InputDevices + 10,
                                [this] { microphone_.Update(app_.GetTime().unscaledDeltaTime); });
    // Looks up device_ on every tick, so OpenDevice can swap the device without registering again.
    // Unscaled time keeps the mix independent of the game's time scale.
    mixTick_ = app_.AddTick(Phase::LateUpdate, kTickOrder,
                            [this] { device_->Advance(app_.GetTime().unscaledDeltaTime); });
}

AudioSystem::~AudioSystem() {
    // Both ticks capture this, so they are removed before anything they use is torn down.
    app_.RemoveTick(captureTick_);
    app_.RemoveTick(mixTick_);
    device_.reset();  // stops SDL's thread before the graph can go
    microphone_.SetCaptureSource(nullptr);
    sdlCapture_.reset();
}

AudioDeviceKind AudioSystem::DeviceKindFromName(std::string_view name, AudioDeviceKind fallback) {
    std::string lower(name);
    // The parameter is unsigned char because std::tolower is undefined for negative values other
    // than EOF, which a plain char can hold for non-ASCII bytes.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    if (lower == "null") return AudioDeviceKind::Null;
    if (lower == "sdl") return AudioDeviceKind::Sdl;
    Log::Warning("audio: unknown device \"{}\"; expected \"null\" or \"sdl\"", name);
    return fallback;
}

AudioDeviceKind AudioSystem::OpenDevice(AudioDeviceKind kind) {
    // Asking for the kind already open leaves the running device untouched.
    if (kind == device_->Kind()) return kind;
    if (kind == AudioDeviceKind::Null) {
        device_ = MakeNull(*graph_);
        // Detaches only the capture source this system installed; one set by other code stays in
        // place.
        if (sdlCapture_ && microphone_.GetCaptureSource() == sdlCapture_)
            microphone_.SetCaptureSource(nullptr);
        sdlCapture_.reset();
        return kind;
    }
    std::string error;
    AudioGraph* graph = graph_.get();
    // The new device is opened before the old one is replaced, so on failure the current device
    // carries on and its kind is returned.
    auto sdl = SdlAudioDevice::Open([graph](float* out, int frames) { graph->Render(out, frames); },
                                    kSampleRate, error);
    if (!sdl) {
        Log::Warning("audio: no SDL audio output ({}); playing on the null device", error);
        return device_->Kind();
    }
    device_ = std::move(sdl);
    // A capture source that is already set takes precedence, so SDL capture is created only when
    // there is none.
    if (!microphone_.GetCaptureSource()) {
        sdlCapture_ = SdlCaptureSource::Create(error);
        microphone_.SetCaptureSource(sdlCapture_);
    }
    return AudioDeviceKind::Sdl;
}

AudioMixer& AudioSystem::Mixer() {
    return graph_->Mixer();
}

void AudioSystem::GetOutputData(float* samples, int count, int channel) const {
    // Reads the graph's own history, the master mix, where AudioSource passes the history of its
    // voice.
    AudioReadback::OutputData(graph_->Mutex(), graph_->History(), samples, count, channel, "AudioSystem");
}

void AudioSystem::GetSpectrumData(float* samples, int count, int channel, FFTWindow window) const {
    AudioReadback::SpectrumData(graph_->Mutex(), graph_->History(), samples, count, channel, window,
                                "AudioSystem");
}

void AudioSystem::Render(float* interleaved, int frames) {
    graph_->Render(interleaved, frames);
}

}  // namespace engine
