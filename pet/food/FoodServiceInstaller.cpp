/*
 * Binds the interface and the concrete class to one FoodService, created without waiting for a
 * request.
 */
#include "pet/food/FoodServiceInstaller.h"

#include "pet/food/FoodService.h"

namespace Game::Services::Food {

void FoodServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IFoodService, FoodService>().To<FoodService>().AsSingle().NonLazy();
}

}  // namespace Game::Services::Food
