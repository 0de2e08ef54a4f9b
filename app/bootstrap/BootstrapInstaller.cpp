/*
 * Registers the three bootstrap signals and the service that drives the app's start with the
 * container.
 */
#include "app/bootstrap/BootstrapInstaller.h"

#include "engine/signals/Signals.h"
#include "foundation/bootstrap/AppBootstrappedSignal.h"
#include "foundation/bootstrap/AppLoadingProgressSignal.h"
#include "foundation/bootstrap/BootstrapFailedSignal.h"
#include "app/bootstrap/BootstrapService.h"

namespace Services::Bootstrap {

void BootstrapInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<AppLoadingProgressSignal>().OptionalSubscriber();
    container.DeclareSignal<AppBootstrappedSignal>().OptionalSubscriber();
    container.DeclareSignal<BootstrapFailedSignal>().OptionalSubscriber();
    // AsSingle makes the interfaces and the class resolve to one object; NonLazy creates it even
    // if nothing asks for it.
    container.Bind<IBootstrapService, BootstrapService>().To<BootstrapService>().AsSingle().NonLazy();
}

}  // namespace Services::Bootstrap
