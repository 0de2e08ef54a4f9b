#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Assets {

// Binds the assets service to its interface and itself, made on first use.
class AssetsServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Assets
