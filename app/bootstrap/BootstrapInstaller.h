#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Bootstrap {

// Declares the bootstrap signals (subscribers optional) and binds the app bootstrap service to its
// interfaces and itself, made when the container starts; its Initialize starts the app bootstrap.
class BootstrapInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Bootstrap
