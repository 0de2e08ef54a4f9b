/*
 * Both bindings lead to one instance, so holders of the interface and of the class share one soap
 * list.
 */
#include "pet/washing/WashingServiceInstaller.h"

#include "pet/washing/WashingService.h"

namespace Game::Services::Washing {

void WashingServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IWashingService, WashingService>().To<WashingService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Washing
