/*
 * Registers the soaping manager and the soaping on the body as eager singletons, and hands the
 * foam, when there is one, to the manager alone.
 */
#include "care/washing/SoapingInstaller.h"

#include "care/washing/SoapingInputProcessor.h"
#include "care/washing/SoapingManager.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"

namespace Game::Care::Washing {

void SoapingInstaller::InstallBindings(engine::Container& container) {
    // Skipped for an empty reference; the manager takes its foam as optional.
    if (_foamView) container.Bind<FoamView>().FromWeak(_foamView.Weak()).WhenInjectedInto<SoapingManager>();
    container.Bind<SoapingManager, engine::IInitializable>().To<SoapingManager>().AsSingle().NonLazy();
    container.Bind<SoapingInputProcessor, engine::IInitializable, engine::ILateDisposable>()
        .To<SoapingInputProcessor>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Care::Washing
