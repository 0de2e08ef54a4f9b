#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace app {

// Binds the level-rewards service to its interface and the reward presenter, which belongs to the
// customization screens, to itself; both made when the container starts.
class LevelsRewardsServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace app
