#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace app {

// Binds the remote-config service to its interface and itself, made on first use. Needs the defaults
// table bound; no studio client is bound, so the game runs on its defaults.
class RemoteConfigServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace app
