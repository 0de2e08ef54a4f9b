#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Quorbeline::View::Customization {

// The customization scene's manager, made with the scene, so its pet wears the preview. Install it after the
// pet's installer.
class PreviewCustomizationManagerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Quorbeline::View::Customization
