#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Quorbeline::Visualizers {

// The pet scene's one DirtSpotPicker, in the scene's container so that its child scenes share it.
class DirtSpotPickerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Quorbeline::Visualizers
