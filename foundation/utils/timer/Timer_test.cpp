/*
 * Drives timers by hand through frames of a test app and checks the time left, the progress values
 * and which listeners ran. Listen gathers the callbacks in the fixture's lists, and TickFrames
 * pairs each app frame with one tick. The date tests compare against a clock they control, so
 * their results are exact to the millisecond.
 */
#include "foundation/utils/timer/Timer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/core/DateTime.h"
#include "engine/testing/TestApp.h"
#include "contracts/foundation/utils/events/Listener.h"

namespace Utils::Timers {
namespace {

class TimerTest : public ::testing::Test {
protected:
    // One frame at 60 frames per second, then the timer's tick, as the container's tick list does.
    void TickFrames(Timer& timer, int n) {
        for (int i = 0; i < n; ++i) {
            // The frame comes first, because Tick subtracts the frame time that it sets.
            app.Frame();
            timer.Tick();
        }
    }
    // Expiry and stop go into one list, so a test that expects one of them also sees that the
    // other did not run.
    void Listen(Timer& timer) {
        timer.AddOnTimeIsUpListener(Utils::Events::Listener<>(this, [this] { calls.push_back("up"); }));
        timer.AddOnStopListener(Utils::Events::Listener<>(this, [this] { calls.push_back("stop"); }));
        timer.AddOnProgressListener(
            Utils::Events::Listener<float>(this, [this](float p) { progress.push_back(p); }));
    }

    engine::testing::TestApp app;
    std::vector<std::string> calls;
    std::vector<float> progress;
};

TEST_F(TimerTest, ThreeSecondsAtSixtyFramesRunOutAfter188Ticks) {
    Timer timer(3);
    Listen(timer);
    TickFrames(timer, 5);
    EXPECT_TRUE(progress.empty()) << "a timer is created stopped";

    timer.Start();
    std::vector<int> left;
    int ticks = 0;
    // 3000 / 16 = 187.5: after 187 ticks 8 ms remain and the 188th uses them up. The limit of 1000
    // ends the loop if the timer never stops.
    while (timer.IsRunning() && ticks < 1000) {
        TickFrames(timer, 1);
        ++ticks;
        left.push_back(timer.TimeLeft());
    }
    EXPECT_EQ(ticks, 188) << "16 ms per frame: 16.67 truncated";
    EXPECT_EQ(calls, (std::vector<std::string>{"up"}));
    EXPECT_FLOAT_EQ(progress.front(), 2984.0f / 3000.0f);
    EXPECT_EQ(progress.back(), 0.0f);
    EXPECT_EQ(progress.size(), 188u);
    // TimeLeft reads 3 until 2 s remain (2000 ms after 63 ticks), then 2.
    EXPECT_EQ(left[61], 3);
    // Entry 61 is the 62nd tick, with 2008 ms left; entry 62 is the 63rd, with 1992 ms.
    EXPECT_EQ(left[62], 2);
    EXPECT_EQ(left.back(), 0);

    timer.Reset();
    EXPECT_EQ(timer.TimeLeft(), 3);
    EXPECT_FALSE(timer.IsRunning()) << "a reset keeps the running state";
}

TEST_F(TimerTest, DateInThePastRunsOutOnTheFirstTick) {
    const auto past = engine::DateTime::Now(app.app().Clock()).AddSeconds(-10);
    Timer timer(past);
    // Exact only while the app's clock reads the same here as inside SetupTime.
    EXPECT_EQ(timer.TimeLeftMs(), -10000);
    Listen(timer);
    timer.Start();
    TickFrames(timer, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"up"}));
    ASSERT_EQ(progress.size(), 1u);
    // The time left is set to 0 and divided by -10000, which gives negative zero; that compares
    // equal to 0.
    EXPECT_EQ(progress[0], 0.0f);
    EXPECT_FALSE(timer.IsRunning());
}

TEST_F(TimerTest, DatesCountFromTheirOwnKindOfNow) {
    engine::FakeClock clock;
    clock.SetUtcNowUnixMs(1'700'000'000'000);
    clock.SetLocalOffsetMinutes(120);
    const auto utcTarget = engine::DateTime::UtcNow(clock).AddSeconds(90.5);
    const auto localTarget = engine::DateTime::Now(clock).AddSeconds(30);
    Timer timer(utcTarget, clock);
    EXPECT_EQ(timer.TimeLeftMs(), 90500);
    EXPECT_EQ(timer.TimeLeft(), 91);
    // The same ticks without the local mark. Measured against UTC they would be off by the
    // 120-minute offset, 7,200,000 ms.
    timer.SetupTime(engine::DateTime{localTarget.ticks, engine::DateTimeKind::Unspecified}, clock);
    EXPECT_EQ(timer.TimeLeftMs(), 30000) << "a date without a zone mark is local";
}

TEST_F(TimerTest, StopsAreSilentOrNotAndNeverTimeUp) {
    Timer timer(10);
    Listen(timer);
    timer.Start();
    timer.Stop(true);
    EXPECT_TRUE(calls.empty());
    timer.Start();
    timer.Stop();
    EXPECT_TRUE(calls.empty()) << "a plain stop is silent";
    timer.Start();
    timer.Stop(false);
    EXPECT_EQ(calls, (std::vector<std::string>{"stop"}));
    EXPECT_FALSE(timer.IsRunning());

    // A removed listener is no longer called.
    int extra = 0;
    auto counting = Utils::Events::Listener<>(this, [&extra] { ++extra; });
    timer.AddOnStopListener(counting);
    // A stop that is not silent calls its listeners even when the timer is already stopped.
    timer.Stop(false);
    timer.RemoveOnStopListener(counting);
    timer.Stop(false);
    EXPECT_EQ(extra, 1);
}

TEST_F(TimerTest, ZeroDurationReportsProgressZeroAndLongDurationsDoNotOverflow) {
    Timer zero(0);
    Listen(zero);
    zero.Start();
    TickFrames(zero, 1);
    ASSERT_EQ(progress.size(), 1u);
    // Without Tick's test for a zero duration this would be 0 / 0, which is NaN.
    EXPECT_EQ(progress[0], 0.0f);
    EXPECT_FALSE(std::isnan(progress[0]));

    Timer month(40 * 24 * 3600);  // past the 24.8 days that 32-bit milliseconds hold
    EXPECT_EQ(month.TimeLeftMs(), 40LL * 24 * 3600 * 1000);
    EXPECT_EQ(month.TimeLeft(), 40 * 24 * 3600);
}

}  // namespace
}  // namespace Utils::Timers
