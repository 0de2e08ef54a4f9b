/*
 * Runs the notification schedule through simulated sessions on a real store file and a fake clock.
 * Each test gets its own temporary directory; Reopen ends one session and begins the next, while
 * the clock is advanced by hand to make entries fall due. Covered are delivery order and
 * persistence across starts, a persisted cancel, and stored text that is damaged in part or as a
 * whole.
 */
#include "engine/platform/DesktopLocalNotifications.h"

#include <unistd.h>

#include <filesystem>

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class NotificationsTest : public ::testing::Test {
protected:
    NotificationsTest() {
        dir = fs::temp_directory_path() / ("pet-notifications-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Reopen();
    }
    ~NotificationsTest() override {
        store.reset();
        fs::remove_all(dir);
    }
    // A new session: the store is closed (flushing it) and opened again.
    void Reopen() {
        // Objects under test share ownership of the store, so tests end them in an inner block
        // first; one still alive would keep the old store open while the file is opened again.
        store.reset();
        store = std::make_shared<KeyValueStore>(KeyValueStore::Open(dir / "store.db"));
    }
    ScheduledNotification At(int id, double secondsFromNow) const {
        ScheduledNotification n;
        n.id = id;
        n.channelId = "GameNotificationsChannel";
        n.title = "title " + std::to_string(id);
        n.body = "body";
        // Relative to the fake clock's present, so the same arguments give another time after
        // Advance.
        n.fireTime = DateTime::Now(*clock).AddSeconds(secondsFromNow);
        n.smallIcon = "icon_small";
        n.largeIcon = "icon_large";
        return n;
    }

    fs::path dir;
    std::shared_ptr<KeyValueStore> store;
    // Local time two hours ahead of UTC, so a local/UTC mix-up shows.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>(1767225600000, 120);
};

TEST_F(NotificationsTest, ScheduleSurvivesReopenAndDueOnesAreDeliveredAtTheNextStart) {
    {
        DesktopLocalNotifications n(store, clock);
        n.CreateChannel({"GameNotificationsChannel", "Game", "Generic notifications"});
        n.Schedule(At(1, 3600));
        n.Schedule(At(2, 60));
        n.Schedule(At(3, 2 * 86400));
        n.Schedule(At(2, 120));  // same id: replaces
        EXPECT_EQ(n.Scheduled().size(), 3u);
        EXPECT_FALSE(n.LastOpenedNotification());
    }
    Reopen();
    clock->Advance(2 * 3600);  // 1 and 2 are due, 3 is not

    {
        DesktopLocalNotifications n(store, clock);
        std::vector<int> delivered;
        n.OnDelivered.Add([&](const ScheduledNotification& s) { delivered.push_back(s.id); });
        EXPECT_TRUE(delivered.empty());
        n.Start();
        n.Start();
        // Replacing 2 left the schedule as 1, 3, 2, so the due ones are found as 1, 2; sorting by
        // fire time (120 s, 3600 s) gives 2, 1. The second Start adds nothing.
        EXPECT_EQ(delivered, (std::vector<int>{2, 1}));  // in fire order
        ASSERT_TRUE(n.LastOpenedNotification());
        EXPECT_EQ(n.LastOpenedNotification()->id, 1);
        EXPECT_EQ(n.LastOpenedNotification()->largeIcon, "icon_large");
        // The clock has moved on 7200 s, so 3600 - 7200 = -3600 s from now is the original fire
        // time.
        EXPECT_EQ(n.LastOpenedNotification()->fireTime, At(1, 3600 - 2 * 3600).fireTime);
        ASSERT_EQ(n.Scheduled().size(), 1u);
        EXPECT_EQ(n.Scheduled()[0].id, 3);
        ASSERT_EQ(n.Channels().size(), 1u);
        EXPECT_EQ(n.Channels()[0].description, "Generic notifications");
    }

    // Delivered ones are gone for good, not delivered again at the start after.
    Reopen();
    DesktopLocalNotifications again(store, clock);
    EXPECT_TRUE(again.DeliveredAtStart().empty());
    EXPECT_EQ(again.Scheduled().size(), 1u);
}

TEST_F(NotificationsTest, CancelAllIsPersisted) {
    {
        DesktopLocalNotifications n(store, clock);
        n.Schedule(At(1, 60));
        n.CancelAll();
    }
    Reopen();
    // An hour on, the entry set for 60 s would be delivered if the cancel had not reached the
    // store.
    clock->Advance(3600);
    DesktopLocalNotifications n(store, clock);
    EXPECT_TRUE(n.Scheduled().empty());
    EXPECT_FALSE(n.LastOpenedNotification());
}

TEST_F(NotificationsTest, CorruptStoredScheduleIsLoggedAndIgnored) {
    store->SetString(DesktopLocalNotifications::ScheduledKey, "[{\"id\":\"x\"}, {\"id\":4,\"fireTicks\":1}]");
    Log::Capture log;
    DesktopLocalNotifications n(store, clock);
    // The text id "x" makes get<int> throw, which logs the single error; the second entry has just
    // the two required fields and still loads.
    EXPECT_EQ(log.Count("error"), 1);
    ASSERT_EQ(n.DeliveredAtStart().size(), 1u);  // the well-formed one, long due
    EXPECT_EQ(n.DeliveredAtStart()[0].id, 4);

    store->SetString(DesktopLocalNotifications::ScheduledKey, "not json");
    DesktopLocalNotifications broken(store, clock);
    EXPECT_TRUE(broken.Scheduled().empty());
}

}  // namespace
}  // namespace engine
