/*
 * Binds one shared presenter eagerly, because it works by listening and nothing need ever resolve
 * it.
 */
#include "ads/rateus/RateUsPresenterServiceInstaller.h"

#include "ads/rateus/RateUsPresenterService.h"

namespace Services::RateUs {

void RateUsPresenterServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<RateUsPresenterService>().AsSingle().NonLazy();
}

}  // namespace Services::RateUs
