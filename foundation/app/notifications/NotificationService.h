#pragma once
// The game's local notifications over the platform's: one channel, "GameNotificationsChannel", both icons
// on every notification, and every notification pending from an earlier run cancelled at start. A start
// from a local notification, and a push message the player opened, are reported as "notification" /
// "app_open". Scheduling before the manager is ready (permission asked, channel made) is dropped.
//
// Needs bound: IAnalyticsService; the platform's ILocalNotifications and IPushMessaging when present (the
// service does nothing without them).
#include <memory>

#include "engine/async/Task.h"
#include "engine/core/Callbacks.h"
#include "engine/core/Cancellation.h"
#include "engine/di/IInitializable.h"
#include "engine/di/ILateDisposable.h"
#include "engine/di/Injector.h"
#include "engine/platform/ILocalNotifications.h"
#include "engine/platform/IPushMessaging.h"
#include "foundation/app/notifications/INotificationService.h"
#include "contracts/sdk/analytics/IAnalyticsService.h"

namespace Services::Notifications {

class NotificationService final : public INotificationService,
                                  public engine::IInitializable,
                                  public engine::ILateDisposable {
public:
    static constexpr const char* ChannelId = "GameNotificationsChannel";
    static constexpr const char* ChannelName = "Notifications";
    static constexpr const char* ChannelDescription = "Generic notifications";
    static constexpr const char* SmallIcon = "icon_small";
    static constexpr const char* LargeIcon = "icon_large";

    NotificationService() = default;
    ~NotificationService() override;
    NotificationService(const NotificationService&) = delete;
    NotificationService& operator=(const NotificationService&) = delete;

    void Inject(engine::Injector& in);
    // Starts the manager's set-up without waiting for it.
    void Initialize() override;
    void Bootstrap() override;
    void CreateNotification(std::string title, std::string body, engine::DateTime deliveryTime) override;
    void CancelAllNotifications() override;
    void LateDispose() override;

    bool IsManagerInitialized() const { return _isManagerInitialized; }

private:
    engine::Task<> InitializeManager();
    void HandleMessageReceived(const engine::PushMessage& message);
    void Unsubscribe();

    std::shared_ptr<Analytics::IAnalyticsService> _analyticsService;
    std::shared_ptr<engine::ILocalNotifications> _notificationManager;
    std::shared_ptr<engine::IPushMessaging> _pushMessaging;
    bool _isManagerInitialized = false;
    // The platform replaces a notification that has the same id, so each one gets its own; the start
    // cancels every earlier one, so counting from one within the run is enough.
    int _nextNotificationId = 1;
    engine::Callbacks<const std::string&>::Id _tokenSubscription = 0;
    engine::Callbacks<const engine::PushMessage&>::Id _messageSubscription = 0;
    engine::CancellationSource _lifetime;
};

}  // namespace Services::Notifications
