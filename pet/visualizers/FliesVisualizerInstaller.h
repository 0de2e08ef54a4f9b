#pragma once
#include <memory>
#include <utility>

#include "engine/core/Prefab.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "pet/visualizers/FliesVisualizer.h"

namespace Game::Quorbeline::Visualizers {

// Binds the flies visualizer, made with the scene, and the fly template for it alone. Install it after
// the pet's and the user target's installers.
class FliesVisualizerInstaller final : public engine::Installer {
public:
    explicit FliesVisualizerInstaller(engine::Prefab flyTemplate)
        : _flyTemplate(std::make_shared<FlyTemplate>(FlyTemplate{std::move(flyTemplate)})) {}

    void InstallBindings(engine::Container& container) override;

private:
    std::shared_ptr<FlyTemplate> _flyTemplate;
};

}  // namespace Game::Quorbeline::Visualizers
