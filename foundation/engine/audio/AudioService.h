#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Transform.h"
#include "engine/di/Container.h"
#include "engine/di/Injector.h"
#include "foundation/engine/audio/AudioConfig.h"
#include "foundation/engine/audio/IAudioService.h"

namespace Services::Audio {

// Emitters are children of the sources container; the volumes live in the mixer only.
class AudioService final : public IAudioService {
public:
    static constexpr std::string_view kMusicVolMixerParam = "musicVol";
    static constexpr std::string_view kSFXVolMixerParam = "sfxVol";
    static constexpr float LOWER_SOUND_LEVEL = -80;
    static constexpr float HIGHER_SOUND_LEVEL = 0;

    // Its own container (for injecting emitters), the audio configuration and the sources container.
    void Inject(engine::Injector& in);

    engine::Ref<engine::AudioSource> GetSource(const std::string& sourceType) override;
    void ReleaseSource(const engine::Ref<engine::AudioSource>& source) override;
    void SetMusicLevel(float level) override;
    void SetSFXLevel(float level) override;

    static float ToDecibels(float level);

private:
    void SetMixerLevel(std::string_view parameter, float level);

    std::weak_ptr<engine::Container> _container;
    engine::AudioMixer* _masterMixer = nullptr;
    std::vector<AudioSourceItem> _audioSources;
    std::weak_ptr<engine::Transform> _sourcesContainer;
};

}  // namespace Services::Audio
