/*
 * Pins down the exact frame and phase in which each kind of wait resumes, on a stepped app at 60
 * frames per second. Loop records the running phase and can run a function at a chosen frame,
 * phase and tick order; routines started there note a Stamp when they continue. Tables cover the
 * timing rules, and separate tests cover clocks, queue order, cancellation and failing predicates.
 * Most tests end by checking that the scheduler holds no more waiters than expected.
 */
#include "engine/async/Delay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <limits>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/async/Routines.h"
#include "engine/async/Task.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// A moment on the frame loop; two are equal when both frame and phase match.
struct Stamp {
    int frame;
    Phase phase;
    bool operator==(const Stamp&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Stamp& s) {
    // Indexed by the value of Phase, so the names must stay in the order of that enum.
    static const char* names[] = {"Input", "FixedUpdate", "Update", "LateUpdate", "EndOfFrame", "Cleanup", "Render"};
    return os << "frame " << s.frame << " " << names[static_cast<int>(s.phase)];
}

// A stepped app at 60 fps that knows which phase is running.
class Loop {
public:
    Loop() {
        TaskScheduler::Current();
        // Gives every phase a tick with the lowest possible order, so phase_ is up to date before
        // other ticks of that phase look at it. The ticks hold this, so a Loop must stay where it
        // was built.
        for (int p = 0; p < static_cast<int>(Phase::Count); ++p)
            app().AddTick(static_cast<Phase>(p), std::numeric_limits<int>::min(),
                          [this, p] { phase_ = static_cast<Phase>(p); });
    }
    App& app() { return t.app(); }
    Stamp Now() const { return {Time::FrameCount(), phase_}; }
    // Runs fn once, in the given phase and tick order of the given frame.
    void At(int frame, Phase phase, int order, std::function<void()> fn) {
        // The done flag lives in the closure and limits fn to one run, even if the phase runs
        // several times in that frame.
        app().AddTick(phase, order, [this, frame, fn = std::move(fn), done = false]() mutable {
            if (done || Time::FrameCount() != frame) return;
            done = true;
            fn();
        });
    }
    std::size_t Pending() { return TaskScheduler::Current().PendingCount(); }

