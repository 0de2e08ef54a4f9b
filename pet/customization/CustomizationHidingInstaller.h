#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Quorbeline::View::Customization {

// Hides the pet's external objects for as long as the installing scene lives.
class CustomizationHidingInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Quorbeline::View::Customization
