#include "foundation/app/startscreens/StartScreensOrderingService.h"

#include "foundation/app/startscreens/DailyRewardClosedSignal.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/app/startscreens/OfflineXPClosedSignal.h"
#include "foundation/app/startscreens/PresenterClosedSignal.h"

namespace Services::StartScreens {

void StartScreensOrderingService::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
}

void StartScreensOrderingService::Bootstrap() {
    _signalBus->Subscribe<MainGameStateAppliedSignal>(this, &StartScreensOrderingService::StartPresenting);
    _signalBus->Subscribe<DailyRewardClosedSignal>(this,
                                                   &StartScreensOrderingService::HandleDailyRewardClose);
    _signalBus->Subscribe<OfflineXPClosedSignal>(this, &StartScreensOrderingService::HandleOfflineXPClose);
    _signalBus->Subscribe<PresenterClosedSignal>(this, &StartScreensOrderingService::HandlePresenterClose);
}

void StartScreensOrderingService::StartPresenting() {
    isPresented = true;
}

}  // namespace Services::StartScreens
