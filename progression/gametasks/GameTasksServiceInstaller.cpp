#include "progression/gametasks/GameTasksServiceInstaller.h"

#include "progression/gametasks/GameTasksService.h"

namespace Game::Services::GameTasks {

void GameTasksServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IGameTasksService>().To<GameTasksService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::GameTasks
