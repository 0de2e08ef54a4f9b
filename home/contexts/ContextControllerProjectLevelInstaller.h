#pragma once
#include "engine/di/Installer.h"

namespace Game::Contexts::ContextController {

// The project-wide side of the context control: the request signal, heard only while a home scene is up.
class ContextControllerProjectLevelInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Contexts::ContextController
