/*
 * Puts the washing mechanic together from three smaller installers, for soaping, showering and
 * popping bubbles, and then binds the experience and squish managers as eager singletons. The foam
 * goes to the soaping installer alone.
 */
#include "care/washing/WashingInstaller.h"

#include "care/washing/BubblesPopInstaller.h"
#include "care/washing/ShoweringInstaller.h"
#include "care/washing/SoapingInstaller.h"
#include "care/washing/WashingSquishManager.h"
#include "care/washing/WashingXPManager.h"
#include "engine/di/IDisposable.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"

namespace Game::Care::Washing {

void WashingInstaller::InstallBindings(engine::Container& container) {
    // Passed as an object because it carries the foam; the two installers after it are named by
    // type and given nothing.
    container.Install(SoapingInstaller(_foamView));
    container.Install<ShoweringInstaller>();
    container.Install<BubblesPopInstaller>();
    container.Bind<WashingXPManager, engine::IInitializable, engine::ILateDisposable>()
        .To<WashingXPManager>()
        .AsSingle()
        .NonLazy();
    container.Bind<WashingSquishManager, engine::IInitializable, engine::IDisposable>()
        .To<WashingSquishManager>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care::Washing
