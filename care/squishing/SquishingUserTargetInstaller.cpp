/*
 * Binds the manager that makes the pet watch the squeezed spot. The controller and the user target
 * manager must already be bound, so their installers run first; without either, the error is
 * logged and nothing is bound.
 */
#include "care/squishing/SquishingUserTargetInstaller.h"

#include "care/squishing/SquishingController.h"
#include "care/squishing/SquishingUserTargetManager.h"
#include "engine/core/Log.h"
#include "pet/usertarget/UserTargetManager.h"

namespace Game::Care {

void SquishingUserTargetInstaller::InstallBindings(engine::Container& container) {
    if (!container.HasBinding<SquishingController>() || !container.HasBinding<Game::UserTarget::UserTargetManager>()) {
        engine::Log::Error("squishing gaze: no squishable body or no user target in this scene; the pet does not watch");
        return;
    }
    container.Bind<SquishingUserTargetManager, engine::IInitializable, engine::IDisposable>()
        .To<SquishingUserTargetManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care
