#pragma once
#include "foundation/app/notifications/INotificationService.h"

namespace Services::Notifications {

// No notification manager exists yet, so scheduling is dropped, as it is before the manager is ready.
class NotificationService final : public INotificationService {
public:
    void Bootstrap() override {}
    void CreateNotification(std::string, std::string, engine::DateTime) override {}
    void CancelAllNotifications() override {}
};

}  // namespace Services::Notifications
