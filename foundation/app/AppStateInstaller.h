#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::AppState {

// Declares the app signals (subscribers optional) and binds the app-state service to its interface and
// itself, made on first use. The signal bus must be bound before.
class AppStateInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::AppState
