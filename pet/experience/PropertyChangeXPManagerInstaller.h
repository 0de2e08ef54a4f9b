#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Experience {

// In the home scene: binds PropertyChangeXPManager to its interfaces and itself, created at once.
class PropertyChangeXPManagerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Experience
