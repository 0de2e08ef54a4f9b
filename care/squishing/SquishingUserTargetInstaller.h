#pragma once
// The pet watches the spot being pulled, in a scene whose body is squishable and whose pet has a user
// target (UserTargetInstaller).
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Care {

class SquishingUserTargetInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Care
