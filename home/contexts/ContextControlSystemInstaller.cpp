/*
 * Registers the shared settings, the context system and the analytics listener, the last two as
 * single instances that are also bound to their lifecycle interfaces.
 */
#include "home/contexts/ContextControlSystemInstaller.h"

#include "engine/di/Container.h"
#include "home/contexts/ContextAnalyticListener.h"
#include "home/contexts/ContextControlSystem.h"

namespace Game::Contexts::ContextController {

void ContextControlSystemInstaller::InstallBindings(engine::Container& container) {
    container.Bind<ContextControlSystemSettings>().FromInstance(_settings);
    container.Bind<engine::IInitializable, engine::IDisposable, ContextControlSystem>()
        .To<ContextControlSystem>()
        .AsSingle()
        .NonLazy();
    // NonLazy matters here: the listener hears switches through a static event, so the context
    // system never requests it.
    container.Bind<engine::IInitializable, engine::IDisposable, ContextAnalyticListener>()
        .To<ContextAnalyticListener>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Contexts::ContextController
