#include "engine/audio/AudioMixerGroup.h"

#include <algorithm>

namespace engine {

AudioMixerGroup::AudioMixerGroup(std::string name, AudioMixerGroup* parent, std::mutex& mutex, int sampleRate)
    : name_(std::move(name)), parent_(parent), mutex_(mutex), sampleRate_(sampleRate) {}

AudioMixerGroup::~AudioMixerGroup() = default;

float AudioMixerGroup::GetVolumeDb() const {
    std::lock_guard lock(mutex_);
    return volumeDb_;
}

void AudioMixerGroup::SetVolumeDb(float decibels) {
    std::lock_guard lock(mutex_);
    volumeDb_ = std::clamp(decibels, kMinVolumeDb, kMaxVolumeDb);
}

float AudioMixerGroup::GetPitchShift() const {
    std::lock_guard lock(mutex_);
    return pitchShift_;
}

void AudioMixerGroup::SetPitchShift(float ratio) {
    ratio = std::clamp(ratio, kMinPitchShift, kMaxPitchShift);
    // Built and dropped here, on the game thread, so the audio thread never allocates an effect. Only the
    // game thread writes shifter_, so it may read it without the lock.
    std::unique_ptr<PitchShifter> made, dropped;
    if (ratio != 1.0f && !shifter_) made = std::make_unique<PitchShifter>(sampleRate_, 2);
    std::lock_guard lock(mutex_);
    pitchShift_ = ratio;
    if (ratio == 1.0f) {
        dropped = std::move(shifter_);
    } else {
        if (!shifter_) shifter_ = std::move(made);
        shifter_->SetPitch(ratio);
    }
}

}  // namespace engine
