#pragma once
#include <string>
#include <string_view>

#include "foundation/engine/audio/IAudioService.h"

namespace Services::Audio {

// No emitter templates are configured yet, so every id gives none; the levels are remembered only.
class AudioService final : public IAudioService {
public:
    static constexpr std::string_view kMusicVolMixerParam = "musicVol";
    static constexpr std::string_view kSFXVolMixerParam = "sfxVol";
    static constexpr float LOWER_SOUND_LEVEL = -80;
    static constexpr float HIGHER_SOUND_LEVEL = 0;

    engine::AudioSource* GetSource(const std::string& sourceType) override;
    void ReleaseSource(engine::AudioSource* source) override;
    void SetMusicLevel(float level) override;
    void SetSFXLevel(float level) override;

    // In decibels, as they would be set on the mixer.
    float MusicVolume() const { return _musicVolume; }
    float SFXVolume() const { return _sfxVolume; }

private:
    static float ToDecibels(float level);

    float _musicVolume = HIGHER_SOUND_LEVEL;
    float _sfxVolume = HIGHER_SOUND_LEVEL;
};

}  // namespace Services::Audio
