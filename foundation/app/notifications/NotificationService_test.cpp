/*
 * Runs the notification service in a container against the desktop platform classes, a fake clock
 * and in-memory analytics. EarlierRun leaves schedules in the shared store, Make builds this
 * start's platform object and container over the same store and clock, and Started also starts the
 * container and runs a frame. The tests then look at what is still scheduled, what was reported
 * and which push handlers remain.
 */
#include "foundation/app/notifications/NotificationService.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Clock.h"
#include "engine/data/KeyValueStore.h"
#include "engine/data/Settings.h"
#include "engine/di/Container.h"
#include "engine/platform/DesktopLocalNotifications.h"
#include "engine/platform/DesktopPushMessaging.h"
#include "engine/testing/TestApp.h"
#include "foundation/app/notifications/NotificationServiceInstaller.h"
#include "contracts/sdk/analytics/InMemoryAnalyticsService.h"

namespace Services::Notifications {
namespace {

using Json = nlohmann::ordered_json;

class NotificationServiceTest : public ::testing::Test {
protected:
    // The body runs while the members are still alive, so disposal can still reach the push and
    // notification objects. The push test empties the container itself, hence the check.
    ~NotificationServiceTest() override {
        if (container) container->Dispose();
    }

    // The fire time is fixed from the fake clock's present when this is called, so it stays put
    // when EarlierRun moves the clock on.
    engine::ScheduledNotification Pending(int id, double secondsFromNow) const {
        engine::ScheduledNotification n;
        n.id = id;
        n.channelId = NotificationService::ChannelId;
        n.title = "Pip misses you";
        n.fireTime = engine::DateTime::Now(*clock).AddSeconds(secondsFromNow);
        return n;
    }
    // What an earlier run left scheduled, then `hoursLater` hours pass before this start.
    void EarlierRun(const std::vector<engine::ScheduledNotification>& scheduled, double hoursLater) {
        // A separate instance over the same store stands for the previous process; it is destroyed
        // on return, and only what it put in the store is left for Make.
        engine::DesktopLocalNotifications earlier(store, clock);
        earlier.CreateChannel({NotificationService::ChannelId, "Notifications", "Generic notifications"});
        for (const auto& n : scheduled) earlier.Schedule(n);
        // Converts hours to seconds: 2 hours move the clock 7200 seconds.
        clock->Advance(hoursLater * 3600);
    }
    // This start's platform and service, not yet initialized.
    std::shared_ptr<NotificationService> Make() {
        notifications = std::make_shared<engine::DesktopLocalNotifications>(store, clock);
        container = std::make_shared<engine::Container>();
        container->Bind<Analytics::IAnalyticsService>().FromInstance(
            std::static_pointer_cast<Analytics::IAnalyticsService>(analytics));
        container->Bind<engine::ILocalNotifications>().FromInstance(
            std::static_pointer_cast<engine::ILocalNotifications>(notifications));
        container->Bind<engine::IPushMessaging>().FromInstance(std::static_pointer_cast<engine::IPushMessaging>(push));
        container->Install<NotificationServiceInstaller>();
        return container->Resolve<NotificationService>();
    }
    std::shared_ptr<NotificationService> Started() {
        auto service = Make();
        container->Start();
        // Initialize does not wait for the set-up routine, so a frame is run before the tests look
        // at its results.
        testApp.Frame();
        return service;
    }
    // Checks while it collects: an event with another category or action fails the test, so
    // callers need to compare only the parameters.
    std::vector<Json> AppOpens() const {
        std::vector<Json> out;
        for (const auto& e : analytics->Events()) {
            EXPECT_EQ(e.category, "notification");
            EXPECT_EQ(e.action, "app_open");
            out.push_back(e.parameters);
        }
        return out;
    }

