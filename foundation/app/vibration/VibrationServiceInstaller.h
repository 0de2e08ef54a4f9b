#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Vibration {

// Binds the vibration service to its interface and itself, made on first use.
class VibrationServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Vibration