    testing::TestApp t;

private:
    Phase phase_ = Phase::Render;
};

// Frame 3 contains a fixed step, so routines can be started in FixedUpdate as well.
constexpr int kStart = 3;

TEST(DelayTest, ContinuationsResumeInTheRequestedPhaseOfTheRightFrame) {
    using Wait = std::function<detail::FrameAwaiter()>;
    struct Case {
        const char* name;
        Phase phase;  // where the routine starts, in frame kStart
        int order;
        Wait wait;
        Stamp resumed;
        // True if the co_await is expected to continue without suspending.
        bool synchronous = false;
    };
    // The order of the scheduler's own tick: a routine started at order 0 comes before it, one at
    // tasks + 50 after it, which decides whether a Yield still resumes in the same frame.
    const int tasks = TickOrder::Tasks;
    // A delay ends in the first run at or past its due time: 0.03 s from frame 3 has seen 0.0167 s
    // in frame 4 and 0.0333 s in frame 5, so it ends in frame 5.
    const std::vector<Case> cases = {
        // Counting starts with the next frame's delta: six frames of 1/60 s reach 0.1 s.
        {"Delay before the task tick", Phase::Update, 0, [] { return Delay(0.1f); }, {9, Phase::Update}},
        {"Delay after the task tick", Phase::Update, tasks + 50, [] { return Delay(0.1f); }, {9, Phase::Update}},
        {"Delay from LateUpdate", Phase::LateUpdate, 0, [] { return Delay(0.1f); }, {9, Phase::Update}},
        {"Delay into LateUpdate", Phase::Update, 0, [] { return Delay(0.1f, DelayType::Scaled, Phase::LateUpdate); },
         {9, Phase::LateUpdate}},
        {"Delay into EndOfFrame", Phase::Update, 0,
         [] { return Delay(0.1f, DelayType::Scaled, Phase::EndOfFrame); }, {9, Phase::EndOfFrame}},
        {"Delay just under two frames", Phase::Update, 0, [] { return Delay(0.03f); }, {5, Phase::Update}},
        {"DelayMs", Phase::Update, 0, [] { return DelayMs(100); }, {9, Phase::Update}},
        {"Delay(0) is a yield", Phase::Update, 0, [] { return Delay(0); }, {3, Phase::Update}},
        {"negative Delay is a yield", Phase::Update, tasks + 50, [] { return Delay(-2); }, {4, Phase::Update}},
        // Fixed steps of 0.02 s at 60 fps run in frames 2, 3, 4, 5, 6, 8: 0.05 s after frame 3 is frame 6.
        {"Delay in fixed time", Phase::Update, 0, [] { return Delay(0.05f, DelayType::Scaled, Phase::FixedUpdate); },
         {6, Phase::FixedUpdate}},
        {"NextFrame before the task tick", Phase::Update, 0, [] { return NextFrame(); }, {4, Phase::Update}},
        {"NextFrame from FixedUpdate", Phase::FixedUpdate, 0, [] { return NextFrame(); }, {4, Phase::Update}},
        {"NextFrame from LateUpdate", Phase::LateUpdate, 0, [] { return NextFrame(); }, {4, Phase::Update}},
        {"NextFrame into LateUpdate", Phase::Update, 0, [] { return NextFrame(Phase::LateUpdate); },
         {4, Phase::LateUpdate}},
        {"NextFrame from EndOfFrame", Phase::EndOfFrame, 50, [] { return NextFrame(Phase::EndOfFrame); },
         {4, Phase::EndOfFrame}},
        {"DelayFrames(3)", Phase::Update, 0, [] { return DelayFrames(3); }, {6, Phase::Update}},
        {"DelayFrames(0) is a yield", Phase::Update, 0, [] { return DelayFrames(0); }, {3, Phase::Update}},
        {"Yield before the task tick", Phase::Update, 0, [] { return Yield(); }, {3, Phase::Update}},
        {"Yield after the task tick", Phase::Update, tasks + 50, [] { return Yield(); }, {4, Phase::Update}},
        {"Yield from LateUpdate", Phase::LateUpdate, 0, [] { return Yield(); }, {4, Phase::Update}},
        {"Yield into LateUpdate", Phase::Update, 0, [] { return Yield(Phase::LateUpdate); }, {3, Phase::LateUpdate}},
        {"WaitForEndOfFrame", Phase::Update, 0, [] { return WaitForEndOfFrame(); }, {3, Phase::EndOfFrame}},
        {"WaitForEndOfFrame from EndOfFrame", Phase::EndOfFrame, 50, [] { return WaitForEndOfFrame(); },
         {4, Phase::EndOfFrame}},
        {"WaitForFixedUpdate", Phase::Update, 0, [] { return WaitForFixedUpdate(); }, {4, Phase::FixedUpdate}},
        {"WaitForFixedUpdate inside a step", Phase::FixedUpdate, 0, [] { return WaitForFixedUpdate(); },
         {3, Phase::FixedUpdate}},
        {"WaitUntil already true", Phase::Update, 0, [] { return WaitUntil([] { return true; }); },
         {3, Phase::Update}, true},
        {"WaitUntil", Phase::Update, 0, [] { return WaitUntil([] { return Time::FrameCount() >= 5; }); },
         {5, Phase::Update}},
        {"WaitUntil in LateUpdate", Phase::Update, 0,
         [] { return WaitUntil([] { return Time::FrameCount() >= 5; }, Phase::LateUpdate); }, {5, Phase::LateUpdate}},
        {"WaitWhile", Phase::Update, 0, [] { return WaitWhile([] { return Time::FrameCount() < 7; }); },
         {7, Phase::Update}},
        {"WaitWhile already false", Phase::LateUpdate, 0, [] { return WaitWhile([] { return false; }); },
         {3, Phase::LateUpdate}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop;
        std::optional<Stamp> resumed;
        bool synchronous = false;
        loop.At(kStart, c.phase, c.order, [&] {
            Routines::Run([&]() -> Task<> {
                // The awaitable is made inside the routine, so its clock is read in the phase and
                // frame that the case asks for.
                co_await c.wait();
                resumed = loop.Now();
            }).Forget();
            // Read as soon as Run returns: a stamp that is already there means that the wait did
            // not suspend.
            synchronous = resumed.has_value();
        });
        // The latest expected resume is in frame 9, so 12 frames leave room to notice a late one.
        loop.t.Frames(12);
        ASSERT_TRUE(resumed.has_value());
        EXPECT_EQ(*resumed, c.resumed);
        EXPECT_EQ(synchronous, c.synchronous);
        EXPECT_EQ(loop.Pending(), 0u);
    }
}

TEST(DelayTest, AwaitsBetweenFramesCountFromTheNextFrame) {
    Loop loop;
    std::vector<Stamp> seen;
    Routines::Run([&]() -> Task<> {
        // No frame has run yet, so frame 1 is the first to count and six frames of 1/60 s end in
        // frame 6. NextFrame then gives frame 7.
        co_await Delay(0.1f);  // before the first frame
        seen.push_back(loop.Now());
        co_await NextFrame();
        seen.push_back(loop.Now());
    }).Forget();
    loop.t.Frames(10);
    EXPECT_EQ(seen, (std::vector<Stamp>{{6, Phase::Update}, {7, Phase::Update}}));
}

TEST(DelayTest, ClocksFollowTheirTimeBase) {
    struct Case {
        DelayType type;
        float timeScale;
        int frames;  // frames of 1/60 s until a 0.1 s delay ends; 0: not within 100 frames
    };
    // At scale 2 each frame adds 1/30 s, so 0.1 s takes 3 frames; at 0.5 it takes 12. The unscaled
    // and realtime rows stay at 6 whatever the scale.
    const std::vector<Case> cases = {
        {DelayType::Scaled, 1, 6},    {DelayType::Scaled, 0.5f, 12}, {DelayType::Scaled, 2, 3},
        {DelayType::Scaled, 0, 0},    {DelayType::Unscaled, 0.5f, 6}, {DelayType::Unscaled, 0, 6},
        {DelayType::Realtime, 0, 6},  {DelayType::Realtime, 3, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << static_cast<int>(c.type) << " scale " << c.timeScale);
        Loop loop;
        Time::SetTimeScale(c.timeScale);
        int frames = 0;
        Routines::Run([&]() -> Task<> {
            co_await Delay(0.1f, c.type);
            frames = Time::FrameCount();
        }).Forget();
        loop.t.Frames(100);
        EXPECT_EQ(frames, c.frames);
        // The scale is set through a static call, so it is put back before the next case.
        Time::SetTimeScale(1);
    }
}

TEST(DelayTest, ScaledDelayResumesWhenTimeScaleComesBack) {
    Loop loop;
    Time::SetTimeScale(0);
    int frame = 0;
    Routines::Run([&]() -> Task<> {
        co_await Delay(0.1f);
        frame = Time::FrameCount();
    }).Forget();
    // At scale 0 these 50 frames add nothing to the scaled clock, so the whole 0.1 s is still to
    // come.
    loop.t.Frames(50);
    EXPECT_EQ(frame, 0);
    Time::SetTimeScale(1);
    loop.t.Frames(10);
    // Frames 51 to 56 supply the six steps of 1/60 s.
    EXPECT_EQ(frame, 56);
}

TEST(DelayTest, RealtimeDelaysCountTimeInTheBackground) {
    Loop loop;
    // One frame runs first, so the waits start from the clocks of a real frame.
    loop.t.Frame();
    std::vector<std::string> ended;
    auto wait = [&](DelayType type, const char* name) {
        Routines::Run([&, type, name]() -> Task<> {
            co_await Delay(5, type);
            ended.push_back(name);
        }).Forget();
    };
    wait(DelayType::Realtime, "realtime");
    wait(DelayType::Unscaled, "unscaled");
    wait(DelayType::Scaled, "scaled");
    loop.t.clock().Advance(10);  // suspended: no frames
    // Moving the clock resumes nobody by itself; waiters are looked at when a frame runs.
    EXPECT_TRUE(ended.empty());
    loop.t.Frame();
    // Frame deltas are clamped to a third of a second, so only real time saw the ten seconds.
    EXPECT_EQ(ended, (std::vector<std::string>{"realtime"}));
}

TEST(DelayTest, TimersWithManyDueTimesResumeInOrderAndCancelledOnesLeaveTheQueue) {
    Loop loop;
    struct Entry {
        int frames;
        bool cancel;
        int resumedAt = -1;
        bool canceled = false;
        CancellationSource source;
    };
    // Sized once and not grown afterwards, as the routines keep references to their entries across
    // the wait.
    std::vector<Entry> entries(300);
    std::uint32_t seed = 7;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // The fixed seed gives the same sequence in every run, and the unsigned arithmetic wraps
        // by definition.
        seed = seed * 1664525u + 1013904223u;
        // Yields 1 to 40 frames. With 300 entries for 40 values, many must share a due frame,
        // which the order check below relies on.
        entries[i].frames = 1 + static_cast<int>((seed >> 8) % 40);
        // Cancels entries 0, 3, 6 and so on, 100 of the 300.
        entries[i].cancel = i % 3 == 0;
    }
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        Routines::Run([&, i]() -> Task<> {
            auto& e = entries[i];
            try {
                co_await DelayFrames(e.frames, Phase::Update, e.source.Token());
                e.resumedAt = Time::FrameCount();
                order.push_back(i);
            } catch (const OperationCanceledException&) {
                e.canceled = true;
            }
        }).Forget();
    }
    // Everything is queued before the first Cancel, so cancelled entries have to be taken out from
    // the middle of the queue.
    EXPECT_EQ(loop.Pending(), entries.size());
    for (auto& e : entries)
        if (e.cancel) e.source.Cancel();
    // The longest wait is 40 frames, so all of them are over after 45.
    loop.t.Frames(45);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(entries[i].canceled, entries[i].cancel);
        // The waits began before frame 1, so the frame of resumption equals the number of frames
        // asked for.
        EXPECT_EQ(entries[i].resumedAt, entries[i].cancel ? -1 : entries[i].frames);
    }
    // Same due frame: registration order.
    for (std::size_t k = 1; k < order.size(); ++k) {
        const auto &a = entries[order[k - 1]], &b = entries[order[k]];
        // Comparing neighbours is enough, because an order that holds for each adjacent pair holds
        // for the whole list.
        EXPECT_TRUE(a.frames < b.frames || (a.frames == b.frames && order[k - 1] < order[k]));
    }
    EXPECT_EQ(loop.Pending(), 0u);
}

