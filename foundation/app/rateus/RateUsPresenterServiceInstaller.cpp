/*
 * Has the container create one RateUsPresenterService at start, without waiting for something to
 * resolve it.
 */
#include "foundation/app/rateus/RateUsPresenterServiceInstaller.h"

#include "foundation/app/rateus/RateUsPresenterService.h"

namespace Services::RateUs {

void RateUsPresenterServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<RateUsPresenterService>().AsSingle().NonLazy();
}

}  // namespace Services::RateUs
