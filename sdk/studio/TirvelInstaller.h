#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace TirvelSdk {

// Binds the run's SDK state, made when the container starts so the SDK's statics use it from the first
// frame: the key-value store, the app and device information, and the service addresses from the settings.
class TirvelInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace TirvelSdk
