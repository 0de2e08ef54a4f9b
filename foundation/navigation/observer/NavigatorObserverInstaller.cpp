/*
 * Binds one observer under its own type and both engine interfaces, made without waiting for
 * anyone to ask for it.
 */
#include "foundation/navigation/observer/NavigatorObserverInstaller.h"

#include "foundation/navigation/observer/NavigatorObserver.h"

namespace Navigation {

void NavigatorObserverInstaller::InstallBindings(engine::Container& container) {
    container.Bind<engine::IInitializable, engine::ITickable, NavigatorObserver>()
        .To<NavigatorObserver>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Navigation
