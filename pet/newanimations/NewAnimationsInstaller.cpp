/*
 * Binds one manager under its own type and the three lifecycle interfaces, so the container that
 * initialises, late-ticks and disposes it works on the same object.
 */
#include "pet/newanimations/NewAnimationsInstaller.h"

#include "pet/newanimations/NewAnimationsManager.h"

namespace Game::NewAnimations {

void NewAnimationsInstaller::InstallBindings(engine::Container& container) {
    container.Bind<StaticStateConfigs>().FromInstance(_statesConfigs).WhenInjectedInto<NewAnimationsManager>();
    container.Bind<NewAnimationsManager, engine::IInitializable, engine::ILateTickable, engine::IDisposable>()
        .To<NewAnimationsManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::NewAnimations
