/*
 * Schedules local notifications and reports app opens that came from a notification. Control
 * enters by two paths: Initialize launches InitializeManager, which raises the flag that lets
 * scheduling and cancelling through, and Bootstrap subscribes to the push callbacks. A
 * subscription id of zero stands for "not subscribed", and Unsubscribe puts the ids back to zero.
 */
#include "foundation/app/notifications/NotificationService.h"

#include <exception>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"

namespace Services::Notifications {

NotificationService::~NotificationService() {
    _lifetime.Cancel();
    Unsubscribe();
}

// Analytics is required; the other two pointers may stay null, so the methods below test them
// before use.
void NotificationService::Inject(engine::Injector& in) {
    in.Resolve(_analyticsService);
    in.TryResolve(_notificationManager);
    in.TryResolve(_pushMessaging);
}

void NotificationService::Initialize() {
    engine::Routines::Start(_lifetime.Token(), [this] { return InitializeManager(); }).Forget();
}

engine::Task<> NotificationService::InitializeManager() {
    // This copy lives in the coroutine frame and keeps the manager alive while the permission
    // request is awaited.
    const auto manager = _notificationManager;
    if (!manager) {
        engine::Log::Info("No local notifications on this platform; reminders are not scheduled");
        co_return;
    }
    co_await manager->RequestPermission();
    manager->CreateChannel({ChannelId, ChannelName, ChannelDescription});
    // Must be set before the CancelAllNotifications call below, which returns early while it is
    // false and would leave old notifications pending.
    _isManagerInitialized = true;
    if (const auto opened = manager->LastOpenedNotification()) {
        nlohmann::ordered_json parameters{{"notification_id", opened->id}, {"is_remote", true}};
        _analyticsService->TrackEvent("notification", "app_open", std::move(parameters));
    }
    CancelAllNotifications();
}

void NotificationService::Bootstrap() {
    // The message subscription doubles as the "already done" mark, so a second call adds no second
    // handler and an opened message is not reported twice.
    if (!_pushMessaging || _messageSubscription != 0) return;
    // The token is the push service's business; nothing here sends it anywhere.
    _tokenSubscription = _pushMessaging->OnTokenReceived.Add([](const std::string&) {});
    _messageSubscription =
        _pushMessaging->OnMessageReceived.Add([this](const engine::PushMessage& m) { HandleMessageReceived(m); });
}

void NotificationService::HandleMessageReceived(const engine::PushMessage& message) {
    if (!message.notificationOpened) return;
    nlohmann::ordered_json parameters{{"notification_id", message.messageId}, {"is_remote", true}};
    _analyticsService->TrackEvent("notification", "app_open", std::move(parameters));
}

void NotificationService::CreateNotification(std::string title, std::string body, engine::DateTime deliveryTime) {
    if (!_notificationManager || !_isManagerInitialized) return;
    engine::ScheduledNotification notification;
    // Taken only after the guard, so a dropped call uses up no id: the first notification
    // scheduled gets 1, the next 2.
    notification.id = _nextNotificationId++;
    notification.channelId = ChannelId;
    notification.title = std::move(title);
    notification.body = std::move(body);
    notification.fireTime = deliveryTime;
    notification.smallIcon = SmallIcon;
    notification.largeIcon = LargeIcon;
    _notificationManager->Schedule(notification);
}

void NotificationService::CancelAllNotifications() {
    if (!_notificationManager || !_isManagerInitialized) return;
    _notificationManager->CancelAll();
}

void NotificationService::LateDispose() {
    Unsubscribe();
}

// Runs from both LateDispose and the destructor; zeroing the ids turns the second run into a
// no-op.
void NotificationService::Unsubscribe() {
    if (!_pushMessaging) return;
    if (_tokenSubscription != 0) _pushMessaging->OnTokenReceived.Remove(_tokenSubscription);
    if (_messageSubscription != 0) _pushMessaging->OnMessageReceived.Remove(_messageSubscription);
    _tokenSubscription = 0;
    _messageSubscription = 0;
}

}  // namespace Services::Notifications
