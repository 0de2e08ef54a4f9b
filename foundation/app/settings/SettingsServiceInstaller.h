#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Settings {

// Binds the settings service to its interface, made when the container starts. Needs the key-value store
// and the vibration and audio services bound.
class SettingsServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Settings
