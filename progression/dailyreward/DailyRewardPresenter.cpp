/*
 * Decides whether the daily reward screen is pushed and keeps the start sequence from waiting on a
 * screen that did not open. DailyRewardClosedSignal is fired here when nothing is shown or the
 * push throws; otherwise the screen fires it after its button has been handled.
 */
#include "progression/dailyreward/DailyRewardPresenter.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/signals/Signals.h"
#include "foundation/app/IAppSessionService.h"
#include "foundation/app/startscreens/DailyRewardClosedSignal.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "foundation/navigation/StackNavigator.h"
#include "progression/dailyreward/DailyRewardScreen.h"

namespace Game::Services::DailyReward {

void DailyRewardPresenter::Inject(engine::Injector& in) {
    in.Resolve(_signalBus);
    in.Resolve(_dailyRewardService);
    in.TryResolveId(_stackNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolve(_appSession);
}

void DailyRewardPresenter::ReportClosed() { _signalBus->Fire<::Services::StartScreens::DailyRewardClosedSignal>(); }

void DailyRewardPresenter::Present() {
    const DailyRewardSetConfig* set = _dailyRewardService->CurrentSet();
    // Without a session service no run counts as the first.
    const bool firstRun = _appSession && _appSession->GetSessionNumber() <= 1;
    if (_presented || firstRun || !set || _dailyRewardService->CurrentRewardTaken() || !_stackNavigator) {
        ReportClosed();
        return;
    }
    // Set before the push, so a push that throws is not tried again: the next call only reports
    // closed.
    _presented = true;
    try {
        _stackNavigator->Push<DailyRewardScreen>(DailyRewardScreen::GetContextDecorator(*set));
    } catch (const std::exception& e) {
        engine::Log::Error("the daily reward screen could not open: {}", e.what());
        ReportClosed();
    }
}

}  // namespace Game::Services::DailyReward
