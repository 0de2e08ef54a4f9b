#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Properties {

// In the home scene: binds InitialPropertiesImpactApplier (itself and IDisposable, created at once). The
// scene's loader may bind the impact list under InitialPropertiesImpactApplier::INITIAL_IMPACT; the pet's
// installer declares QuorbelineInstanceReady.
class InitialPropertiesImpactApplierInstaller : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Properties
