/*
 * Binds a single sprite provider, under the disposal interface as well so that the container can
 * reach its LateDispose.
 */
#include "pet/food/FoodSpritesProviderInstaller.h"

#include "pet/food/FoodSpritesProvider.h"

namespace Game::Services::Food {

void FoodSpritesProviderInstaller::InstallBindings(engine::Container& container) {
    container.Bind<engine::ILateDisposable, FoodSpritesProvider>().To<FoodSpritesProvider>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Food
