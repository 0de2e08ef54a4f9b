/*
 * Binds a single SoapProvider, created without waiting for a request, under its own type and as
 * ILateDisposable.
 */
#include "pet/washing/SoapProviderInstaller.h"

#include "pet/washing/SoapProvider.h"

namespace Game::Services::Washing {

void SoapProviderInstaller::InstallBindings(engine::Container& container) {
    container.Bind<engine::ILateDisposable, SoapProvider>().To<SoapProvider>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Washing
