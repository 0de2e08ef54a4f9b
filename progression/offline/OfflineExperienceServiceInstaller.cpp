/*
 * Registers the offline-experience service and the presenter that offers its result on screen.
 */
#include "progression/offline/OfflineExperienceServiceInstaller.h"

#include "pet/experience/OfflineExperienceService.h"
#include "progression/offline/OfflineXPPresenter.h"

namespace Game::Services::OfflineExperience {

void OfflineExperienceServiceInstaller::InstallBindings(engine::Container& container) {
    using Experience::IOfflineExperienceService;
    using Experience::OfflineExperienceService;
    // The interface and the concrete class are bound together so that both lead to the same
    // instance; separate bindings could give each its own.
    container.Bind<IOfflineExperienceService, OfflineExperienceService>()
        .To<OfflineExperienceService>()
        .AsSingle()
        .NonLazy();
    container.Bind<IOfflineXPPresenter, OfflineXPPresenter>().To<OfflineXPPresenter>().AsSingle().NonLazy();
}

}  // namespace Game::Services::OfflineExperience
