#include "ads/crosspromo/CrossPromoServiceInstaller.h"

#include "ads/crosspromo/CrossPromoService.h"

namespace Game::Services::CrossPromo {

void CrossPromoServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<ICrossPromoService, CrossPromoService>().To<CrossPromoService>().AsSingle();
}

}  // namespace Game::Services::CrossPromo