TEST(DelayTest, ThousandsOfFrameLoopsKeepTheirOrderWhileSomeAreCancelledMidRun) {
    Loop loop;
    constexpr int kCount = 3000;
    std::vector<CancellationSource> sources(kCount);
    std::vector<int> runs(kCount, 0);
    std::vector<int> lastFrameOrder;
    int canceled = 0;
    for (int i = 0; i < kCount; ++i) {
        Routines::Run([&, i]() -> Task<> {
            try {
                for (;;) {
                    // Each pass queues the routine again, so the order of the routines has to
                    // survive frame after frame.
                    co_await NextFrame(Phase::Update, sources[i].Token());
                    ++runs[i];
                    // Frame 4 is the last one stepped; the indices recorded in it must still be
                    // ascending after the cancellations.
                    if (Time::FrameCount() == 4) lastFrameOrder.push_back(i);
                    // Every fifth routine cancels a later one that is already queued for this run.
                    if (Time::FrameCount() == 2 && i % 5 == 0 && i + 3 < kCount) sources[i + 3].Cancel();
                }
            } catch (const OperationCanceledException&) {
                ++canceled;
            }
        }).Forget();
    }
    loop.t.Frames(4);
    int expectedCanceled = 0;
    for (int i = 0; i < kCount; ++i) {
        // Routine 0 cancels 3, routine 5 cancels 8, up to 2995 cancelling 2998. The target is
        // behind its canceller in the same run, so it has counted frame 1 but not frame 2. That
        // makes 600 cut routines and 2400 that run in all four frames.
        const bool cut = i >= 3 && (i - 3) % 5 == 0;
        expectedCanceled += cut;
        ASSERT_EQ(runs[i], cut ? 1 : 4) << i;
    }
    EXPECT_EQ(canceled, expectedCanceled);
    EXPECT_TRUE(std::is_sorted(lastFrameOrder.begin(), lastFrameOrder.end()));
    EXPECT_EQ(static_cast<int>(lastFrameOrder.size()), kCount - expectedCanceled);
    // The surviving loops do not end; each is waiting for its next frame.
    EXPECT_EQ(loop.Pending(), static_cast<std::size_t>(kCount - expectedCanceled));
}

