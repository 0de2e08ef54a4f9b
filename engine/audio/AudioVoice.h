#pragma once
// The mixing state of one AudioSource. Every field is guarded by the audio graph's lock; the source's
// methods change it on the game thread and the graph renders it on the device's thread.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SampleHistory.h"

namespace engine {

class AudioMixerGroup;

class AudioVoice {
public:
    struct OneShot {
        std::shared_ptr<AudioClip> clip;
        double position = 0;
        float volumeScale = 1;
    };

    std::shared_ptr<AudioClip> clip;
    double position = 0;  // in clip frames
    float volume = 1;
    float pitch = 1;  // playback rate
    bool loop = false;
    bool mute = false;
    bool playing = false;
    bool paused = false;
    AudioMixerGroup* group = nullptr;  // null: Master
    std::vector<OneShot> oneShots;
    SampleHistory history{2};

    bool IsPlaying() const { return !paused && (playing || !oneShots.empty()); }
    // Adds frames of interleaved stereo into bus and records them; scratch is the graph's.
    void Render(float* bus, int frames, int outputRate, std::vector<float>& scratch);
};

}  // namespace engine
