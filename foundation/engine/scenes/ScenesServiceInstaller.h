#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Scenes {

// Binds the scenes service to its interface, made when the container starts.
class ScenesServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Scenes
