#pragma once
// The lock-protected mixing state of one App: the mixer tree, the voices of its sources and the master
// history. Devices call Render from whichever thread they run on; nothing here calls game code.
#include <memory>
#include <mutex>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioVoice.h"
#include "engine/audio/SampleHistory.h"

namespace engine {

class AudioGraph {
public:
    static constexpr int kChannels = 2;
    static constexpr int kBlockFrames = 512;

    explicit AudioGraph(int sampleRate);
    AudioGraph(const AudioGraph&) = delete;
    AudioGraph& operator=(const AudioGraph&) = delete;

    std::mutex& Mutex() { return mutex_; }
    int SampleRate() const { return sampleRate_; }
    AudioMixer& Mixer() { return mixer_; }

    void AddVoice(std::shared_ptr<AudioVoice> voice);
    void RemoveVoice(const AudioVoice* voice);

    // frames of interleaved stereo, unclipped.
    void Render(float* out, int frames);
    // The master output; read it under Mutex().
    const SampleHistory& History() const { return history_; }

private:
    std::mutex mutex_;
    int sampleRate_;
    AudioMixer mixer_;
    std::vector<std::shared_ptr<AudioVoice>> voices_;
    SampleHistory history_{kChannels};
    std::vector<float> scratch_;
};

}  // namespace engine
