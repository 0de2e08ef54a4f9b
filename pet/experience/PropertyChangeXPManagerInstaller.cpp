/*
 * Shares one manager between its three bindings, so code that resolves it to stop tracking reaches
 * the very object that gets the late ticks.
 */
#include "pet/experience/PropertyChangeXPManagerInstaller.h"

#include "pet/experience/PropertyChangeXPManager.h"

namespace Game::Services::Experience {

void PropertyChangeXPManagerInstaller::InstallBindings(engine::Container& container) {
    container.Bind<PropertyChangeXPManager, engine::IInitializable, engine::ILateTickable>()
        .To<PropertyChangeXPManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Services::Experience
