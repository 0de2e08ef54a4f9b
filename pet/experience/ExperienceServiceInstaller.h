#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Experience {

// Declares the experience signals (firing without a subscriber allowed) and binds the experience service
// to its interface, made when the container starts.
class ExperienceServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Experience