TEST(DelayTest, WaitersQueuedBehindALongRunCanStillBeCancelled) {
    Loop loop;
    constexpr int kGroup = 2500;  // popping one group compacts the in-order queue with the other still in it
    // One source per routine, so that single waiters can be cancelled without touching their
    // neighbours.
    std::vector<CancellationSource> sources(2 * kGroup);
    std::vector<std::string> outcome(2 * kGroup);
    for (int i = 0; i < 2 * kGroup; ++i) {
        Routines::Run([&, i]() -> Task<> {
            try {
                // The first 2500 are due in frame 1, the others in frame 2, all in one queue.
                co_await DelayFrames(i < kGroup ? 1 : 2, Phase::Update, sources[i].Token());
                // Appended and not assigned, so a routine that resumed twice would show up as a
                // doubled word.
                outcome[i] += "ran";
            } catch (const OperationCanceledException&) {
                outcome[i] += "canceled";
            }
        }).Forget();
    }
    loop.t.Frame();
    // Picks the first two and the last waiter of the second group, after the first group has left
    // the queue. A stale position would cancel the wrong waiter or none.
    for (int i : {kGroup, kGroup + 1, 2 * kGroup - 1}) sources[i].Cancel();
    loop.t.Frame();
    for (int i = 0; i < 2 * kGroup; ++i) {
        const bool cut = i == kGroup || i == kGroup + 1 || i == 2 * kGroup - 1;
        ASSERT_EQ(outcome[i], cut ? "canceled" : "ran") << i;
    }
    EXPECT_EQ(loop.Pending(), 0u);
}

