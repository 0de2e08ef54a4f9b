#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Game::Services::Notifications {

// Binds the notification provider to its interfaces and itself, made when the container starts.
class NotificationProviderServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Game::Services::Notifications
