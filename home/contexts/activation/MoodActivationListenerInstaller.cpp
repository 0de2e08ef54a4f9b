/*
 * Binds a single MoodActivationListener under its own type and its two lifetime interfaces.
 * NonLazy creates it unasked, since its work begins with the subscription in Initialize.
 */
#include "home/contexts/activation/MoodActivationListenerInstaller.h"

#include "engine/di/Container.h"
#include "home/contexts/activation/MoodActivationListener.h"

namespace Game::Contexts::ActivationListeners {

void MoodActivationListenerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<engine::IInitializable, engine::IDisposable, MoodActivationListener>()
        .To<MoodActivationListener>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Contexts::ActivationListeners
