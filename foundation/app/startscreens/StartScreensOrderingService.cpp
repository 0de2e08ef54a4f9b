/*
 * Links three presenters through signals: the handler of each closed signal asks the next
 * presenter to present, so nothing here waits for a screen. Inject must run before Bootstrap,
 * which subscribes on the resolved bus, and nothing is presented until the home signal arrives
 * after that. A presenter may close inside its own Present, and then the following one runs nested
 * in that call.
 */
#include "foundation/app/startscreens/StartScreensOrderingService.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/app/startscreens/DailyRewardClosedSignal.h"
#include "foundation/app/startscreens/MainGameStateAppliedSignal.h"
#include "foundation/app/startscreens/OfflineXPClosedSignal.h"
#include "foundation/app/startscreens/PresenterClosedSignal.h"

namespace Services::StartScreens {

void StartScreensOrderingService::Inject(engine::Injector& in) {
    in.Resolve(_tutorialService);
    in.Resolve(_dailyRewardPresenter);
    in.Resolve(_offlineXPPresenter);
    in.Resolve(_presenterScreenPresenter);
    in.Resolve(_signalBus);
}

void StartScreensOrderingService::Bootstrap() {
    _signalBus->Subscribe<MainGameStateAppliedSignal>(this, &StartScreensOrderingService::StartPresenting);
    _signalBus->Subscribe<DailyRewardClosedSignal>(this,
                                                   &StartScreensOrderingService::HandleDailyRewardClose);
    _signalBus->Subscribe<OfflineXPClosedSignal>(this, &StartScreensOrderingService::HandleOfflineXPClose);
    _signalBus->Subscribe<PresenterClosedSignal>(this, &StartScreensOrderingService::HandlePresenterClose);
}

void StartScreensOrderingService::Dispose() {
    // Mirrors the four subscriptions of Bootstrap; a handler added there needs its line here too,
    // or the bus would keep calling a disposed service.
    _signalBus->TryUnsubscribe<MainGameStateAppliedSignal>(this, &StartScreensOrderingService::StartPresenting);
    _signalBus->TryUnsubscribe<DailyRewardClosedSignal>(this, &StartScreensOrderingService::HandleDailyRewardClose);
    _signalBus->TryUnsubscribe<OfflineXPClosedSignal>(this, &StartScreensOrderingService::HandleOfflineXPClose);
    _signalBus->TryUnsubscribe<PresenterClosedSignal>(this, &StartScreensOrderingService::HandlePresenterClose);
}

void StartScreensOrderingService::StartPresenting() {
    if (isPresented) return;
    // Set before the tutorial check, so a first signal that finds the tutorial unfinished uses up
    // the run's only chance.
    isPresented = true;
    if (!_tutorialService->IsGameFlowTutorialCompleted()) return;
    PresentOrSkip(
        "reward presenter", [this] { _presenterScreenPresenter->Present(); },
        [this] { HandlePresenterClose(); });
}

void StartScreensOrderingService::HandlePresenterClose() {
    PresentOrSkip(
        "daily reward", [this] { _dailyRewardPresenter->Present(); }, [this] { HandleDailyRewardClose(); });
}

void StartScreensOrderingService::HandleDailyRewardClose() {
    // The chain ends here, as the handler that follows is empty.
    PresentOrSkip(
        "offline experience", [this] { _offlineXPPresenter->Present(); }, [this] { HandleOfflineXPClose(); });
}

void StartScreensOrderingService::PresentOrSkip(const char* presenter, const std::function<void()>& present,
                                                const std::function<void()>& onClosed) {
    try {
        // If the presenter closes at once, the rest of the chain runs within this call; a later
        // presenter's exception is caught by its own nested PresentOrSkip, not by this one.
        present();
    } catch (const std::exception& e) {
        engine::Log::Error("Start screen {} failed to present: {}", presenter, e.what());
        onClosed();
    }
}

}  // namespace Services::StartScreens
