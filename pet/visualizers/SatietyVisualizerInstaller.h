#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Quorbeline::Visualizers {

// Binds the satiety visualizer, made with the scene. Install it after the pet's installer.
class SatietyVisualizerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Quorbeline::Visualizers
