#include "progression/gametasks/GameTasksServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "progression/gametasks/GameTasksNotificationsPresenter.h"
#include "progression/gametasks/GameTasksService.h"
#include "progression/tasksscreen/TasksScreenPresenter.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTasksResetSignal.h"
#include "contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h"

namespace Game::Services::GameTasks {

void GameTasksServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IGameTasksService>().To<GameTasksService>().AsSingle().NonLazy();
    container.Bind<GameTasksNotificationsPresenter, IGameTasksNotificationsPresenter>()
        .To<GameTasksNotificationsPresenter>()
        .AsSingle();
    container.Bind<UI::Root::ScreensNavigator::Screens::Tasks::TasksScreenPresenter>().AsSingle().NonLazy();
    // Fired by the tasks service; the tasks badge is the only listener so far.
    container.DeclareSignal<Game::GameTasks::Signals::GameTaskCompletedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::GameTaskRewardClaimedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskCompletedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskRewardClaimedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::GameTaskUpdatedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskUpdatedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::NewGameTasksAssignedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::GameTasksResetSignal>().OptionalSubscriber();
}

}  // namespace Game::Services::GameTasks
