#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace app {

// Binds the analytics service to its interface and itself, made on first use. Until the analytics facade
// exists that is the in-memory recorder.
class AnalyticsServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace app
