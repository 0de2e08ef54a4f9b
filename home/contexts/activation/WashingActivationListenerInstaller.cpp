/*
 * Binds a single WashingActivationListener under its own type and its two lifetime interfaces.
 * NonLazy creates it unasked, since its work begins with the subscription in Initialize.
 */
#include "home/contexts/activation/WashingActivationListenerInstaller.h"

#include "engine/di/Container.h"
#include "home/contexts/activation/WashingActivationListener.h"

namespace Game::Contexts::ActivationListeners {

void WashingActivationListenerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<engine::IInitializable, engine::IDisposable, WashingActivationListener>()
        .To<WashingActivationListener>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Contexts::ActivationListeners
