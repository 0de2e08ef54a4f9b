#pragma once
// A component that plays a clip, and one-shots over it, into a mixer group (Master when none is set).
// Pitch is the playback rate: 2 plays twice as fast, an octave up. Play() restarts a playing source from
// the start and otherwise plays from Time(); a clip that ends, and Stop(), rewind to 0. A muted source
// keeps advancing but contributes, and reads back, silence. Disabling the component stops it; with play
// on awake it plays whenever it becomes enabled and active, so pass the settings to AddComponent for a
// source that plays at once:
//   go->AddComponent<AudioSource>(AudioSourceSettings{.clip = pop, .playOnAwake = true});
// Template copies: other->AddComponent<AudioSource>(templateSource->GetSettings()).
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/FFTWindow.h"
#include "engine/core/Component.h"

namespace engine {

class AudioGraph;
class AudioMixerGroup;
class AudioVoice;

struct AudioSourceSettings {
    std::shared_ptr<AudioClip> clip{};
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true;
    AudioMixerGroup* outputAudioMixerGroup = nullptr;
};

class AudioSource : public Component {
public:
    static constexpr float kMaxPitch = 3.0f;

    AudioSource();
    explicit AudioSource(const AudioSourceSettings& settings);
    ~AudioSource() override;

    AudioSourceSettings GetSettings() const;

    const std::shared_ptr<AudioClip>& GetClip() const { return clip_; }
    // A different clip stops the source.
    void SetClip(std::shared_ptr<AudioClip> clip);

    void Play();  // logs a warning without a clip
    void Stop();  // one-shots too
    void Pause();
    void UnPause();
    // Plays clip once over whatever plays, at volume * volumeScale and the source's pitch.
    void PlayOneShot(std::shared_ptr<AudioClip> clip, float volumeScale = 1.0f);
    // The clip or a one-shot is playing and the source is not paused.
    bool IsPlaying() const;

    float GetVolume() const;
    void SetVolume(float volume);  // clamped to 0..1
    float GetPitch() const;
    void SetPitch(float pitch);  // clamped to 0..3; 0 holds the playhead
    bool GetLoop() const;
    void SetLoop(bool loop);
    bool GetMute() const;
    void SetMute(bool mute);
    bool GetPlayOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool playOnAwake) { playOnAwake_ = playOnAwake; }
    AudioMixerGroup* GetOutputAudioMixerGroup() const;
    // A group of another App's mixer is logged and routes to Master.
    void SetOutputAudioMixerGroup(AudioMixerGroup* group);

    // The playhead in seconds and in clip samples; setting it out of the clip clamps with a warning.
    float Time() const;
    void SetTime(float seconds);
    int TimeSamples() const;
    void SetTimeSamples(int samples);

    // The latest count output samples (48 kHz, after volume and mute), oldest first. Channel 0 is the left
    // channel, which for a mono clip is the clip itself; channel 1 the right.
    void GetOutputData(float* samples, int count, int channel) const;
    // Magnitudes of the latest 2 * count output samples of a channel; count is a power of two in 64..8192
    // (others are logged and leave samples zeroed). Bin k is centred on k * 24000 / count Hz and a full-scale
    // sine on a bin reads 1.0 there (SpectrumAnalyzer).
    void GetSpectrumData(float* samples, int count, int channel, FFTWindow window) const;

    void OnEnable() override;
    void OnDisable() override;

private:
    void SetPosition(double frames);

    std::shared_ptr<AudioGraph> graph_;
    std::shared_ptr<AudioVoice> voice_;
    std::shared_ptr<AudioClip> clip_;  // the game thread's copy of voice_->clip, readable without the lock
    bool playOnAwake_ = true;
};

}  // namespace engine
