/*
 * Checks on a stepped test app that a timed cancel reaches its awaiter in the expected frame under
 * several clocks and time scales, and that a source cancelled by hand first leaves neither pending
 * work nor a logged error.
 */
#include "engine/async/CancelAfter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/async/Routines.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

TEST(CancelAfterTest, CancelsOnTheFrameLoopAfterTheDelay) {
    struct Case {
        const char* name;
        DelayType type;
        float timeScale;
        bool linked;      // the awaiter listens to a source linked to the cancelled one
        int cancelFrame;  // -1: never within 30 frames
    };
    // Frames last 1/60 s, so 0.1 s is reached in frame 6. At half speed each frame adds 1/120 s
    // and it takes 12; at scale 0 the scaled clock stands still.
    const std::vector<Case> cases = {
        {"scaled", DelayType::Scaled, 1, false, 6},
        {"scaled, slowed", DelayType::Scaled, 0.5f, false, 12},
        {"scaled, paused", DelayType::Scaled, 0, false, -1},
        {"unscaled, paused", DelayType::Unscaled, 0, false, 6},
        {"through a linked source", DelayType::Realtime, 1, true, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        testing::TestApp t;
        TaskScheduler::Current();
        Time::SetTimeScale(c.timeScale);
        CancellationSource timeout;
        CancellationSource other;
        auto linked = CancellationSource::CreateLinked({other.Token(), timeout.Token()});
        CancellationToken token = c.linked ? linked.Token() : timeout.Token();
        int canceledAt = -1;
        Routines::Run([&]() -> Task<> {
            try {
                // 1000 s cannot pass in 30 frames, so this wait can end only through the token.
                co_await Delay(1000, DelayType::Unscaled, Phase::Update, token);
            } catch (const OperationCanceledException&) {
                canceledAt = Time::FrameCount();
            }
        }).Forget();
        CancelAfter(timeout, 0.1f, c.type);
        t.Frames(30);
        EXPECT_EQ(canceledAt, c.cancelFrame) << "in the tick that cancels";
        // A case that expects no cancel has -1 here, so a positive frame also says that the source
        // must be cancelled.
        EXPECT_EQ(timeout.IsCancellationRequested(), c.cancelFrame > 0);
    }
}

TEST(CancelAfterTest, ASourceCancelledEarlierIsLeftAlone) {
    testing::TestApp t;
    TaskScheduler::Current();
    Log::Capture log;
    CancellationSource source;
    CancelAfter(source, 0.5f);
    t.Frame();
    // The 0.5 s would end near frame 30; cancelling after frame 1 and stepping 60 more would
    // reveal a timer left behind.
    source.Cancel();
    t.Frames(60);
    EXPECT_EQ(TaskScheduler::Current().PendingCount(), 0u) << "the pending cancel ended with the source";
    EXPECT_EQ(log.Count("error"), 0);
}

}  // namespace
}  // namespace engine
