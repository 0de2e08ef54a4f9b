/*
 * Maps the interface to one shared ShopsService; this binding does not expose the concrete type.
 */
#include "pet/shops/ShopsServiceInstaller.h"

#include "pet/shops/ShopsService.h"

namespace Game::Services::Shops {

void ShopsServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IShopsService>().To<ShopsService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Shops
