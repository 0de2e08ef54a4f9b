/*
 * Controls one voice in the audio graph: the constructor registers it, the destructor removes it,
 * and the methods between them edit its fields under the graph's mutex. The clip pointer and the
 * play-on-awake flag are also kept in the component and read without the lock. That mutex is not
 * recursive, so a method must not call another locking method while it holds it; this is why
 * checks and logging come before the lock.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioGraph.h"
#include "engine/audio/AudioReadback.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

AudioSource::AudioSource() : AudioSource(AudioSourceSettings{}) {}

AudioSource::AudioSource(const AudioSourceSettings& s)
    : graph_(AudioSystem::Current().Graph()),
      voice_(std::make_shared<AudioVoice>()),
      clip_(s.clip),
      playOnAwake_(s.playOnAwake) {
    // These writes need no lock because the voice is not in the graph until AddVoice.
    voice_->clip = s.clip;
    voice_->volume = std::clamp(s.volume, 0.0f, 1.0f);
    voice_->pitch = std::clamp(s.pitch, 0.0f, kMaxPitch);
    voice_->loop = s.loop;
    voice_->mute = s.mute;
    graph_->AddVoice(voice_);
    // Goes through the setter for its ownership check, so a group of another mixer ends up as null
    // here too.
    SetOutputAudioMixerGroup(s.outputAudioMixerGroup);
}

AudioSource::~AudioSource() {
    // graph_ is a shared pointer, so the graph still exists here even if the AudioSystem was
    // destroyed first.
    graph_->RemoveVoice(voice_.get());
}

AudioSourceSettings AudioSource::GetSettings() const {
    std::lock_guard lock(graph_->Mutex());
    return {clip_, voice_->volume, voice_->pitch, voice_->loop, voice_->mute, playOnAwake_, voice_->group};
}

void AudioSource::SetClip(std::shared_ptr<AudioClip> clip) {
    // Setting the current clip again changes nothing, so playback continues undisturbed.
    if (clip == clip_) return;
    std::shared_ptr<AudioClip> old = std::move(clip_);  // released after the lock
    clip_ = clip;
    std::lock_guard lock(graph_->Mutex());
    // This drops the voice's reference under the lock, but old still holds the clip, so its
    // samples are not freed while the mutex is held. One-shots are left to play on.
    voice_->clip = std::move(clip);
    voice_->playing = false;
    voice_->paused = false;
    voice_->position = 0;
}

void AudioSource::Play() {
    if (!clip_) {
        Log::Warning("AudioSource on \"{}\": Play without a clip",
                     GetGameObject() ? GetGameObject()->GetName() : std::string());
        return;
    }
    std::lock_guard lock(graph_->Mutex());
    // Only a source that is playing and not paused rewinds. A paused one resumes where it was, and
    // a stopped one starts from any position set beforehand.
    if (voice_->playing && !voice_->paused) voice_->position = 0;
    voice_->playing = true;
    voice_->paused = false;
}

void AudioSource::Stop() {
    // Declared before the lock, so it is destroyed after the unlock; the swap empties the voice's
    // list without freeing clips under the mutex.
    std::vector<AudioVoice::OneShot> dropped;
    std::lock_guard lock(graph_->Mutex());
    voice_->playing = false;
    voice_->paused = false;
    voice_->position = 0;
    dropped.swap(voice_->oneShots);
}

void AudioSource::Pause() {
    std::lock_guard lock(graph_->Mutex());
    // playing stays as it was, which lets UnPause resume the clip without starting a stopped one.
    voice_->paused = true;
}

void AudioSource::UnPause() {
    std::lock_guard lock(graph_->Mutex());
    voice_->paused = false;
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale) {
    if (!clip) {
        Log::Warning("AudioSource: PlayOneShot without a clip");
        return;
    }
    std::lock_guard lock(graph_->Mutex());
    // Starts at position 0. A negative scale becomes 0, while one above 1 is kept.
    voice_->oneShots.push_back({std::move(clip), 0.0, std::max(volumeScale, 0.0f)});
}

bool AudioSource::IsPlaying() const {
    std::lock_guard lock(graph_->Mutex());
    return voice_->IsPlaying();
}

float AudioSource::GetVolume() const {
    std::lock_guard lock(graph_->Mutex());
    return voice_->volume;
}

void AudioSource::SetVolume(float volume) {
    std::lock_guard lock(graph_->Mutex());
    voice_->volume = std::clamp(volume, 0.0f, 1.0f);
}

float AudioSource::GetPitch() const {
    std::lock_guard lock(graph_->Mutex());
    return voice_->pitch;
}

void AudioSource::SetPitch(float pitch) {
    std::lock_guard lock(graph_->Mutex());
    // std::clamp returns NaN unchanged because its comparisons are false, so NaN is turned into
    // normal speed first.
    voice_->pitch = std::isnan(pitch) ? 1.0f : std::clamp(pitch, 0.0f, kMaxPitch);
}

bool AudioSource::GetLoop() const {
    std::lock_guard lock(graph_->Mutex());
    return voice_->loop;
}

void AudioSource::SetLoop(bool loop) {
    std::lock_guard lock(graph_->Mutex());
    voice_->loop = loop;
}

bool AudioSource::GetMute() const {
    std::lock_guard lock(graph_->Mutex());
    return voice_->mute;
}

void AudioSource::SetMute(bool mute) {
    std::lock_guard lock(graph_->Mutex());
    voice_->mute = mute;
}

AudioMixerGroup* AudioSource::GetOutputAudioMixerGroup() const {
    std::lock_guard lock(graph_->Mutex());
    return voice_->group;
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* group) {
    // Null skips the ownership test, since it already means Master.
    if (group && !graph_->Mixer().Owns(group)) {
        Log::Error("AudioSource: the output group \"{}\" belongs to another mixer; using Master",
                   group->GetName());
        group = nullptr;
    }
    std::lock_guard lock(graph_->Mutex());
    voice_->group = group;
}

float AudioSource::Time() const {
    if (!clip_) return 0.0f;
    std::lock_guard lock(graph_->Mutex());
    // The position counts clip samples, not output samples, so the clip's own rate converts it:
    // 12000 in a 24000 Hz clip is 0.5 s.
    return static_cast<float>(voice_->position / clip_->Frequency());
}

void AudioSource::SetTime(float seconds) {
    if (!clip_) return;
    SetPosition(static_cast<double>(seconds) * clip_->Frequency());
}

int AudioSource::TimeSamples() const {
    std::lock_guard lock(graph_->Mutex());
    // The playhead can be fractional; the cast drops the fraction, so 100.75 reads as 100.
    return static_cast<int>(voice_->position);
}

void AudioSource::SetTimeSamples(int samples) {
    if (!clip_) return;
    SetPosition(samples);
}

// Needs a non-null clip_, which both callers check before they call.
void AudioSource::SetPosition(double frames) {
    // The last valid sample, not the length: 48000 samples allow 0 to 47999.
    const double last = clip_->Samples() - 1;
    // Written as a negated range test so that NaN, which fails both comparisons, also enters the
    // branch and becomes 0.
    if (!(frames >= 0 && frames <= last)) {
        Log::Warning("AudioSource: time {} s is outside the clip \"{}\" ({} s); clamped",
                     frames / clip_->Frequency(), clip_->GetName(), clip_->Length());
        frames = std::isnan(frames) ? 0.0 : std::clamp(frames, 0.0, last);
    }
    std::lock_guard lock(graph_->Mutex());
    voice_->position = frames;
}

void AudioSource::GetOutputData(float* samples, int count, int channel) const {
    AudioReadback::OutputData(graph_->Mutex(), voice_->history, samples, count, channel, "AudioSource");
}

void AudioSource::GetSpectrumData(float* samples, int count, int channel, FFTWindow window) const {
    AudioReadback::SpectrumData(graph_->Mutex(), voice_->history, samples, count, channel, window,
                                "AudioSource");
}

void AudioSource::OnEnable() {
    if (playOnAwake_ && clip_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

}  // namespace engine
