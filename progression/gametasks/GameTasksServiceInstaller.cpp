#include "progression/gametasks/GameTasksServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "progression/gametasks/GameTasksNotificationsPresenter.h"
#include "progression/gametasks/GameTasksService.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"

namespace Game::Services::GameTasks {

void GameTasksServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IGameTasksService>().To<GameTasksService>().AsSingle().NonLazy();
    container.Bind<GameTasksNotificationsPresenter>().AsSingle();
    // Fired by the tasks service; the tasks badge is the only listener so far.
    container.DeclareSignal<Game::GameTasks::Signals::GameTaskCompletedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::GameTaskRewardClaimedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskCompletedSignal>().OptionalSubscriber();
    container.DeclareSignal<Game::GameTasks::Signals::DailyGameTaskRewardClaimedSignal>().OptionalSubscriber();
}

}  // namespace Game::Services::GameTasks
