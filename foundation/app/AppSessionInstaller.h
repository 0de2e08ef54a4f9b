#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::AppSession {

// Binds the app-session service to its interface and itself, made on first use. Needs the signal bus and
// the key-value store bound; the signals it listens to are declared by the app-state installer.
class AppSessionInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::AppSession
