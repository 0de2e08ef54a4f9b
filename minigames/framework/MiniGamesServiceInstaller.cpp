#include "minigames/framework/MiniGamesServiceInstaller.h"

#include "minigames/framework/MiniGamesService.h"

namespace Game::Services::MiniGames {

void MiniGamesServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IMiniGamesService, MiniGamesService>().To<MiniGamesService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::MiniGames
