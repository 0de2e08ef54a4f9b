/*
 * Binds a single EnergyActivationListener under its own type and the initialize and dispose
 * interfaces. NonLazy creates it without anyone resolving it, as it acts only through
 * subscriptions made in Initialize.
 */
#include "home/contexts/activation/EnergyActivationListenerInstaller.h"

#include "engine/di/Container.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "home/contexts/activation/EnergyActivationListener.h"

namespace Game::Contexts::ActivationListeners {

void EnergyActivationListenerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<engine::IInitializable, engine::IDisposable, EnergyActivationListener>()
        .To<EnergyActivationListener>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Contexts::ActivationListeners
