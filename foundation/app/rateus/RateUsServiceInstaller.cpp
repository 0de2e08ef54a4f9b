/*
 * Binds one shared rate-us service, reachable through its interface or its own type.
 */
#include "foundation/app/rateus/RateUsServiceInstaller.h"

#include "foundation/app/rateus/RateUsService.h"

namespace Services::RateUs {

void RateUsServiceInstaller::InstallBindings(engine::Container& container) {
    container.Bind<IRateUsService, RateUsService>().To<RateUsService>().AsSingle();
}

}  // namespace Services::RateUs
