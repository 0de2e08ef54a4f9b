/*
 * Binds the applier as one eager instance: it works only by listening, so nothing else here would
 * cause it to be created.
 */
#include "home/needs/InitialPropertiesImpactApplierInstaller.h"

#include "home/needs/InitialPropertiesImpactApplier.h"

namespace Game::Services::Properties {

void InitialPropertiesImpactApplierInstaller::InstallBindings(engine::Container& container) {
    container.Bind<InitialPropertiesImpactApplier, engine::IDisposable>()
        .To<InitialPropertiesImpactApplier>()
        .AsSingle()
        .NonLazy();
}

}  // namespace Game::Services::Properties
