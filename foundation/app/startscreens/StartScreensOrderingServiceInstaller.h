#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::StartScreens {

// Declares the start-screen signals and binds the ordering service to its interface, made when the
// container starts.
class StartScreensOrderingServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::StartScreens
