/*
 * Sets up the experience service and the two signals it fires. The tutorial signal it subscribes
 * to is not declared here, so the container must get that from elsewhere before Bootstrap.
 */
#include "pet/experience/ExperienceServiceInstaller.h"

#include "engine/signals/Signals.h"
#include "pet/experience/ExperienceService.h"
#include "pet/experience/LevelUpSignal.h"
#include "pet/experience/XPGainedSignal.h"

namespace Game::Services::Experience {

void ExperienceServiceInstaller::InstallBindings(engine::Container& container) {
    container.DeclareSignal<XPGainedSignal>().OptionalSubscriber();
    container.DeclareSignal<LevelUpSignal>().OptionalSubscriber();
    container.Bind<IExperienceService>().To<ExperienceService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Experience
