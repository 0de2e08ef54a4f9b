/*
 * Keeps the group tree as a flat list in which a parent comes before its children, and maps
 * exposed names to a group's volume or pitch shift. For each block the buses are zeroed, filled by
 * the voices from outside, then folded into their parents from the back of the list until Master
 * writes the output. Parameter changes go through the group setters, which take the shared mutex,
 * while the block methods expect the caller to hold it already.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>

#include "engine/audio/Decibels.h"
#include "engine/core/Log.h"

namespace engine {
namespace {
constexpr int kChannels = 2;
constexpr int kInitialBlock = 512;
}  // namespace

AudioMixer::AudioMixer(std::mutex& mutex, int sampleRate) : mutex_(mutex), sampleRate_(sampleRate) {
    // Master is added by hand because AddGroup resolves a null parent to the first group, which
    // must therefore exist. AddGroup also locks the mutex, so it must not be held during
    // construction.
    groups_.push_back(std::make_unique<AudioMixerGroup>("Master", nullptr, mutex_, sampleRate_));
    groups_.front()->buffer_.resize(kInitialBlock * kChannels);
    AudioMixerGroup* music = AddGroup("Music");
    AudioMixerGroup* sfx = AddGroup("Sfx");
    ExposeParameter("musicVol", music, MixerParameter::Volume);
    ExposeParameter("sfxVol", sfx, MixerParameter::Volume);
}

AudioMixer::~AudioMixer() = default;

AudioMixerGroup* AudioMixer::FindGroup(std::string_view name) const {
    for (auto& g : groups_)
        if (g->GetName() == name) return g.get();
    return nullptr;
}

AudioMixerGroup* AudioMixer::AddGroup(std::string name, AudioMixerGroup* parent) {
    if (!parent) parent = Master();
    if (!Owns(parent)) {
        Log::Error("AudioMixer: the parent of group \"{}\" belongs to another mixer", name);
        return nullptr;
    }
    if (FindGroup(name)) {
        Log::Error("AudioMixer: a group named \"{}\" exists already", name);
        return nullptr;
    }
    auto group = std::make_unique<AudioMixerGroup>(std::move(name), parent, mutex_, sampleRate_);
    group->buffer_.resize(kInitialBlock * kChannels);
    AudioMixerGroup* raw = group.get();
    std::lock_guard lock(mutex_);
    groups_.push_back(std::move(group));  // after its parent, so children-first is reverse order
    return raw;
}

std::vector<AudioMixerGroup*> AudioMixer::Groups() const {
    std::vector<AudioMixerGroup*> out;
    for (auto& g : groups_) out.push_back(g.get());
    return out;
}

bool AudioMixer::Owns(const AudioMixerGroup* group) const {
    return std::any_of(groups_.begin(), groups_.end(), [group](auto& g) { return g.get() == group; });
}

bool AudioMixer::ExposeParameter(std::string name, AudioMixerGroup* group, MixerParameter target) {
    if (!group || !Owns(group)) {
        Log::Error("AudioMixer: cannot expose \"{}\": the group is not one of this mixer's", name);
        return false;
    }
    // Looking for the name first keeps each one unique, so FindExposed has a single possible
    // match.
    for (auto& e : exposed_)
        if (e.name == name) {
            e.group = group;
            e.target = target;
            return true;
        }
    exposed_.push_back({std::move(name), group, target});
    return true;
}

const AudioMixer::Exposed* AudioMixer::FindExposed(std::string_view name) const {
    for (auto& e : exposed_)
        if (e.name == name) return &e;
    return nullptr;
}

// Must be called without the mutex held, because the setters lock it and it is not recursive.
// Out-of-range values still return true, since the group clamps them: a volume of -200 is stored
// as -80.
bool AudioMixer::SetFloat(std::string_view name, float value) {
    const Exposed* e = FindExposed(name);
    if (!e) {
        Log::Warning("AudioMixer: no exposed parameter named \"{}\"", name);
        return false;
    }
    if (e->target == MixerParameter::Volume)
        e->group->SetVolumeDb(value);
    else
        e->group->SetPitchShift(value);
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& value) const {
    const Exposed* e = FindExposed(name);
    if (!e) return false;
    value = e->target == MixerParameter::Volume ? e->group->GetVolumeDb() : e->group->GetPitchShift();
    return true;
}

void AudioMixer::BeginBlock(int frames) {
    // Sizes each bus to this block as well as clearing it. Up to 512 frames fit the capacity
    // reserved when the group was made, so no allocation is needed.
    for (auto& g : groups_) g->buffer_.assign(static_cast<std::size_t>(frames) * kChannels, 0.0f);
}

void AudioMixer::EndBlock(float* out, int frames) {
    const std::size_t n = static_cast<std::size_t>(frames) * kChannels;
    // Walking backwards means a bus has received all its children before it is processed, and
    // Master, at the front, comes last.
    for (auto it = groups_.rbegin(); it != groups_.rend(); ++it) {
        AudioMixerGroup& g = **it;
        float* bus = g.buffer_.data();
        if (g.shifter_) g.shifter_->Process(bus, frames);
        // Reads the field directly because GetVolumeDb would lock the mutex the caller already
        // holds. The gain comes after the pitch shift.
        const float gain = Decibels::ToLinear(g.volumeDb_);
        if (g.parent_) {
            float* dst = g.parent_->buffer_.data();
            for (std::size_t i = 0; i < n; ++i) dst[i] += bus[i] * gain;
        } else {
            // Master assigns instead of adding, so out need not be cleared beforehand.
            for (std::size_t i = 0; i < n; ++i) out[i] = bus[i] * gain;
        }
    }
}

}  // namespace engine
