#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Quorbeline::View::Customization {

// The pet scene's customization manager, made with the scene. Install it after the pet's installer.
class CustomizationManagerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Quorbeline::View::Customization
