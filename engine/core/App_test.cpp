/*
 * Checks the frame loop from outside: ticks and event handlers record what ran, and each test
 * compares that record or the time values after some frames. Every test builds its own TestApp, so
 * registrations and time do not carry over. Time is moved by stepping frames or by advancing the
 * clocks directly, and a default frame is 1/60 s.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/App.h"
#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// The ticks are added in an order unlike that of the phases, so the expected list cannot come from
// registration order. The two entries of order 5 cover the tie.
TEST(AppTest, PhasesRunInOrderAndEntriesByOrderThenAddition) {
    testing::TestApp t;
    std::vector<std::string> seen;
    auto& app = t.app();
    app.AddTick(Phase::Render, 0, [&] { seen.push_back("render"); });
    app.AddTick(Phase::Update, 5, [&] { seen.push_back("update5"); });
    app.AddTick(Phase::Update, 1, [&] { seen.push_back("update1"); });
    app.AddTick(Phase::Update, 5, [&] { seen.push_back("update5b"); });
    app.AddTick(Phase::Cleanup, 0, [&] { seen.push_back("cleanup"); });
    app.AddTick(Phase::EndOfFrame, 0, [&] { seen.push_back("end"); });
    app.AddTick(Phase::LateUpdate, 0, [&] { seen.push_back("late"); });
    app.AddTick(Phase::FixedUpdate, 0, [&] { seen.push_back("fixed"); });
    app.AddTick(Phase::Input, 0, [&] { seen.push_back("input"); });
    // Exactly one fixed step long, so "fixed" appears once.
    t.Frame(0.02f);
    EXPECT_EQ(seen, (std::vector<std::string>{"input", "fixed", "update1", "update5", "update5b", "late", "end",
                                              "cleanup", "render"}));
}

TEST(AppTest, EntriesAddedOrRemovedDuringAPhase) {
    testing::TestApp t;
    auto& app = t.app();
    std::vector<std::string> seen;
    App::TickId second = 0, self = 0;
    app.AddTick(Phase::Update, 0, [&] {
        seen.push_back("first");
        // second is still 0 while the tick is being registered and gets its id before the first
        // frame. Removing it again in the next frame has no effect.
        if (second) app.RemoveTick(second);
        if (seen.size() == 1) app.AddTick(Phase::Update, 0, [&] { seen.push_back("added"); });
    });
    second = app.AddTick(Phase::Update, 1, [&] { seen.push_back("second"); });
    self = app.AddTick(Phase::Update, 2, [&] {
        seen.push_back("self");
        app.RemoveTick(self);
    });
    t.Frame();
    // "first" removes "second" before its turn comes, "added" waits for the next run of the phase,
    // and "self" finishes the call in which it removes itself.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "self"}));
    seen.clear();
    t.Frame();
    // "added" comes from the first frame. Because seen was cleared, its size is 1 again here and
    // another "added" is queued, which could run only in a third frame.
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "added"}));
}

TEST(AppTest, FixedStepsAccumulateAcrossFrameTimes) {
    struct Case {
        float frame;
        int frames;
        int expectedSteps;
    };
    // 0.02 s fixed step; the last case stalls: frames are clamped to a third of a second and
    // at most 8 steps run per frame.
    const std::vector<Case> cases = {
        {0.001f, 1000, 50}, {0.005f, 200, 50}, {0.016f, 125, 100}, {0.02f, 50, 50},
        {0.033f, 60, 99},   {0.05f, 20, 50},   {0.1f, 10, 50},     {1.0f, 3, 24},
    };
    for (const auto& c : cases) {
        testing::TestApp t;
        int steps = 0;
        t.app().AddTick(Phase::FixedUpdate, 0, [&] {
            ++steps;
            // Fixed ticks must see the step length whatever the frame length is.
            EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.02f);
        });
        t.Frames(c.frames, c.frame);
        EXPECT_EQ(steps, c.expectedSteps) << "frame " << c.frame << " x " << c.frames;
    }
}

TEST(AppTest, TimeScaleStopsScaledTimeOnly) {
    testing::TestApp t;
    t.Frames(60);
    Time::SetTimeScale(0);
    int fixed = 0;
    // Added after the first second has run, so it counts only steps taken while the scale is 0.
    t.app().AddTick(Phase::FixedUpdate, 0, [&] { ++fixed; });
    t.Frames(60);
    // Sixty frames at scale 1 make one second and the next sixty add nothing to scaled time, while
    // the unscaled and real clocks reach 2.
    EXPECT_NEAR(Time::TimeSinceStart(), 1.0, 1e-4);
    EXPECT_NEAR(Time::UnscaledTimeSinceStart(), 2.0, 1e-4);
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 2.0, 1e-4);
    EXPECT_EQ(Time::DeltaTime(), 0.f);
    EXPECT_EQ(fixed, 0);
    EXPECT_EQ(Time::FrameCount(), 120);
}

TEST(AppTest, RealTimeRunsOnWhileSuspended) {
    testing::TestApp t;
    t.Frame();
    // Moves the clock outside a frame. Real time is read from the clock and picks up the 300 s;
    // unscaled time only sums frame deltas and does not.
    t.clock().Advance(300);  // the app was in the background
    t.Frame();
    EXPECT_NEAR(Time::RealtimeSinceStartup(), 300 + 2.0 / 60, 1e-3);
    EXPECT_LT(Time::UnscaledTimeSinceStart(), 1.0) << "frame time is clamped, not the real clock";
}

TEST(AppTest, QuitRaisesFocusLossFirstAndOnlyOnce) {
    testing::TestApp t;
    std::vector<std::string> seen;
    t.app().OnFocusChanged.Add([&](bool f) { seen.push_back(f ? "focus" : "blur"); });
    // Registered before the after-focus handler, yet expected after it: RaiseQuit finishes both
    // focus events before it raises the quit events.
    t.app().OnQuitting.Add([&] { seen.push_back("quit"); });
    t.app().OnAfterFocusChanged.Add([&](bool f) { seen.push_back(f ? "after-focus" : "after-blur"); });
    t.app().OnAfterQuitting.Add([&] { seen.push_back("flush"); });
    t.app().RaiseFocus(true);  // already focused: no event
    t.app().RaiseQuit();
    t.app().RaiseQuit();
    EXPECT_EQ(seen, (std::vector<std::string>{"blur", "after-blur", "quit", "flush"}));
    EXPECT_TRUE(t.app().QuitRequested());
}

TEST(AppTest, RunStopsAfterFramesOrQuit) {
    testing::TestApp t;
    int frames = 0;
    t.app().AddTick(Phase::Update, 0, [&] {
        if (++frames == 5) t.app().Quit();
    });
    // The limit of 100 is far beyond the fifth frame, so only Quit can end the run there. The flag
    // is tested between frames, so the fifth frame still completes.
    t.app().Run(100, 1.0f / 60);
    EXPECT_EQ(frames, 5);
}

TEST(AppTest, SteppedRunsNeverGetAheadOfRealTime) {
    struct Case {
        const char* name;
        double realSecondsPerFrame;  // what each frame's work takes
        double expectedWait;
    };
    // 120 steps of 1/60 s make 2 s. In the fast case the last frame's work follows the last wait,
    // so only 119 frames of work shorten the waiting: 2.0 - 0.119 = 1.881 s. In the slow case no
    // real time has passed before the first step, which waits 1/60 s; after that, 0.05 s of work
    // per frame keeps real time ahead.
    const Case cases[] = {
        {"fast frames wait out the rest of each step", 0.001, 2.0 - 119 * 0.001},
        {"slow frames wait only for the first step", 0.05, 1.0 / 60},
    };
    for (const auto& c : cases) {
        testing::TestApp t;
        const auto gameStart = t.clock().UtcNowUnixMs();
        const auto realStart = t.realClock().UtcNowUnixMs();
        double waited = 0;
        bool ahead = false;
        // The comparison comes before the simulated work, at the point where game time is furthest
        // ahead. The extra 1 allows for rounding to whole milliseconds.
        t.app().AddTick(Phase::Update, 0, [&] {
            // Game time since the run began may never pass the real time since then.
            ahead |= t.clock().UtcNowUnixMs() - gameStart > t.realClock().UtcNowUnixMs() - realStart + 1;
            t.realClock().Advance(c.realSecondsPerFrame);
        });
        const double before = t.realClock().MonotonicSeconds();
        t.app().Run(120, 1.0f / 60);
        // Real time advances through the simulated work and the waits, so taking away the work
        // leaves the waits.
        waited = t.realClock().MonotonicSeconds() - before - 120 * c.realSecondsPerFrame;
        EXPECT_FALSE(ahead) << c.name;
        EXPECT_NEAR(waited, c.expectedWait, 1e-6) << c.name;
        EXPECT_EQ(t.app().GetTime().frameCount, 120) << c.name;
        EXPECT_NEAR(t.clock().MonotonicSeconds(), 2.0, 1e-4) << c.name << ": the game still steps 1/60 s";
    }
}

// The inner App goes out of scope first, and its destructor puts back the App it displaced.
TEST(AppTest, NestedAppsRestoreTheOuterOne) {
    testing::TestApp outer;
    {
        testing::TestApp inner;
        EXPECT_EQ(&App::Current(), &inner.app());
    }
    EXPECT_EQ(&App::Current(), &outer.app());
}

}  // namespace
}  // namespace engine
