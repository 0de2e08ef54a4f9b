#pragma once
// The pet's sounds in a scene: the chewing on the pet, the feeding, squishing and dressing phrase pools
// (the home scene carries them until the activities' own scenes exist) and the background music, each
// source routed to the mixer's effects or music group. Washing phrases belong to the washing scene.
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "pet/audio/PetSoundsConfig.h"

namespace Game::Quorbeline::Audio {

class PetSoundsInstaller final : public engine::Installer {
public:
    static constexpr const char* kEffectsGroup = "Sfx";
    static constexpr const char* kMusicGroup = "Music";

    PetSoundsInstaller(engine::Ref<engine::GameObject> pet, std::shared_ptr<const PetSoundsConfig> sounds)
        : _pet(std::move(pet)), _sounds(std::move(sounds)) {}

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<engine::GameObject> _pet;
    std::shared_ptr<const PetSoundsConfig> _sounds;
};

}  // namespace Game::Quorbeline::Audio
