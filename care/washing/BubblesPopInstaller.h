#pragma once
// Bubble popping in the washing scene: the "bubblePop" sound sources, the pool of pop bursts (seen by the
// pop processor only), the processor and the pop sound. Made without content, it builds the bursts and
// loads the generated pops.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Object.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/render/ParticleSystem.h"

namespace Game::Care::Washing {

class BubblesPopInstaller final : public engine::Installer {
public:
    static constexpr int kBursts = 4;
    static constexpr int kPopClips = 3;

    BubblesPopInstaller() = default;
    BubblesPopInstaller(std::vector<engine::Ref<engine::AudioSource>> popSources,
                        std::vector<engine::Ref<engine::ParticleSystem>> popParticles)
        : _popSources(std::move(popSources)), _popParticles(std::move(popParticles)), _contentGiven(true) {}

    void InstallBindings(engine::Container& container) override;

private:
    void BuildSceneContent();

    std::vector<engine::Ref<engine::AudioSource>> _popSources;
    std::vector<engine::Ref<engine::ParticleSystem>> _popParticles;
    bool _contentGiven = false;
};

}  // namespace Game::Care::Washing
