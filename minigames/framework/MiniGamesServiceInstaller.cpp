#include "minigames/framework/MiniGamesServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "minigames/framework/MiniGameApplySignal.h"
#include "minigames/framework/MiniGamesService.h"

namespace Game::Services::MiniGames {

void MiniGamesServiceInstaller::InstallBindings(engine::Container& container) {
    // Fired by the level rewards when a game is unlocked; the service may not be listening yet.
    container.DeclareSignal<MiniGameApplySignal>().OptionalSubscriber();
    container.Bind<IMiniGamesService, MiniGamesService>().To<MiniGamesService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::MiniGames
