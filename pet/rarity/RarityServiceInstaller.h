#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Rarity {

// Binds the rarity service to its interface and itself, made when the container starts.
class RarityServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Rarity