    engine::testing::TestApp testApp;
    std::shared_ptr<engine::FakeClock> clock = std::make_shared<engine::FakeClock>(1767225600000, 120);
    std::shared_ptr<engine::KeyValueStore> store =
        std::make_shared<engine::KeyValueStore>(engine::KeyValueStore::OpenInMemory());
    std::shared_ptr<Analytics::InMemoryAnalyticsService> analytics =
        std::make_shared<Analytics::InMemoryAnalyticsService>();
    std::shared_ptr<engine::DesktopPushMessaging> push =
        std::make_shared<engine::DesktopPushMessaging>(engine::Settings());
    // Held here as the concrete type so the tests can read its schedule, channels and permission
    // count, while the service sees only the interface.
    std::shared_ptr<engine::DesktopLocalNotifications> notifications;
    std::shared_ptr<engine::Container> container;
};

TEST_F(NotificationServiceTest, AStartFromANotificationIsReportedOnceThenEveryPendingOneIsCancelled) {
    // Notification 9 is due after 3600 seconds and 7200 pass, so it has fired and counts as the
    // one that opened the app. Notifications 4 and 5 are days away and still pending, which gives
    // the start something to cancel.
    EarlierRun({Pending(9, 3600), Pending(4, 3 * 86400), Pending(5, 5 * 86400)}, 2);
    auto service = Started();
    EXPECT_EQ(AppOpens(), (std::vector<Json>{Json{{"notification_id", 9}, {"is_remote", true}}}));
    EXPECT_TRUE(notifications->Scheduled().empty());
    EXPECT_EQ(notifications->PermissionRequests(), 1);
    ASSERT_EQ(notifications->Channels().size(), 1u);
    EXPECT_EQ(notifications->Channels()[0].id, "GameNotificationsChannel");
    EXPECT_EQ(notifications->Channels()[0].name, "Notifications");
    EXPECT_EQ(notifications->Channels()[0].description, "Generic notifications");
}

TEST_F(NotificationServiceTest, AnOrdinaryStartReportsNothingAndStillCancelsEveryPendingOne) {
    // Due in three days with only two hours gone, so nothing has fired and there is no opened
    // notification to report, yet the set-up must still clear it.
    EarlierRun({Pending(4, 3 * 86400)}, 2);
    auto service = Started();
    EXPECT_TRUE(AppOpens().empty());
    EXPECT_TRUE(notifications->Scheduled().empty());
}

TEST_F(NotificationServiceTest, RemindersBeforeTheManagerIsReadyAreDroppedAndLaterOnesAllScheduled) {
    auto service = Make();
    const engine::DateTime tomorrow = engine::DateTime::Now(*clock).AddSeconds(86400);
    // The container has not been started, so the ready flag is false and both this call and the
    // cancel return at their guards.
    service->CreateNotification("Early", "dropped", tomorrow);
    service->CancelAllNotifications();
    EXPECT_TRUE(notifications->Scheduled().empty());
    EXPECT_FALSE(service->IsManagerInitialized());

    container->Start();
    testApp.Frame();
    ASSERT_TRUE(service->IsManagerInitialized());
    service->CreateNotification("Pip is hungry", "The fridge is calling.", tomorrow);
    service->CreateNotification("Pip is sleepy", "Time for bed.", tomorrow.AddSeconds(3600));
    // The checks below take index 0 to be the reminder that was created first and is also due
    // first.
    const auto scheduled = notifications->Scheduled();
    ASSERT_EQ(scheduled.size(), 2u) << "each reminder has an id of its own, so neither replaces the other";
    EXPECT_NE(scheduled[0].id, scheduled[1].id);
    EXPECT_EQ(scheduled[0].title, "Pip is hungry");
    EXPECT_EQ(scheduled[0].body, "The fridge is calling.");
    EXPECT_EQ(scheduled[0].fireTime, tomorrow);
    for (const auto& n : scheduled) {
        EXPECT_EQ(n.channelId, "GameNotificationsChannel");
        EXPECT_EQ(n.smallIcon, "icon_small");
        EXPECT_EQ(n.largeIcon, "icon_large");
    }
    service->CancelAllNotifications();
    EXPECT_TRUE(notifications->Scheduled().empty());
}

TEST_F(NotificationServiceTest, AnOpenedPushMessageIsReportedWithItsIdAndAMerelyReceivedOneIsNot) {
    auto service = Started();
    service->Bootstrap();
    service->Bootstrap();  // subscribes once

    engine::PushMessage received;
    received.messageId = "m-1";
    // Here notificationOpened keeps its default, which the handler must read as false and ignore
    // the message.
    push->Deliver(received);
    engine::PushMessage opened;
    opened.messageId = "m-2";
    opened.notificationOpened = true;
    push->Deliver(opened);
    EXPECT_EQ(AppOpens(), (std::vector<Json>{Json{{"notification_id", "m-2"}, {"is_remote", true}}}));

    // The local service pointer still holds the object after the container is gone, so its
    // destructor has not run. The handler must therefore have been removed by the disposal itself,
    // and delivering the opened message again leaves the count at one.
    container->Dispose();
    container.reset();
    push->Deliver(opened);
    EXPECT_EQ(AppOpens().size(), 1u) << "unsubscribed when disposed";
    EXPECT_EQ(push->OnMessageReceived.Count(), 0u);
}

TEST_F(NotificationServiceTest, WithoutLocalNotificationsNothingFails) {
    // Only analytics is bound, so both optional pointers stay null and each call below has to
    // return quietly without reporting an event.
    container = std::make_shared<engine::Container>();
    container->Bind<Analytics::IAnalyticsService>().FromInstance(
        std::static_pointer_cast<Analytics::IAnalyticsService>(analytics));
    container->Install<NotificationServiceInstaller>();
    auto service = container->Resolve<INotificationService>();
    container->Start();
    testApp.Frame();
    service->Bootstrap();
    service->CreateNotification("a", "b", engine::DateTime::Now(*clock));
    service->CancelAllNotifications();
    EXPECT_TRUE(analytics->Events().empty());
}

}  // namespace
}  // namespace Services::Notifications
