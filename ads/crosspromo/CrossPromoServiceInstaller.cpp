/*
 * Registers the promotion service under its interface and its own type, so that either resolves to
 * one shared instance, and the tile factory under its interface alone.
 */
#include "ads/crosspromo/CrossPromoServiceInstaller.h"

#include "ads/crosspromo/CrossPromoItemPrefabs.h"
#include "ads/crosspromo/CrossPromoService.h"

namespace Game::Services::CrossPromo {

void CrossPromoServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<ICrossPromoService, CrossPromoService>().To<CrossPromoService>().AsSingle();
    container.Bind<ICrossPromoItemFactory>().To<CrossPromoItemFactory>().AsSingle();
}

}  // namespace Game::Services::CrossPromo
