#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Washing {

// Binds the washing service to its interface and itself, made when the container starts.
class WashingServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Washing
