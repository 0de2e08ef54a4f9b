#pragma once
#include <memory>
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "pet/visualizers/DirtMaskVariant.h"

namespace Game::Quorbeline::Visualizers {

// Binds the grime visualizer, made with the scene, and its mask variants for it alone. Install it after
// the pet's installer.
class DirtTextureVisualizerInstaller final : public engine::Installer {
public:
    explicit DirtTextureVisualizerInstaller(DirtMaskVariants maskVariants)
        : _maskVariants(std::make_shared<DirtMaskVariants>(std::move(maskVariants))) {}

    void InstallBindings(engine::Container& container) override;

private:
    std::shared_ptr<DirtMaskVariants> _maskVariants;
};

}  // namespace Game::Quorbeline::Visualizers
