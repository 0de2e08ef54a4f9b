#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::OfflineExperience {

// Binds the offline-experience service and its presenter, each as a single instance made when the
// container starts.
class OfflineExperienceServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::OfflineExperience
