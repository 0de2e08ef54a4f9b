#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Saving {

// Binds the saving service (its interface and itself, created eagerly), the registry of polymorphic
// record kinds it reads packages through, and the save migrator. Needs the signal bus and the
// key-value store bound before; AppStateChangeSignal is declared by the app-state installer.
// Installers of package owners register their record kinds in the registry in their InstallBindings:
//   container.Resolve<engine::TypeRegistry>(SavingService::kTypeRegistryId)->Register<Kind, Base>(tag);
class SavingInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Saving
