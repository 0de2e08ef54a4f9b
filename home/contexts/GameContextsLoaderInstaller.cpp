/*
 * Registers one loader both as itself and as an IDisposable, and limits the configuration to
 * injection into that loader.
 */
#include "home/contexts/GameContextsLoaderInstaller.h"

#include "engine/di/Container.h"
#include "home/contexts/GameContextsLoader.h"

namespace Game::Contexts {

void GameContextsLoaderInstaller::InstallBindings(engine::Container& container) {
    container.Bind<Configs::GameContextsConfig>().FromInstance(_config).WhenInjectedInto<GameContextsLoader>();
    container.Bind<engine::IDisposable, GameContextsLoader>().To<GameContextsLoader>().AsSingle().NonLazy();
}

}  // namespace Game::Contexts
