#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Input {

// Binds the touch events provider and the input service, each to its interfaces and itself, made when the
// container starts.
class InputServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Input
