#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Bootstrap {

// Declares GameBootstrappedSignal (subscribers optional) and binds the game bootstrap service to its
// interfaces and itself, made when the container starts.
class BootstrapInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Bootstrap
