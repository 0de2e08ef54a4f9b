#include "minigames/framework/MiniGamesServiceInstaller.h"

#include "minigames/framework/MiniGamesService.h"
#include "ui/minigames/garden/GardenLoader.h"

namespace Game::Services::MiniGames {

void MiniGamesServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IMiniGamesService, MiniGamesService>().To<MiniGamesService>().AsSingle().NonLazy();
    container.Bind<Game::MiniGames::Garden::GardenLoader>().AsSingle();
}

}  // namespace Game::Services::MiniGames