TEST(DelayTest, CancellationResumesAtTheNextRunOfThePhaseNeverInsideCancel) {
    struct Case {
        const char* name;
        Phase cancelPhase;
        // A negative order means that a routine cancels from within the task tick instead of a
        // separate tick.
        int cancelOrder;
        Phase waitPhase;
        Stamp resumed;
    };
    // All cancels come in frame 5. If the waiting phase has its task tick still to come or is in
    // it, the waiter resumes in frame 5; if it has passed, in frame 6. The fixed step of frame 5
    // runs before Update, hence 6 for the last row.
    const std::vector<Case> cases = {
        {"cancelled before the task tick", Phase::Update, 0, Phase::Update, {5, Phase::Update}},
        {"cancelled by a routine in the task tick", Phase::Update, -1, Phase::Update, {5, Phase::Update}},
        {"cancelled after the task tick", Phase::Update, TickOrder::Tasks + 50, Phase::Update, {6, Phase::Update}},
        {"cancelled in Cleanup", Phase::Cleanup, 0, Phase::Update, {6, Phase::Update}},
        {"waiting in LateUpdate", Phase::Update, 0, Phase::LateUpdate, {5, Phase::LateUpdate}},
        {"waiting in FixedUpdate", Phase::Update, 0, Phase::FixedUpdate, {6, Phase::FixedUpdate}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Loop loop;
        CancellationSource source;
        std::vector<std::string> log;
        std::optional<Stamp> resumed;
        Routines::Run([&]() -> Task<> {
            try {
                // 100 s is far more than the 8 frames stepped, so only the cancellation can end
                // it.
                co_await Delay(100, DelayType::Scaled, c.waitPhase, source.Token());
                log.push_back("delay ended");
            } catch (const OperationCanceledException&) {
                log.push_back("canceled");
                resumed = loop.Now();
            }
        }).Forget();
        auto cancel = [&] {
            source.Cancel();
            // Logged right after Cancel; if the waiter resumed inside that call, "canceled" would
            // come first in the list.
            log.push_back("Cancel returned");
        };
        if (c.cancelOrder >= 0) {
            loop.At(5, c.cancelPhase, c.cancelOrder, cancel);
        } else {
            Routines::Run([&]() -> Task<> {
                // This wait is polled in the task tick, so the cancel falls in the middle of the
                // run that also serves the delay.
                co_await WaitUntil([] { return Time::FrameCount() == 5; });
                cancel();
            }).Forget();
        }
        loop.t.Frames(8);
        EXPECT_EQ(log, (std::vector<std::string>{"Cancel returned", "canceled"}));
        ASSERT_TRUE(resumed.has_value());
        EXPECT_EQ(*resumed, c.resumed);
        EXPECT_EQ(loop.Pending(), 0u);
    }
}

TEST(DelayTest, CancelledWaitsStopPollingAndAlreadyCancelledTokensThrowAtTheAwait) {
    Loop loop;
    CancellationSource source;
    int polls = 0;
    bool canceled = false;
    Routines::Run([&]() -> Task<> {
        try {
            // Every check raises polls, so the counter shows exactly how often the predicate was
            // called.
            co_await WaitUntil([&] { return ++polls > 1000; }, Phase::Update, source.Token());
        } catch (const OperationCanceledException&) {
            canceled = true;
        }
    }).Forget();
    loop.t.Frames(3);
    EXPECT_EQ(polls, 4);  // at the call, then once per frame
    source.Cancel();
    loop.t.Frames(3);
    EXPECT_TRUE(canceled);
    // Still 4: neither the frame that delivers the cancellation nor the later ones call the
    // predicate again.
    EXPECT_EQ(polls, 4);

    std::vector<std::string> thrown;
    Routines::Run([&]() -> Task<> {
        for (int kind = 0; kind < 3; ++kind) {
            try {
                if (kind == 0) co_await Delay(1, DelayType::Scaled, Phase::Update, source.Token());
                if (kind == 1) co_await NextFrame(Phase::Update, source.Token());
                // The predicate is already true, so this would continue normally if the token were
                // not checked before it.
                if (kind == 2) co_await WaitUntil([] { return true; }, Phase::Update, source.Token());
            } catch (const OperationCanceledException&) {
                thrown.push_back(std::to_string(Time::FrameCount()));
            }
        }
    }).Forget();
    // Six frames have been stepped so far and none follows, so all three exceptions were thrown
    // during the Run call.
    EXPECT_EQ(thrown, (std::vector<std::string>{"6", "6", "6"})) << "synchronously, without waiting a frame";
}

TEST(DelayTest, PredicateFailuresReachTheAwaiter) {
    Loop loop;
    std::vector<std::string> caught;
    for (bool atCall : {true, false}) {
        Routines::Run([&, atCall]() -> Task<> {
            auto failing = [&, atCall]() -> bool {
                // With atCall the very first check throws; otherwise the predicate returns false
                // until the poll in frame 2 throws.
                if (atCall || Time::FrameCount() == 2) throw std::runtime_error(atCall ? "at call" : "polled");
                return false;
            };
            try {
                co_await WaitUntil(failing);
            } catch (const std::runtime_error& e) {
                caught.push_back(e.what());
            }
        }).Forget();
    }
    // Only the failure of the first check is here yet, as no frame has run.
    EXPECT_EQ(caught, (std::vector<std::string>{"at call"}));
    loop.t.Frames(2);
    EXPECT_EQ(caught, (std::vector<std::string>{"at call", "polled"}));

    bool invalid = false;
    Routines::Run([&]() -> Task<> {
        try {
            // An empty predicate is reported as an exception at the await, again without a frame.
            co_await WaitUntil(nullptr);
        } catch (const std::invalid_argument&) {
            invalid = true;
        }
    }).Forget();
    EXPECT_TRUE(invalid);
}

TEST(DelayTest, PhasesWithoutATaskTickFallBackToUpdateWithAWarning) {
    Loop loop;
    Log::Capture log;
    std::optional<Stamp> resumed;
    Routines::Run([&]() -> Task<> {
        // Render has no task tick, so the wait moves to Update. It starts before any frame, so it
        // ends in frame 1.
        co_await NextFrame(Phase::Render);
        resumed = loop.Now();
    }).Forget();
    loop.t.Frames(2);
    ASSERT_TRUE(resumed.has_value());
    EXPECT_EQ(*resumed, (Stamp{1, Phase::Update}));
    // The fallback warns once for the single wait, not on each of the two frames.
    EXPECT_EQ(log.Count("warning"), 1);
}

TEST(DelayTest, RoutinesLoopingOnYieldRunOncePerFrame) {
    Loop loop;
    int runs = 0;
    Routines::Run([&]() -> Task<> {
        for (;;) {
            // Counts passes: the first happens in the Run call, then each pass needs two frames,
            // one for Yield and one for Delay(0). Passes 2 and 3 therefore begin in frames 2 and
            // 4.
            ++runs;
            co_await Yield();
            co_await Delay(0);
        }
    }).Forget();
    loop.t.Frames(4);
    EXPECT_EQ(runs, 3);  // Yield and Delay(0) resumed in the same tick would spin
}

}  // namespace
}  // namespace engine
