/*
 * Turns each task-completed signal into something the player sees. HandleTaskCompleted applies the
 * tutorial gate and starts a detached Notify, which waits until nothing blocks the view and then
 * either queues a banner or opens the tasks screen. Which of the two is decided by whether
 * notifications were paused when the signal arrived. Several Notify sequences can be waiting at
 * once, sharing the pending flag and the alive flag.
 */
#include "progression/gametasks/GameTasksNotificationsPresenter.h"

#include <string>

#include "contracts/progression/gametasks/TasksScreenKey.h"
#include "engine/async/Delay.h"
#include "engine/core/Log.h"
#include "foundation/app/tutorial/TutorialStep.h"
#include "foundation/navigation/NavigatorsIds.h"
#include "progression/gametasks/TasksScreen.h"
#include "progression/gametasks/descriptions/GameTasksDescriptionsSetConfig.h"
#include "progression/levelup/LevelUpScreen.h"
#include "ui/notifications/GameNotificationScreen.h"

namespace Game::Services::GameTasks {

using Game::GameTasks::Signals::GameTaskCompletedSignal;

GameTasksNotificationsPresenter::~GameTasksNotificationsPresenter() {
    *_alive = false;
    // Inject may not have run, in which case there is neither a bus nor a subscription to remove.
    if (_signalBus && _subscribed)
        _signalBus->TryUnsubscribe<GameTaskCompletedSignal>(
            this, &GameTasksNotificationsPresenter::HandleTaskCompleted);
}

void GameTasksNotificationsPresenter::Inject(engine::Injector& in) {
    _container = in.GetContainer().weak_from_this();
    // The signal bus is the one hard requirement; the other dependencies are optional and are
    // tested for null where they are used.
    in.Resolve(_signalBus);
    in.TryResolveId(_screensNavigator, Navigation::NavigatorsIds::RootScreens);
    in.TryResolveId(_modalsNavigator, Navigation::NavigatorsIds::RootModals);
    in.TryResolveId(_notificationsNavigator, Navigation::NavigatorsIds::RootGameNotifications);
    in.TryResolve(_descriptions);
    in.TryResolve(_tutorialService);
    in.TryResolve(_presenterScreenCheck);
    in.TryResolveId(_tasksScreen, UI::Root::ScreensNavigator::Screens::Tasks::TasksScreenKey::Id);
    _signalBus->Subscribe<GameTaskCompletedSignal>(this,
                                                   &GameTasksNotificationsPresenter::HandleTaskCompleted);
    _subscribed = true;
}

void GameTasksNotificationsPresenter::HandleTaskCompleted(const GameTaskCompletedSignal& signal) {
    // A missing tutorial service silences all notifications, whereas the generator treats the same
    // absence as a completed tutorial.
    if (!_tutorialService ||
        !_tutorialService->IsStepCompleted(::Services::Tutorial::TutorialStep::EnergyContext) ||
        !_tutorialService->IsGameFlowTutorialCompleted())
        return;
    Notify(signal).Forget();
}

bool GameTasksNotificationsPresenter::IsBlocked() const {
    if (_modalsNavigator && _modalsNavigator->GetCurrent()) return true;
    const Navigation::StackScreen* current = _screensNavigator ? _screensNavigator->GetCurrent() : nullptr;
    if (!current) return false;
    if (dynamic_cast<const UI::Root::ScreensNavigator::Screens::LevelUp::LevelUpScreen*>(current))
        return true;
    return _presenterScreenCheck && _presenterScreenCheck->isPresenterScreen &&
           _presenterScreenCheck->isPresenterScreen(*current);
}

// The signal is taken by value because the coroutine goes on after the handler, and the reference
// it was given, are gone.
engine::Task<> GameTasksNotificationsPresenter::Notify(GameTaskCompletedSignal signal) {
    const auto alive = _alive;
    // Remembered at the start, as the pause will be over by the time the wait ends; a completion
    // from inside the mini-game must still lead to the tasks screen and not to a banner.
    const bool deferred = _isDeferred;
    if (deferred) {
        // One tasks screen for all the completions of one mini-game.
        if (_tasksScreenPending) co_return;
        _tasksScreenPending = true;
        // The alive flag has to be tested first: once it is false, reading _isDeferred would
        // access a destroyed presenter.
        const auto whilePaused = [this, alive] { return *alive && _isDeferred; };
        co_await engine::WaitWhile(whilePaused);
        if (!*alive) co_return;
        co_await engine::DelayMs(kDeferredDelayMs);
        // The presenter can be destroyed during any suspension, so the flag is checked again after
        // each wait before a member is used.
        if (!*alive) co_return;
    }
    const auto whileBlocked = [this, alive] { return *alive && IsBlocked(); };
    co_await engine::WaitWhile(whileBlocked);
    if (!*alive) co_return;
    try {
        if (deferred) {
            // Cleared before the screen is opened, so an exception from the push cannot leave it
            // set and suppress the tasks screen after later mini-games.
            _tasksScreenPending = false;
            OpenTasksScreen();
        } else {
            ShowBanner(signal);
        }
    } catch (const std::exception& e) {
        engine::Log::Error("GameTasksNotificationsPresenter: the completion could not be shown: {}",
                           e.what());
    }
}

void GameTasksNotificationsPresenter::ShowBanner(const GameTaskCompletedSignal& signal) {
    if (!_notificationsNavigator || !signal.task) return;
    std::shared_ptr<engine::Sprite> icon;
    std::string title;
    if (_descriptions) {
        icon = _descriptions->GetTaskSprite(*signal.task);
        if (auto container = _container.lock())
            title = _descriptions->GetFormattedDescriptionText(*signal.task, *container);
    }
    using UI::Root::GameNotificationsNavigator::Screens::GameNotificationScreen;
    _notificationsNavigator->Enqueue<GameNotificationScreen>(GameNotificationScreen::GetContextDecorator(
        icon, title, std::to_string(signal.awardedXP), signal.task));
}

void GameTasksNotificationsPresenter::OpenTasksScreen() {
    if (!_screensNavigator) return;
    // An injected screen request takes precedence over pushing the default tasks screen by its
    // type.
    if (_tasksScreen)
        _screensNavigator->Push(*_tasksScreen, {});
    else
        _screensNavigator->Push<UI::Root::ScreensNavigator::Screens::Tasks::TasksScreen>();
}

}  // namespace Game::Services::GameTasks
