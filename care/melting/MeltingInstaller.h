#pragma once
// Wires the melting scene: its melter and burner, the burner's sound, the manager and the data loader.
#include "engine/core/Object.h"
#include "engine/di/Installer.h"

namespace engine {
class AudioSource;
}

namespace Game::Melting {

class Melter;
class ToolController;

class MeltingInstaller final : public engine::Installer {
public:
    MeltingInstaller() = default;
    MeltingInstaller(Melter* melter, ToolController* tool, engine::AudioSource* audioSource)
        : _melterInstante(melter), _toolController(tool), _audioSource(audioSource) {}

    void InstallBindings(engine::Container& container) override;

private:
    engine::Ref<Melter> _melterInstante;
    engine::Ref<ToolController> _toolController;
    engine::Ref<engine::AudioSource> _audioSource;
};

}  // namespace Game::Melting
