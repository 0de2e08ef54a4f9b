/*
 * Hands the assigned tasks out to the cards in order and keeps them current. Start copies the set
 * from the service, prepares the cards and the reset timer, draws without animation and then
 * listens for signals. A new set is stored at once but drawn after a delay, with the cards
 * changing one after another. Both paths meet in UpdateViewsRoutine, which reads the stored set
 * and not the service.
 */
#include "progression/gametasks/views/TasksView.h"

#include <cstddef>

#include "contracts/progression/gametasks/IGameTasksService.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h"
#include "engine/async/Delay.h"
#include "engine/async/Routines.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/signals/SignalBus.h"
#include "progression/gametasks/views/DailyGameTaskView.h"
#include "progression/gametasks/views/GameTaskView.h"
#include "ui/kit/values/TimerDisplayer.h"

namespace UI::Root::ScreensNavigator::Screens::Tasks::Views {

namespace Signals = Game::GameTasks::Signals;

void TasksView::SetParts(std::vector<GameTaskView*> cards, DailyGameTaskView* daily,
                         Kit::Values::TimerDisplayer* timer, engine::GameObject* emptyNotice) {
    _emptyNotice = emptyNotice;
    // Cleared first, so a second call replaces the cards instead of adding to them.
    _gameTaskViews.clear();
    for (GameTaskView* card : cards) _gameTaskViews.emplace_back(card);
    _dailyGameTaskView = daily;
    _resetTimerDisplayer = timer;
}

void TasksView::Inject(engine::Injector& in) {
    in.TryResolve(_gameTasksService);
    in.TryResolve(_signalBus);
}

void TasksView::Start() {
    if (_gameTasksService) {
        _assignedDailyTasks = _gameTasksService->Tasks();
        // The cards need their experience value before UpdateViews below, because they write it
        // into the reward text when a task is set.
        for (const auto& card : _gameTaskViews)
            if (GameTaskView* view = card.Get()) view->SetDailyTaskXP(_gameTasksService->TaskXP());
        if (Kit::Values::TimerDisplayer* timer = _resetTimerDisplayer.Get()) {
            timer->SetTimer(_gameTasksService->ResettingTimer());
            timer->SetTimerFormat(TIMER_FORMAT);
            // The countdown's parent object is hidden when the service gives no timer, so its
            // surroundings disappear along with the digits.
            if (engine::Transform* countdown = timer->GetTransform()->GetParent())
                countdown->GetGameObject()->SetActive(timer->Timer() != nullptr);
        }
    }
    UpdateViews(false);
    if (_signalBus) {
        _signalBus->Subscribe<Signals::GameTaskCompletedSignal>(this, &TasksView::Refill);
        _signalBus->Subscribe<Signals::GameTaskUpdatedSignal>(this, &TasksView::Refill);
        _signalBus->Subscribe<Signals::NewGameTasksAssignedSignal>(this, &TasksView::HandleNewSet);
        _isSubscribed = true;
    }
}

void TasksView::OnDestroy() {
    if (_isSubscribed && _signalBus) {
        _signalBus->TryUnsubscribe<Signals::GameTaskCompletedSignal>(this, &TasksView::Refill);
        _signalBus->TryUnsubscribe<Signals::GameTaskUpdatedSignal>(this, &TasksView::Refill);
        _signalBus->TryUnsubscribe<Signals::NewGameTasksAssignedSignal>(this, &TasksView::HandleNewSet);
    }
    _isSubscribed = false;
}

void TasksView::UpdateViews(bool animated) {
    engine::Routines::Start(this, [this, animated] { return UpdateViewsRoutine(animated); }).Forget();
}

engine::Task<> TasksView::UpdateViewsRoutine(bool animated) {
    engine::Ref<TasksView> self(this);
    // A copy, because a new set may replace the member during the waits below; this pass then
    // finishes with one consistent list.
    const auto tasks = _assignedDailyTasks;
    if (engine::GameObject* notice = _emptyNotice.Get()) notice->SetActive(tasks.empty());
    for (std::size_t i = 0; i < _gameTaskViews.size(); ++i) {
        GameTaskView* view = _gameTaskViews[i].Get();
        if (!view) continue;
        // A short set leaves the spare cards out of sight rather than showing a task of the old set.
        const bool shown = i < tasks.size();
        view->GetGameObject()->SetActive(shown);
        if (!shown) continue;
        view->SetTask(tasks[i], animated);
        // Waits between cards but not after the last task: three tasks on three cards make two
        // waits. Without animation there is no wait, and all cards are set in one go.
        if (animated && i + 1 < tasks.size()) {
            co_await engine::DelayMs(CARD_STEP_MS);
            if (!self) co_return;
        }
    }
}

void TasksView::HandleNewSet(const Signals::NewGameTasksAssignedSignal& signal) {
    // Stored before the delay, so any redraw in the meantime already uses the new set, and if two
    // sets arrive close together the delayed redraw shows the later one.
    _assignedDailyTasks = signal.tasks;
    engine::Routines::Start(this, [this] { return ShowNewSet(); }).Forget();
}

engine::Task<> TasksView::ShowNewSet() {
    engine::Ref<TasksView> self(this);
    co_await engine::DelayMs(NEW_SET_DELAY_MS);
    // The view may have been destroyed during the delay, in which case nothing is drawn.
    if (self) UpdateViews(true);
}

}  // namespace UI::Root::ScreensNavigator::Screens::Tasks::Views
