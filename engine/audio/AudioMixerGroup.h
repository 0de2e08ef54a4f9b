#pragma once
// A bus of the mixer tree. Sources routed here are summed, run through the group's pitch shift, scaled by
// its volume and added into the parent group; Master feeds the device.
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/audio/PitchShifter.h"

namespace engine {

class AudioMixerGroup {
public:
    static constexpr float kMinVolumeDb = -80.0f;  // silence
    static constexpr float kMaxVolumeDb = 20.0f;
    static constexpr float kMinPitchShift = 0.5f;
    static constexpr float kMaxPitchShift = 2.0f;

    AudioMixerGroup(std::string name, AudioMixerGroup* parent, std::mutex& mutex,
                    int sampleRate);  // by AudioMixer
    ~AudioMixerGroup();

    const std::string& GetName() const { return name_; }
    AudioMixerGroup* GetParent() const { return parent_; }

    float GetVolumeDb() const;
    void SetVolumeDb(float decibels);  // clamped to -80..20
    // Pitch ratio that keeps the tempo (2: an octave up at the same speed), clamped to 0.5..2. At 1 the
    // effect is bypassed and its buffered tail dropped.
    float GetPitchShift() const;
    void SetPitchShift(float ratio);

private:
    friend class AudioMixer;

    std::string name_;
    AudioMixerGroup* parent_;
    std::mutex& mutex_;  // the audio graph's
    int sampleRate_;
    float volumeDb_ = 0.0f;
    float pitchShift_ = 1.0f;
    std::unique_ptr<PitchShifter> shifter_;
    std::vector<float> buffer_;  // interleaved stereo, one block
};

}  // namespace engine
