/*
 * Checks when AwaitCompletion finishes and with what status, by stepping a TestApp and inspecting
 * the task between frames. Most tests share a fixture whose float is the tweened value. The
 * teardown test builds its own App inside a scope, because it has to look at the awaiter after
 * that App is gone.
 */
#include "engine/tween/TweenHandle.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/async/Async.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

class TweenAwaitTest : public ::testing::Test {
protected:
    // Members are constructed before this body runs, so app already exists here, and the scheduler
    // is requested before any test creates a tween.
    TweenAwaitTest() { TaskScheduler::Current(); }

    TweenHandle FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }

    testing::TestApp app;
    float value = 0;
};

TEST_F(TweenAwaitTest, CompletesWhenTheTweenCompletesOrIsKilled) {
    struct Case {
        const char* name;
        void (*finish)(const TweenHandle&);
        float expected;
    };
    // A negative expected value means the tween must have stopped short of its end, so the check
    // becomes seen < 2 instead of an exact match.
    const std::vector<Case> cases = {
        {"plays to the end", [](const TweenHandle&) {}, 2},
        {"killed", [](const TweenHandle& h) { h.Kill(); }, -1},
        {"killed completing", [](const TweenHandle& h) { h.Kill(true); }, 2},
    };
    for (const auto& c : cases) {
        value = 0;
        auto h = FloatTo(2, 0.5f);
        float seen = -1;
        auto task = Routines::Run([&]() -> Task<> {
            co_await h.AwaitCompletion();
            seen = value;
        });
        // Three frames start the tween and suspend the awaiter while staying well inside the 0.5 s
        // duration, so that finish acts on a running tween.
        app.Frames(3);
        EXPECT_EQ(task.Status(), TaskStatus::Pending) << c.name;
        c.finish(h);
        app.Frames(60);
        EXPECT_EQ(task.Status(), TaskStatus::Succeeded) << c.name << ": a kill does not fail the awaiter";
        if (c.expected >= 0)
            EXPECT_EQ(seen, c.expected) << c.name;
        else
            EXPECT_LT(seen, 2) << c.name;
    }
}

TEST_F(TweenAwaitTest, FinishedAndEmptyHandlesCompleteAtOnce) {
    auto dead = FloatTo(1, 1);
    dead.Kill();
    // No frame runs between the kill and this check, so the task has to be complete as soon as it
    // is returned.
    EXPECT_EQ(dead.AwaitCompletion().Status(), TaskStatus::Succeeded);
    EXPECT_EQ(TweenHandle{}.AwaitCompletion().Status(), TaskStatus::Succeeded);

    // The setter returns a reference to the temporary handle; auto copies it, so kept stays valid.
    auto kept = FloatTo(1, 0.1f).SetAutoKill(false);
    app.Frames(10);
    EXPECT_TRUE(kept.IsActive());
    EXPECT_EQ(kept.AwaitCompletion().Status(), TaskStatus::Succeeded) << "complete, though still alive";
}

TEST_F(TweenAwaitTest, AwaitingTwoTweensRunTogether) {
    float other = 0;
    auto a = FloatTo(1, 0.5f);
    auto b = Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1);
    auto seq = Tweens::Sequence();
    seq.AppendInterval(0.2f);
    auto task = Routines::Run([&]() -> Task<> {
        co_await WhenAll(a.AwaitCompletion(), b.AwaitCompletion(), seq.AwaitCompletion());
    });
    // At 0.6 s the 0.5 s tween and the 0.2 s sequence are done but the 1 s tween is not, so
    // WhenAll still waits. The next 0.5 s brings the total to 1.1 s and ends it.
    app.Seconds(0.6);
    EXPECT_EQ(task.Status(), TaskStatus::Pending);
    app.Seconds(0.5);
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(other, 1);
}

TEST_F(TweenAwaitTest, NestedTweenAwaitersFinishWithTheirSequence) {
    auto nested = FloatTo(1, 5);
    auto seq = Tweens::Sequence();
    seq.Append(nested);
    auto task = nested.AwaitCompletion();
    app.Frames(2);
    // Killing the sequence must resolve the nested tween's task within this call, as no frame
    // follows. The nested tween is far from its 5 s end, so it cannot have completed by itself.
    seq.Kill();
    EXPECT_EQ(task.Status(), TaskStatus::Succeeded);
}

TEST(TweenAwaitTeardownTest, AwaitersOfAnAppThatGoesAwayAreCancelledNotLeaked) {
    // Either service may go first at teardown, depending on which was created last.
    for (bool schedulerFirst : {true, false}) {
        float v = 0;
        bool resumed = false;
        Task<> outer;
        {
            testing::TestApp app;
            if (schedulerFirst) TaskScheduler::Current();
            auto h = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 10);
            if (!schedulerFirst) TaskScheduler::Current();
            // The lambda object dies with this statement while its coroutine lives on. Passing the
            // handle and flag as parameters copies them into the coroutine frame, whereas captures
            // would dangle.
            outer = [](TweenHandle tween, bool* flag) -> Task<> {
                co_await tween.AwaitCompletion();
                *flag = true;
            }(h, &resumed);
            app.Frames(2);
        }
        // Cancellation leaves the co_await as an exception, so the line setting the flag is never
        // reached.
        EXPECT_FALSE(resumed) << schedulerFirst;
        EXPECT_EQ(outer.Status(), TaskStatus::Canceled) << schedulerFirst;
    }
}

}  // namespace
}  // namespace engine
