#pragma once
#include <memory>

#include "engine/di/Container.h"
#include "engine/di/Installer.h"
#include "pet/newanimations/StaticStateConfig.h"

namespace Game::NewAnimations {

// Binds the pose configs for the manager only, and the manager, created at once. Install it after the
// pet's installer: the manager reads the state machine when it initialises.
class NewAnimationsInstaller final : public engine::Installer {
public:
    explicit NewAnimationsInstaller(StaticStateConfigs statesConfigs)
        : _statesConfigs(std::make_shared<StaticStateConfigs>(std::move(statesConfigs))) {}

    void InstallBindings(engine::Container& container) override;

private:
    std::shared_ptr<StaticStateConfigs> _statesConfigs;
};

}  // namespace Game::NewAnimations
