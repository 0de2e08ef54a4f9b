#pragma once
// PCM audio as interleaved floats in [-1, 1]. The mixer reads clips on the audio thread while the game
// thread may write them (the microphone does), so every access takes the clip's own lock.
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
    struct Key {};

public:
    static constexpr int kMaxChannels = 8;
    static constexpr int kMaxFrequency = 384000;

    // A silent clip of lengthSamples frames. nullptr, with the reason logged, for a length below 1, channels
    // outside 1..8 or a frequency outside 1..384000.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);
    // A clip holding these interleaved samples; a trailing partial frame is dropped.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency);
    // Integer PCM of 8, 16, 24 or 32 bits, or 32/64-bit float, 1 to 8 channels. nullptr when the file cannot
    // be read or decoded; the reason is logged and, when asked for, written to *error.
    static std::shared_ptr<AudioClip> LoadWav(const std::filesystem::path& path,
                                              std::string* error = nullptr);
    static std::shared_ptr<AudioClip> LoadWav(std::span<const std::uint8_t> bytes, std::string name,
                                              std::string* error = nullptr);

    const std::string& GetName() const { return name_; }
    int Samples() const { return frames_; }  // frames, i.e. samples per channel
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    float Length() const { return static_cast<float>(frames_) / static_cast<float>(frequency_); }

    // data.size() interleaved values from frame offsetSamples on, wrapping from the end to the start, so a
    // circular recording reads back in one call. Offsets are taken modulo Samples(): -n is n frames before
    // the end.
    void GetData(std::span<float> data, int offsetSamples) const;
    void SetData(std::span<const float> data, int offsetSamples);

    // Calls f(std::span<const float>) with the samples under the clip's lock; the mixer reads through it.
    template <class F>
    void WithSamples(F&& f) const {
        std::lock_guard lock(mutex_);
        f(std::span<const float>(samples_));
    }

    AudioClip(Key, std::string name, std::vector<float> samples, int channels, int frequency);

private:
    std::string name_;
    std::vector<float> samples_;
    int channels_;
    int frequency_;
    int frames_;
    mutable std::mutex mutex_;
};

}  // namespace engine
