/*
 * Binds one PresentService under both its interface and its own type, so users of either see the
 * same present, together with the RewardsPresenter that is injected into it.
 */
#include "progression/presents/PresentServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "progression/presents/PresentAssignedSignal.h"
#include "progression/presents/PresentService.h"
#include "progression/presents/RewardsPresenter.h"

namespace Game::Services::Presents {

void PresentServiceInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<PresentAssignedSignal>().OptionalSubscriber();
    container.Bind<IPresentService, PresentService>().To<PresentService>().AsSingle().NonLazy();
    container.Bind<RewardsPresenter>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Presents
