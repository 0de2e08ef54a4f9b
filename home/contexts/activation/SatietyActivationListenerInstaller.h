#pragma once
#include "engine/di/Installer.h"

namespace Game::Contexts::ActivationListeners {

// In the home scene's container, beside the need-screen stack and the context control.
class SatietyActivationListenerInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Contexts::ActivationListeners
