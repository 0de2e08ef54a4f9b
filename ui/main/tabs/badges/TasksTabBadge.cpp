/*
 * Recounts unclaimed rewards whenever a task signal arrives or the player leaves the tab, and
 * shows the dot if the count is not zero. Start subscribes to four signals and makes the first
 * count; Update compares the tab's state with the previous frame's, so the work is done on a
 * change and not per frame. Both services are optional: without the bus the tab changes still
 * drive the badge, and without the tasks service it stays hidden.
 */
#include "ui/main/tabs/badges/TasksTabBadge.h"

#include "engine/signals/Signals.h"
#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"

namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges {

using namespace Game::GameTasks::Signals;

void TasksTabBadge::Inject(engine::Injector& in) {
    in.TryResolve(_signalBus);
    in.TryResolve(_gameTasksService);
}

void TasksTabBadge::Start() {
    if (_signalBus) {
        // The callbacks capture this, so they must not outlive the badge. Each slot in
        // _subscriptions belongs to one signal type, and OnDestroy relies on the same order.
        _subscriptions[0] = _signalBus->Subscribe<GameTaskCompletedSignal>([this] { UpdateNotificationStatus(); });
        _subscriptions[1] = _signalBus->Subscribe<GameTaskRewardClaimedSignal>([this] { UpdateNotificationStatus(); });
        _subscriptions[2] = _signalBus->Subscribe<DailyGameTaskCompletedSignal>([this] { UpdateNotificationStatus(); });
        _subscriptions[3] =
            _signalBus->Subscribe<DailyGameTaskRewardClaimedSignal>([this] { UpdateNotificationStatus(); });
        _isSubscribed = true;
    }
    UpdateNotificationStatus();
}

void TasksTabBadge::OnDestroy() {
    // Covers a badge destroyed before Start, and a second call, since the flag is cleared at the
    // end.
    if (!_isSubscribed || !_signalBus) return;
    _signalBus->TryUnsubscribe<GameTaskCompletedSignal>(_subscriptions[0]);
    _signalBus->TryUnsubscribe<GameTaskRewardClaimedSignal>(_subscriptions[1]);
    _signalBus->TryUnsubscribe<DailyGameTaskCompletedSignal>(_subscriptions[2]);
    _signalBus->TryUnsubscribe<DailyGameTaskRewardClaimedSignal>(_subscriptions[3]);
    _isSubscribed = false;
}

void TasksTabBadge::Update() {
    const bool isTabActive = IsTabActive();
    // _prevTabState begins as false, so a tab that is already active on the first frame counts as
    // a change and hides the dot.
    if (isTabActive == _prevTabState) return;
    _prevTabState = isTabActive;
    if (isTabActive)
        HideNotification();
    else
        UpdateNotificationStatus();
}

void TasksTabBadge::UpdateNotificationStatus() {
    // This early exit leaves _isActive as it was; the next signal or leaving the tab counts again.
    if (!_gameTasksService || !_gameTasksService->IsInitialized() || IsTabActive()) {
        HideNotification();
        return;
    }
    // Two finished tasks with one reward claimed, plus a finished daily task not yet rewarded,
    // give 1 + 1 = 2, and the dot shows.
    int waiting = 0;
    for (const auto& task : _gameTasksService->Tasks())
        if (task && task->IsCompleted() && !_gameTasksService->IsTaskRewardClaimed(*task)) ++waiting;
    if (const auto daily = _gameTasksService->DailyTask();
        daily && daily->IsCompleted() && !_gameTasksService->IsDailyTaskRewarded())
        ++waiting;
    _isActive = waiting != 0;
    if (_isActive)
        ShowNotification();
    else
        HideNotification();
}

}  // namespace UI::Root::ScreensNavigator::Screens::Main::Components::Tabs::Badges
