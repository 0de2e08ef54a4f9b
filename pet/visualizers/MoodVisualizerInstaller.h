#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Quorbeline::Visualizers {

// Binds the mood visualizer, made with the scene. Install it after the pet's installer.
class MoodVisualizerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Quorbeline::Visualizers
