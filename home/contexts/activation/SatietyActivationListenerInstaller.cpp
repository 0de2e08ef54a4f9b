/*
 * Binds a single SatietyActivationListener under its own type and three engine interfaces, created
 * without being asked for. The tickable one matters because Tick is the only place where the
 * listener takes up a screen.
 */
#include "home/contexts/activation/SatietyActivationListenerInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ITickable.h"
#include "home/contexts/activation/SatietyActivationListener.h"

namespace Game::Contexts::ActivationListeners {

void SatietyActivationListenerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<engine::IInitializable, engine::ITickable, engine::IDisposable, SatietyActivationListener>()
        .To<SatietyActivationListener>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Contexts::ActivationListeners
