#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Presents {

// Declares PresentAssignedSignal and binds the present service and the rewards presenter, made when the
// container starts.
class PresentServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Presents
