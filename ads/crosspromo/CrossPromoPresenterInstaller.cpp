#include "ads/crosspromo/CrossPromoPresenterInstaller.h"

#include "ads/crosspromo/CrossPromoPresenter.h"

namespace Game::Services::CrossPromo {

void CrossPromoPresenterInstaller::InstallBindings(engine::Container& container) {
    container.Bind<CrossPromoPresenter>().AsSingle();
}

}  // namespace Game::Services::CrossPromo
