#include "ads/crosspromo/CrossPromoPresenterInstaller.h"

#include "ads/crosspromo/CrossPromoPresenter.h"

namespace Game::Services::CrossPromo {

void CrossPromoPresenterInstaller::InstallBindings(engine::Container& container) {
    // Made when the container starts, so that it hears the app-bootstrapped signal.
    container.Bind<ICrossPromoPresenter, CrossPromoPresenter>().To<CrossPromoPresenter>().AsSingle().NonLazy();
}

}  // namespace Game::Services::CrossPromo
