#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Tutorial {

// Declares the tutorial signals and binds the tutorial service to its interface and itself, made when
// the container starts.
class TutorialServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Tutorial
