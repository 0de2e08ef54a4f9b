#pragma once
// The garden's ways to the ads and to the reward presenter, and its loader, in the project container.
#include "engine/di/Installer.h"

namespace app {

class GardenServicesInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace app
