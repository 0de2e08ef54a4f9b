#pragma once
// The squeezed body's sounds in a scene (the body must be squishable there): the two template sources
// under their ids, the config, the player and the manager that feeds it the SquishingController's events.
#include <memory>
#include <string_view>

#include "care/squishing/SquishingSoundConfig.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Care {

class SquishingSoundInstaller final : public engine::Installer {
public:
    static constexpr std::string_view StretchSourceId = "SquishingStretchAudioSource";
    static constexpr std::string_view SlapSourceId = "SquishingSlapAudioSource";
    // The mixer group the templates made from a config play through.
    static constexpr const char* kEffectsGroup = "Sfx";

    SquishingSoundInstaller(engine::Ref<engine::AudioSource> stretchAudioSource,
                            engine::Ref<engine::AudioSource> slapAudioSource,
                            std::shared_ptr<SquishingSoundConfig> soundConfig)
        : _stretchAudioSource(std::move(stretchAudioSource)),
          _slapAudioSource(std::move(slapAudioSource)),
          _soundConfig(std::move(soundConfig)) {}
    // Makes the templates from the config's clips, on an object of the scene: a looping stretch, a slap.
    explicit SquishingSoundInstaller(std::shared_ptr<SquishingSoundConfig> soundConfig);

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::AudioSource> _stretchAudioSource;
    engine::Ref<engine::AudioSource> _slapAudioSource;
    std::shared_ptr<SquishingSoundConfig> _soundConfig;
};

}  // namespace Game::Care
