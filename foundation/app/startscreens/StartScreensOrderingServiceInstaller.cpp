/*
 * Brings the start-screen signals and the service that listens to them into a container together.
 */
#include "foundation/app/startscreens/StartScreensOrderingServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "foundation/app/startscreens/DailyRewardClosedSignal.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/app/startscreens/OfflineXPClosedSignal.h"
#include "foundation/app/startscreens/PresenterClosedSignal.h"
#include "foundation/app/startscreens/StartScreensOrderingService.h"

namespace Services::StartScreens {

void StartScreensOrderingServiceInstaller::InstallBindings(engine::Container& container) {
    // Unlike the closed signals below, this one is declared without an optional subscriber: it
    // sets the chain off, so a listener is expected.
    container.DeclareSignal<MainGameStateAppliedSignal>();
    // A start screen may close while the game quits, after the ordering service has left the bus.
    container.DeclareSignal<DailyRewardClosedSignal>().OptionalSubscriber();
    container.DeclareSignal<OfflineXPClosedSignal>().OptionalSubscriber();
    container.DeclareSignal<PresenterClosedSignal>().OptionalSubscriber();
    // Creating the service does not subscribe it; its Bootstrap still has to be called.
    container.Bind<IStartScreensOrderingService>().To<StartScreensOrderingService>().AsSingle().NonLazy();
}

}  // namespace Services::StartScreens
