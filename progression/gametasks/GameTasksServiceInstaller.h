#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::GameTasks {

// Declares the eight task signals and binds, made when the container starts: the generator, the game
// tasks service, the notifications and the rewards presenters. Registers the task kinds with the saving
// service's types.
class GameTasksServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
    static void DeclareSignals(engine::Container& container);
};

}  // namespace Game::Services::GameTasks
