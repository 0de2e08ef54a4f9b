#pragma once
#include <memory>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "pet/visualizers/DirtSpawner.h"

namespace Game::Quorbeline::Visualizers {

// Binds the dirt pieces' visualizer and spawner, made with the scene, with the templates for the spawner
// alone. The scene binds the one DirtSpotPicker (DirtSpotPickerInstaller) that its child scenes share.
class DirtVisualizerInstaller final : public engine::Installer {
public:
    explicit DirtVisualizerInstaller(DirtTemplates dirtPrefabs)
        : _dirtPrefabs(std::make_shared<DirtTemplates>(std::move(dirtPrefabs))) {}

    void InstallBindings(engine::Container& container) override;

private:
    std::shared_ptr<DirtTemplates> _dirtPrefabs;
};

}  // namespace Game::Quorbeline::Visualizers
