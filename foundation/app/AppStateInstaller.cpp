/*
 * Registers the four app signals and the service that fires them with the container. With
 * subscribers optional, the service can fire a signal nobody listens to, and a single service
 * instance stands behind both the interface and the concrete class.
 */
#include "foundation/app/AppStateInstaller.h"

#include "engine/signals/Signals.h"
#include "foundation/app/AppNetworkStatusChangeSignal.h"
#include "foundation/app/AppPauseSignal.h"
#include "foundation/app/AppQuitSignal.h"
#include "foundation/app/AppStateChangeSignal.h"
#include "foundation/app/AppStateService.h"

namespace Services::AppState {

void AppStateInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<AppStateChangeSignal>().OptionalSubscriber();
    container.DeclareSignal<AppQuitSignal>().OptionalSubscriber();
    container.DeclareSignal<AppNetworkStatusChangeSignal>().OptionalSubscriber();
    container.DeclareSignal<AppPauseSignal>().OptionalSubscriber();
    container.Bind<IAppStateService, AppStateService>().To<AppStateService>().AsSingle();
}

}  // namespace Services::AppState
