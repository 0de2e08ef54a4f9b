/*
 * Binds one shared type registry, the saving service and the migrator into the container.
 */
#include "foundation/saving/SavingInstaller.h"

#include <string>

#include "engine/data/TypeRegistry.h"
#include "foundation/saving/SavingService.h"
#include "foundation/saving/migrations/Migrator.h"

namespace Services::Saving {

void SavingInstaller::InstallBindings(engine::Container& container) {
    // The id has to match the one SavingService::Inject resolves by, so both sides take it from
    // the same constant.
    container.Bind<engine::TypeRegistry>()
        .FromInstance(std::make_shared<engine::TypeRegistry>())
        .WithId(std::string(SavingService::kTypeRegistryId));
    container.Bind<ISavingService, SavingService>().To<SavingService>().AsSingle().NonLazy();
    container.Bind<Migrations::Migrator>().AsSingle();
}

}  // namespace Services::Saving
