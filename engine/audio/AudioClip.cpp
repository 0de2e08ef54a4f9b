/*
 * Builds clips from silence, from caller samples or from WAV data, then copies values in and out
 * of them as a ring. The factories check the shape or the decoding and report a failure by logging
 * it and returning nullptr; the constructor checks nothing itself. Name, shape and frame count
 * stay fixed after construction, so only access to the sample values takes the lock.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>

#include "engine/audio/WavReader.h"
#include "engine/core/FileBytes.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The remainder keeps the sign of value, so a negative one is moved up by one length: with length
// 5, both -2 and 13 give 3. length must not be zero.
int Wrap(long long value, int length) {
    long long m = value % length;
    return static_cast<int>(m < 0 ? m + length : m);
}

std::shared_ptr<AudioClip> Failed(const std::string& what, const std::string& reason, std::string* error) {
    Log::Error("AudioClip: cannot load {}: {}", what, reason);
    if (error) *error = reason;
    return nullptr;
}

}  // namespace

// channels must be at least 1 because it divides here. The frame count is taken from the member
// samples_, since the parameter has already been moved from.
AudioClip::AudioClip(Key, std::string name, std::vector<float> samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(std::move(samples)),
      channels_(channels),
      frequency_(frequency),
      frames_(static_cast<int>(samples_.size() / static_cast<std::size_t>(channels))) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    if (lengthSamples < 1 || channels < 1 || channels > kMaxChannels || frequency < 1 ||
        frequency > kMaxFrequency) {
        Log::Error("AudioClip::Create(\"{}\"): invalid length {}, channels {} or frequency {}", name,
                   lengthSamples, channels, frequency);
        return nullptr;
    }
    std::vector<float> samples(static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels));
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(samples), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<float> interleaved,
                                                  int channels, int frequency) {
    if (channels < 1 || channels > kMaxChannels || frequency < 1 || frequency > kMaxFrequency ||
        interleaved.size() < static_cast<std::size_t>(std::max(channels, 1))) {
        Log::Error("AudioClip::FromSamples(\"{}\"): invalid sample count {}, channels {} or frequency {}",
                   name, interleaved.size(), channels, frequency);
        return nullptr;
    }
    // Integer division rounds down to whole frames: 7 stereo values become 7 / 2 * 2 = 6. The size
    // check above leaves at least one frame.
    interleaved.resize(interleaved.size() / static_cast<std::size_t>(channels) *
                       static_cast<std::size_t>(channels));
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(interleaved), channels, frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(const std::filesystem::path& path, std::string* error) {
    const auto bytes = FileBytes::Open(path);
    if (!bytes) return Failed(path.string(), "the file cannot be opened or read", error);
    std::string reason;
    auto wav = WavReader::Read(bytes->Bytes(), reason);
    if (!wav) return Failed(path.string(), reason, error);
    return std::make_shared<AudioClip>(Key{}, path.stem().string(), std::move(wav->samples), wav->channels,
                                       wav->frequency);
}

std::shared_ptr<AudioClip> AudioClip::LoadWav(std::span<const std::uint8_t> bytes, std::string name,
                                              std::string* error) {
    std::string reason;
    auto wav = WavReader::Read(bytes, reason);
    if (!wav) return Failed("\"" + name + "\"", reason, error);
    return std::make_shared<AudioClip>(Key{}, std::move(name), std::move(wav->samples), wav->channels,
                                       wav->frequency);
}

void AudioClip::GetData(std::span<float> data, int offsetSamples) const {
    std::lock_guard lock(mutex_);
    const int total = static_cast<int>(samples_.size());
    // The frame offset becomes an index into the interleaved values. With 5 stereo frames, offset
    // -2 is frame 3, index 6; a read of 6 values then takes 4 up to the end and 2 from index 0.
    int at = Wrap(offsetSamples, frames_) * channels_;
    std::size_t done = 0;
    while (done < data.size()) {
        const std::size_t n = std::min(data.size() - done, static_cast<std::size_t>(total - at));
        std::copy_n(samples_.begin() + at, n, data.begin() + static_cast<std::ptrdiff_t>(done));
        done += n;
        at = 0;
    }
}

// Data longer than the clip keeps going round, so later values overwrite earlier ones. The lock is
// not recursive: calling this from inside a WithSamples callback on the same clip would deadlock.
void AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    std::lock_guard lock(mutex_);
    const int total = static_cast<int>(samples_.size());
    int at = Wrap(offsetSamples, frames_) * channels_;
    std::size_t done = 0;
    while (done < data.size()) {
        const std::size_t n = std::min(data.size() - done, static_cast<std::size_t>(total - at));
        std::copy_n(data.begin() + static_cast<std::ptrdiff_t>(done), n, samples_.begin() + at);
        done += n;
        at = 0;
    }
}

}  // namespace engine
