#pragma once
// Binds the contexts' scene names for the loader only, and the loader, made when the container starts.
#include <memory>

#include "engine/di/Installer.h"
#include "home/contexts/GameContextsConfig.h"

namespace Game::Contexts {

class GameContextsLoaderInstaller final : public engine::Installer {
public:
    explicit GameContextsLoaderInstaller(std::shared_ptr<Configs::GameContextsConfig> config)
        : _config(std::move(config)) {}
    void InstallBindings(engine::Container& container) override;

private:
    std::shared_ptr<Configs::GameContextsConfig> _config;
};

}  // namespace Game::Contexts
