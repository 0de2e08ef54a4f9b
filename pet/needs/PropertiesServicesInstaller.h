#pragma once
#include "engine/data/TypeRegistry.h"
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Properties {

// Binds the data provider and the properties service (its interface and itself, created eagerly, ticked
// every frame) and registers the stored need and modifier kinds with the saving service's registry. Needs
// the saving, remote-config and app-session services bound before, and AppStateChangeSignal declared.
class PropertiesServicesInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;

    // The kinds the "Properties" and "Modifiers" packages may hold.
    static void RegisterSaveTypes(engine::TypeRegistry& types);
};

}  // namespace Game::Services::Properties
