/*
 * Lists SDL's recording devices and opens streams on them. In a stream, SDL's audio thread appends
 * mono samples to a queue and Read empties it from the caller's thread, with one mutex guarding
 * both. The source and each open stream hold their own reference on SDL's audio subsystem, so a
 * stream keeps working after its source is gone.
 */
#include "engine/audio/SdlCaptureSource.h"

#include <algorithm>
#include <mutex>

#include <SDL.h>

namespace engine {
namespace {

class SdlCaptureStream final : public ICaptureStream {
public:
    // Past this much unread audio the oldest is dropped, so a stalled game cannot grow the queue forever.
    static constexpr int kMaxQueuedSeconds = 2;

    static std::unique_ptr<SdlCaptureStream> Open(const std::string& device, int frequency,
                                                  std::string& error) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            error = SDL_GetError();
            return nullptr;
        }
        std::unique_ptr<SdlCaptureStream> s(new SdlCaptureStream());
        // The limit is in samples, which for mono equals frames: 16000 Hz allows 32000.
        s->maxQueued_ = static_cast<std::size_t>(frequency) * kMaxQueuedSeconds;
        SDL_AudioSpec want{};
        want.freq = frequency;
        want.format = AUDIO_F32SYS;
        want.channels = 1;
        want.samples = 512;
        want.callback = &SdlCaptureStream::Callback;
        want.userdata = s.get();
        SDL_AudioSpec have{};
        s->device_ = SDL_OpenAudioDevice(device.c_str(), 1, &want, &have, 0);
        if (s->device_ == 0) {
            error = SDL_GetError();
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return nullptr;
        }
        // Recording starts last, when maxQueued_ and device_ are already set for the callback.
        SDL_PauseAudioDevice(s->device_, 0);
        return s;
    }

    ~SdlCaptureStream() override {
        // After a failed open, Open has already released the subsystem, so there is nothing to
        // undo.
        if (device_ == 0) return;
        // Closing waits for a running callback to finish, so none can touch the mutex or the queue
        // once they are destroyed.
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    // The duration is ignored because the samples arrive in real time: each call appends whatever
    // has been queued since the last one, possibly nothing, and keeps what out already held.
    void Read(double, std::vector<float>& out) override {
        std::lock_guard lock(mutex_);
        out.insert(out.end(), queue_.begin(), queue_.end());
        queue_.clear();
    }

private:
    SdlCaptureStream() = default;

    static void Callback(void* user, std::uint8_t* stream, int length) {
        auto* self = static_cast<SdlCaptureStream*>(user);
        const auto* in = reinterpret_cast<const float*>(stream);
        const std::size_t n = static_cast<std::size_t>(length) / sizeof(float);
        std::lock_guard lock(self->mutex_);
        self->queue_.insert(self->queue_.end(), in, in + n);
        // Trims from the front so that the newest audio stays: with a limit of 32000, 31800 queued
        // and 512 arriving make 32312, and the oldest 312 go.
        if (self->queue_.size() > self->maxQueued_)
            self->queue_.erase(
                self->queue_.begin(),
                self->queue_.begin() + static_cast<std::ptrdiff_t>(self->queue_.size() - self->maxQueued_));
    }

    std::uint32_t device_ = 0;
    std::mutex mutex_;
    std::vector<float> queue_;
    std::size_t maxQueued_ = 0;
};

}  // namespace

std::shared_ptr<SdlCaptureSource> SdlCaptureSource::Create(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    std::shared_ptr<SdlCaptureSource> s(new SdlCaptureSource());
    // Set only after the subsystem has started, so the destructor releases exactly the reference
    // taken here.
    s->initialised_ = true;
    return s;
}

SdlCaptureSource::~SdlCaptureSource() {
    if (initialised_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::vector<std::string> SdlCaptureSource::Devices() {
    std::vector<std::string> names;
    // The argument 1 asks for recording devices. SDL returns -1 when it cannot tell the number,
    // and the loop then leaves the list empty.
    const int n = SDL_GetNumAudioDevices(1);
    for (int i = 0; i < n; ++i)
        if (const char* name = SDL_GetAudioDeviceName(i, 1)) names.emplace_back(name);
    return names;
}

// The limits are the same constants for every listed device, not a query of the hardware. An
// unknown name gives false with both set to 0.
bool SdlCaptureSource::GetDeviceCaps(const std::string& device, int& minFrequency, int& maxFrequency) {
    minFrequency = maxFrequency = 0;
    auto names = Devices();
    if (std::find(names.begin(), names.end(), device) == names.end()) return false;
    minFrequency = kMinFrequency;
    maxFrequency = kMaxFrequency;
    return true;
}

std::unique_ptr<ICaptureStream> SdlCaptureSource::Open(const std::string& device, int frequency,
                                                       std::string& error) {
    return SdlCaptureStream::Open(device, frequency, error);
}

}  // namespace engine
