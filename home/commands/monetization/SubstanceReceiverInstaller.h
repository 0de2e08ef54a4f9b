#pragma once
#include "engine/di/Installer.h"

namespace Game::Commands::Monetezation {

// Binds the fridge's substance receiver in the home scene.
class SubstanceReceiverInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Commands::Monetezation
