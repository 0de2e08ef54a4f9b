/*
 * Registers the signal fired at the end of a game bootstrap and a single bootstrap service,
 * NonLazy so that it exists without anything asking for it.
 */
#include "app/bootstrap/game/BootstrapInstaller.h"

#include "engine/signals/Signals.h"
#include "app/bootstrap/game/BootstrapService.h"
#include "foundation/bootstrap/game/GameBootstrappedSignal.h"

namespace Game::Services::Bootstrap {

void BootstrapInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<GameBootstrappedSignal>().OptionalSubscriber();
    container.Bind<IBootstrapService, BootstrapService>().To<BootstrapService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Bootstrap
