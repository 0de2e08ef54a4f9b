#pragma once
#include <string>

#include "engine/core/DateTime.h"

namespace Services::Notifications {

class INotificationService {
public:
    virtual ~INotificationService() = default;

    // Listens to push messages.
    virtual void Bootstrap() = 0;
    // deliveryTime in local time. Dropped while the notification manager is not ready.
    virtual void CreateNotification(std::string title, std::string body, engine::DateTime deliveryTime) = 0;
    virtual void CancelAllNotifications() = 0;
};

}  // namespace Services::Notifications
