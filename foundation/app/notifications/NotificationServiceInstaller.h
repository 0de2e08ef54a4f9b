#pragma once
#include "engine/di/Container.h"
#include "engine/di/Installer.h"

namespace Services::Notifications {

// Binds the notification service to its interface and itself; the container makes it at start, which
// sets up the notification manager.
class NotificationServiceInstaller final : public engine::Installer {
public:
    void InstallBindings(engine::Container& container) override;
};

}  // namespace Services::Notifications
