#pragma once
// Keeps the schedule in the store ("@PLATFORM/notifications/..."). A desktop shows nothing while the game
// runs: what came due while it was closed counts as delivered at the next start, and the latest of those
// as the one the app was opened from. Construction collects them; Start() raises OnDelivered for each.
#include <memory>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/platform/ILocalNotifications.h"

namespace engine {

class DesktopLocalNotifications final : public ILocalNotifications {
public:
    static constexpr const char* ScheduledKey = "@PLATFORM/notifications/scheduled";
    static constexpr const char* ChannelsKey = "@PLATFORM/notifications/channels";

    DesktopLocalNotifications(std::shared_ptr<KeyValueStore> store, std::shared_ptr<IClock> clock);

    Task<bool> RequestPermission() override;
    void CreateChannel(const NotificationChannel& channel) override;
    void Schedule(const ScheduledNotification& notification) override;
    void CancelAll() override;
    std::vector<ScheduledNotification> Scheduled() const override { return scheduled_; }
    std::optional<ScheduledNotification> LastOpenedNotification() const override;

    void Start();
    const std::vector<ScheduledNotification>& DeliveredAtStart() const { return delivered_; }
    const std::vector<NotificationChannel>& Channels() const { return channels_; }
    int PermissionRequests() const { return permissionRequests_; }

private:
    void Load();
    void Persist();
    bool IsDue(const ScheduledNotification& n) const;

    std::shared_ptr<KeyValueStore> store_;
    std::shared_ptr<IClock> clock_;
    std::vector<ScheduledNotification> scheduled_;
    std::vector<ScheduledNotification> delivered_;
    std::vector<NotificationChannel> channels_;
    int permissionRequests_ = 0;
    bool started_ = false;
};

}  // namespace engine
