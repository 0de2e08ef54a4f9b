#pragma once
// Binds the vendor stand-ins, each to its interface, and the network-status adapters built on them.
#include <utility>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "engine/platform/PlatformServices.h"

namespace app {

class PlatformInstaller final : public engine::Installer {
public:
    explicit PlatformInstaller(engine::PlatformServices platform) : _platform(std::move(platform)) {}
    void InstallBindings(engine::Container& container) override;

private:
    engine::PlatformServices _platform;
};

}  // namespace app
