#pragma once
// Binds the home scene's context control and its switch counter, both made when the container starts,
// with the settings they run on.
#include <memory>

#include "engine/di/Installer.h"
#include "home/contexts/ContextControlSystemSettings.h"

namespace Game::Contexts::ContextController {

class ContextControlSystemInstaller final : public engine::Installer {
public:
    explicit ContextControlSystemInstaller(std::shared_ptr<ContextControlSystemSettings> settings)
        : _settings(std::move(settings)) {}
    void InstallBindings(engine::Container& container) override;

private:
    std::shared_ptr<ContextControlSystemSettings> _settings;
};

}  // namespace Game::Contexts::ContextController
