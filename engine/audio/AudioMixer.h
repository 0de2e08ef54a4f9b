#pragma once
// The mixer: a tree of groups under "Master" and parameters exposed by name. The default tree is
// Master -> Music, Sfx, with "musicVol" and "sfxVol" exposed as those groups' volumes in decibels.
// Groups live as long as the mixer, so group pointers stay valid; the mixer lives as long as the App's
// audio system. Use it from the game thread.
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerGroup.h"

namespace engine {

enum class MixerParameter {
    Volume,      // decibels, -80 silences
    PitchShift,  // ratio, tempo kept
};

class AudioMixer {
public:
    AudioMixer(std::mutex& mutex, int sampleRate);  // by the audio graph
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    AudioMixerGroup* Master() const { return groups_.front().get(); }
    AudioMixerGroup* FindGroup(std::string_view name) const;
    // A new group under parent (Master when null). A taken name, or a parent from another mixer, is
    // logged and gives nullptr.
    AudioMixerGroup* AddGroup(std::string name, AudioMixerGroup* parent = nullptr);
    std::vector<AudioMixerGroup*> Groups() const;  // creation order, Master first
    bool Owns(const AudioMixerGroup* group) const;

    // Exposing a name again retargets it. False (logged) for a group of another mixer.
    bool ExposeParameter(std::string name, AudioMixerGroup* group, MixerParameter target);
    // False, with a warning, for a name that is not exposed.
    bool SetFloat(std::string_view name, float value);
    bool GetFloat(std::string_view name, float& value) const;

    // The graph's side, called with the lock held: zero the group buses, hand out a group's bus, then
    // run the tree children-first into out (interleaved stereo).
    void BeginBlock(int frames);
    float* Bus(AudioMixerGroup* group) { return group->buffer_.data(); }
    void EndBlock(float* out, int frames);

private:
    struct Exposed {
        std::string name;
        AudioMixerGroup* group;
        MixerParameter target;
    };
    const Exposed* FindExposed(std::string_view name) const;

    std::mutex& mutex_;
    int sampleRate_;
    // Changed only on the game thread, under the lock; the game thread reads them without it.
    std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
    std::vector<Exposed> exposed_;
};

}  // namespace engine
