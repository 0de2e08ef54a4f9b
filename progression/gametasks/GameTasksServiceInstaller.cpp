/*
 * Wires the game tasks into the container: signals first, then the task kinds for saving, then the
 * bindings. Nothing is started here, since the service reads its save and starts its tasks only
 * when Bootstrap is called, and by then these steps must be done.
 */
#include "progression/gametasks/GameTasksServiceInstaller.h"

#include <memory>

#include "contracts/progression/gametasks/signals/DailyGameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/DailyGameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskCompletedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskRewardClaimedSignal.h"
#include "contracts/progression/gametasks/signals/GameTaskUpdatedSignal.h"
#include "contracts/progression/gametasks/signals/GameTasksResetSignal.h"
#include "contracts/progression/gametasks/signals/NewGameTasksAssignedSignal.h"
#include "engine/signals/Signals.h"
#include "foundation/saving/SavingService.h"
#include "progression/gametasks/GameTasksGenerator.h"
#include "progression/gametasks/GameTasksNotificationsPresenter.h"
#include "progression/gametasks/GameTasksRewardsPresenter.h"
#include "progression/gametasks/GameTasksService.h"
#include "progression/gametasks/descriptions/GameTasksPreviewsTemplatesConfig.h"
#include "progression/gametasks/tasks/GameTaskTypeNames.h"

namespace Game::Services::GameTasks {

// Covers the signals GameTasksService fires. Subscribers are optional because the service fires
// them whether or not anyone listens. Being static, it can be called without installing the
// bindings.
void GameTasksServiceInstaller::DeclareSignals(engine::Container& container) {
    namespace Signals = Game::GameTasks::Signals;
    container.DeclareSignal<Signals::GameTaskUpdatedSignal>().OptionalSubscriber();
    container.DeclareSignal<Signals::GameTaskCompletedSignal>().OptionalSubscriber();
    container.DeclareSignal<Signals::GameTaskRewardClaimedSignal>().OptionalSubscriber();
    container.DeclareSignal<Signals::DailyGameTaskUpdatedSignal>().OptionalSubscriber();
    container.DeclareSignal<Signals::DailyGameTaskCompletedSignal>().OptionalSubscriber();
    container.DeclareSignal<Signals::DailyGameTaskRewardClaimedSignal>().OptionalSubscriber();
    container.DeclareSignal<Signals::NewGameTasksAssignedSignal>().OptionalSubscriber();
    container.DeclareSignal<Signals::GameTasksResetSignal>().OptionalSubscriber();
}

void GameTasksServiceInstaller::InstallBindings(engine::Container& container) {
    DeclareSignals(container);
    // The packages hold tasks by pointers to their base class, so the concrete kinds must be known
    // before a save is read. Without a registry in the container this step is skipped and the
    // installation goes on.
    if (auto types =
            container.TryResolve<engine::TypeRegistry>(::Services::Saving::SavingService::kTypeRegistryId))
        Tasks::GameTaskTypeNames::RegisterSaveTypes(*types);
    container.Bind<GameTasksGenerator>().AsSingle().NonLazy();
    // Bound under the interface, so other code asks for IGameTasksService and not for the class.
    container.Bind<IGameTasksService>().To<GameTasksService>().AsSingle().NonLazy();
    container.Bind<GameTasksNotificationsPresenter, IGameTasksNotificationsPresenter>()
        .To<GameTasksNotificationsPresenter>()
        .AsSingle()
        .NonLazy();
    // GameTasksService looks this up with TryResolve; without the binding, claims would still pay
    // into the queue but show nothing.
    container.Bind<GameTasksRewardsPresenter>().AsSingle().NonLazy();
    auto previews = std::make_shared<Descriptions::GameTasksPreviewsTemplatesConfig>(
        Descriptions::GameTasksPreviewsTemplatesConfig::Default());
    // This binding and the next share one object, so whoever asks for the config or for the table
    // gets the same templates.
    container.Bind<Descriptions::GameTasksPreviewsTemplatesConfig>().FromInstance(previews);
    container.Bind<Game::GameTasks::Preview::GameTaskPreviewTable>().FromInstance(
        std::static_pointer_cast<Game::GameTasks::Preview::GameTaskPreviewTable>(previews));
}

}  // namespace Game::Services::GameTasks
