#include "minigames/framework/MiniGamesServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "minigames/framework/GamesScreenShownEvent.h"
#include "minigames/framework/MiniGamesService.h"

namespace Game::Services::MiniGames {

void MiniGamesServiceInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<GamesScreenShownEvent>().OptionalSubscriber();
    container.Bind<IMiniGamesService, MiniGamesService>().To<MiniGamesService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::MiniGames
