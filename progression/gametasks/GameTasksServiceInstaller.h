#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::GameTasks {

// Binds the game tasks service to its interface, made when the container starts, and the presenter of
// their notifications.
class GameTasksServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::GameTasks
