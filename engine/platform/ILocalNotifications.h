#pragma once
// Notifications the game schedules on the device for later.
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/DateTime.h"

namespace engine {

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
};

struct ScheduledNotification {
    int id = 0;
    std::string channelId;
    std::string title;
    std::string body;
    DateTime fireTime;  // local time unless its kind says UTC
    std::string smallIcon;
    std::string largeIcon;
};

class ILocalNotifications {
public:
    virtual ~ILocalNotifications() = default;
    virtual Task<bool> RequestPermission() = 0;
    virtual void CreateChannel(const NotificationChannel& channel) = 0;
    // Replaces a scheduled notification with the same id.
    virtual void Schedule(const ScheduledNotification& notification) = 0;
    virtual void CancelAll() = 0;
    virtual std::vector<ScheduledNotification> Scheduled() const = 0;
    // The notification the user opened the app from, this session.
    virtual std::optional<ScheduledNotification> LastOpenedNotification() const = 0;

    Callbacks<const ScheduledNotification&> OnDelivered;
};

}  // namespace engine
