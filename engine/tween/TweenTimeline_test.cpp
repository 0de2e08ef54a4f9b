/*
 * Drives tweens through Tweens and TweenHandle in a TestApp whose frames are stepped by hand, then
 * checks the values written, the callbacks run and the state the handles report. FloatTo animates
 * the fixture's value and Step advances 0.1 s per frame, so with a linear ease the expected
 * numbers follow from the frame count. The cases range from easing, delay and loops over direct
 * control and callbacks that change tweens to dead handles and bad settings.
 */
#include "engine/tween/TweenTimeline.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Cancellation.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // The default ease outlives a test, so one that changes it would alter the curves expected by
    // the next.
    void TearDown() override { Tweens::SetDefaultEase(Ease::OutQuad); }

    // The getter and setter refer to the fixture's value, so tests can change it between frames
    // and tweens in one test share it.
    TweenHandle FloatTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    // A frame of 0.1 s keeps the expected values round.
    void Step(int frames = 1) { app.Frames(frames, 0.1f); }

    testing::TestApp app;
    float value = 0;
};

TEST_F(TweenTest, ValueFollowsTheEaseThroughFrames) {
    struct Case {
        Ease ease;
        std::vector<float> expected;  // after each 0.25 s frame of a 1 s tween from 0 to 8
    };
    // At a quarter of the way InQuad gives 0.25 squared times 8, which is 0.5; OutQuad gives 1
    // minus 0.75 squared, times 8, which is 3.5.
    const std::vector<Case> cases = {
        {Ease::Linear, {2, 4, 6, 8}},
        {Ease::InQuad, {0.5f, 2, 4.5f, 8}},
        {Ease::Unset, {3.5f, 6, 7.5f, 8}},  // the default, OutQuad
    };
    for (const auto& c : cases) {
        value = 0;
        auto h = FloatTo(8, 1).SetEase(c.ease);
        for (float want : c.expected) {
            app.Frame(0.25f);
            EXPECT_NEAR(value, want, 1e-4f) << static_cast<int>(c.ease);
        }
        EXPECT_FALSE(h.IsActive()) << "auto-kill after completion";
    }
}

TEST_F(TweenTest, DefaultEaseIsReadWhileTheTweenRuns) {
    FloatTo(1, 1);
    // Changed after the tween was created: halfway, OutQuad would give 0.75 and linear gives 0.5.
    Tweens::SetDefaultEase(Ease::Linear);
    Step(5);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
}

TEST_F(TweenTest, DelayPostponesTheStartAndTheStartValueRead) {
    int starts = 0;
    auto h = FloatTo(10, 1).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(4);
    EXPECT_EQ(starts, 0);
    EXPECT_EQ(value, 0);
    value = 5;  // changed during the delay: the tween starts from here
    // Ten frames make 1 s, of which 0.5 s lies past the delay, so the value is halfway from 5 to
    // 10.
    Step(6);
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(value, 7.5f, 1e-4f);
    EXPECT_NEAR(h.Elapsed(), 0.5f, 1e-5f);
    Step(5);
    EXPECT_EQ(value, 10);
}

TEST_F(TweenTest, UnscaledTweensIgnoreTimeScaleZero) {
    float other = 0;
    FloatTo(1, 1).SetEase(Ease::Linear).SetUpdate(true);
    Tweens::To([&] { return other; }, [&](float v) { other = v; }, 1, 1).SetEase(Ease::Linear);
    Time::SetTimeScale(0);
    Step(5);
    EXPECT_NEAR(value, 0.5f, 1e-5f);
    EXPECT_EQ(other, 0);
    // At double scale one 0.1 s frame moves the scaled tween by 0.2, while the unscaled one goes
    // from 0.5 to 0.6.
    Time::SetTimeScale(2);
    Step(1);
    EXPECT_NEAR(value, 0.6f, 1e-5f);
    EXPECT_NEAR(other, 0.2f, 1e-5f);
}

// Covers three readings of the end value: 2 plus a relative 3 ends at 5; From plays from 1 to the
// current 5; a relative From starts at 5 plus 2 and returns to 5.
TEST_F(TweenTest, RelativeAndFrom) {
    value = 2;
    FloatTo(3, 1).SetEase(Ease::Linear).SetRelative();
    Step(10);
    EXPECT_FLOAT_EQ(value, 5);

    value = 5;
    FloatTo(1, 1).SetEase(Ease::Linear).From();
    EXPECT_EQ(value, 1) << "From applies the start value at once";
    Step(5);
    EXPECT_NEAR(value, 3, 1e-4f);
    Step(5);
    EXPECT_EQ(value, 5);

    value = 5;
    FloatTo(2, 1).SetEase(Ease::Linear).From(true);
    EXPECT_EQ(value, 7);
    Step(10);
    EXPECT_EQ(value, 5);
}

TEST_F(TweenTest, LoopTypes) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> expected;  // every 0.5 s of a 1 s linear tween from 0 to 1
        int stepCompletes;
    };
    // On an inner boundary the position already belongs to the next loop, so restart shows 0 at 1
    // s, yet the last loop holds its end value of 1. Yoyo ends at 0 after its way back, and
    // incremental adds 1 per loop.
    const std::vector<Case> cases = {
        {"restart", 3, LoopType::Restart, {0.5f, 0, 0.5f, 0, 0.5f, 1}, 3},
        {"yoyo", 2, LoopType::Yoyo, {0.5f, 1, 0.5f, 0}, 2},
        {"incremental", 3, LoopType::Incremental, {0.5f, 1, 1.5f, 2, 2.5f, 3}, 3},
    };
    for (const auto& c : cases) {
        value = 0;
        int steps = 0, completes = 0;
        auto h = FloatTo(1, 1)
                     .SetEase(Ease::Linear)
                     .SetLoops(c.loops, c.type)
                     .OnStepComplete([&] { ++steps; })
                     .OnComplete([&] { ++completes; });
        for (size_t i = 0; i < c.expected.size(); ++i) {
            // Two frames of 0.25 s make up each 0.5 s sample.
            app.Frames(2, 0.25f);  // a frame is capped at a third of a second
            EXPECT_NEAR(value, c.expected[i], 1e-4f) << c.name << " frame " << i;
        }
        EXPECT_EQ(steps, c.stepCompletes) << c.name;
        EXPECT_EQ(completes, 1) << c.name;
        EXPECT_FALSE(h.IsActive()) << c.name;
    }
}

TEST_F(TweenTest, InfiniteYoyoKeepsGoing) {
    int steps = 0;
    auto h =
        FloatTo(1, 0.1f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // Two frames fill one 0.1 s loop, so 1000 frames pass 500 boundaries. The count is even, which
    // puts the value back at the start.
    app.Frames(1000, 0.05f);
    EXPECT_TRUE(h.IsActive());
    EXPECT_EQ(steps, 500);
    EXPECT_NEAR(value, 0, 1e-3f);
    EXPECT_EQ(h.Duration(), Mathf::Infinity);
    h.Complete();  // an endless tween has no end
    EXPECT_TRUE(h.IsActive());
}

TEST_F(TweenTest, KillWithAndWithoutCompleting) {
    for (bool complete : {false, true}) {
        value = 0;
        std::vector<std::string> calls;
        auto h =
            FloatTo(1, 1).SetEase(Ease::Linear).OnComplete([&] { calls.push_back("complete"); }).OnKill([&] {
                calls.push_back("kill");
            });
        Step(3);
        // Completing auto-kills the tween inside the same call, so "kill" must follow "complete"
        // and appear only once.
        h.Kill(complete);
        EXPECT_FALSE(h.IsActive());
        EXPECT_NEAR(value, complete ? 1.0f : 0.3f, 1e-5f);
        const std::vector<std::string> want =
            complete ? std::vector<std::string>{"complete", "kill"} : std::vector<std::string>{"kill"};
        EXPECT_EQ(calls, want);
        Step(10);
        EXPECT_NEAR(value, complete ? 1.0f : 0.3f, 1e-5f) << "a killed tween stays put";
        h.Kill(complete);
        EXPECT_EQ(calls.size(), complete ? 2u : 1u) << "killing twice does nothing";
    }
}

TEST_F(TweenTest, CompleteJumpsToTheEndEvenDuringTheDelay) {
    int completes = 0, kills = 0;
    auto h = FloatTo(4, 1).SetDelay(5).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step();
    // Only 0.1 s of the 5 s delay has passed, so this one call has to skip the rest, start the
    // tween and finish it.
    h.Complete();
    EXPECT_EQ(value, 4);
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(kills, 1) << "auto-kill";
}

TEST_F(TweenTest, WithoutAutoKillPlaysBackAndForth) {
    int completes = 0;
    auto h = FloatTo(1, 1).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(12);
    EXPECT_TRUE(h.IsActive());
    EXPECT_TRUE(h.IsComplete());
    EXPECT_FALSE(h.IsPlaying());
    EXPECT_EQ(value, 1);

    h.PlayBackwards();
    EXPECT_TRUE(h.IsPlaying());
    Step(3);
    EXPECT_NEAR(value, 0.7f, 1e-5f);
    // Eight more frames would pass the start by 0.1 s; the position is held at 0 and playing
    // stops.
    Step(8);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(h.IsPlaying()) << "stops at the start";
    EXPECT_EQ(completes, 1) << "reaching the start is no completion";

    // Moving away from the end cleared the completed state, so arriving there again counts as a
    // second completion.
    h.PlayForward();
    Step(10);
    EXPECT_EQ(value, 1);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenTest, PauseGotoRewindRestart) {
    auto h = FloatTo(1, 1).SetEase(Ease::Linear).SetAutoKill(false);
    Step(2);
    h.Pause();
    Step(5);
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    EXPECT_FALSE(h.IsPlaying());
    h.Play();
    Step(1);
    EXPECT_NEAR(value, 0.3f, 1e-5f);

    h.Goto(0.75f);
    EXPECT_NEAR(value, 0.75f, 1e-5f);
    EXPECT_FALSE(h.IsPlaying()) << "Goto pauses unless told to play";
    h.Goto(0.5f, true);
    Step(1);
    EXPECT_NEAR(value, 0.6f, 1e-5f);

    // Rewind goes back to the start and stays there, whereas Restart below goes back and plays,
    // reaching 0.4 after four frames.
    h.Rewind();
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(h.IsPlaying());
    Step(3);
    EXPECT_EQ(value, 0);

    h.Restart();
    Step(4);
    EXPECT_NEAR(value, 0.4f, 1e-5f);
}

TEST_F(TweenTest, CallbacksMayKillOrCreateTweens) {
    // Kill itself from OnUpdate: nothing else of it runs.
    int updates = 0, completes = 0;
    // Declared ahead of the assignment because the callback captures it by reference and runs only
    // later, in a frame.
    TweenHandle self;
    self = FloatTo(1, 0.1f)
               .OnUpdate([&] {
                   ++updates;
                   self.Kill();
               })
               .OnComplete([&] { ++completes; });
    // The first 0.1 s frame already reaches the end, but OnUpdate runs before completion, and the
    // kill it makes stops the move there.
    Step(3);
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(completes, 0) << "killed in the frame it would have completed";
    EXPECT_FALSE(self.IsActive());

    // Start the next tween from OnComplete: a chain that runs to its end.
    value = 0;
    int chained = 0;
    std::function<void()> next = [&] {
        // Each completion starts a tween one higher until the third, so the value climbs through 1
        // and 2 to 3.
        if (++chained < 3) FloatTo(value + 1, 0.2f).SetEase(Ease::Linear).OnComplete(next);
    };
    FloatTo(1, 0.2f).SetEase(Ease::Linear).OnComplete(next);
    Step(20);
    EXPECT_EQ(chained, 3);
    EXPECT_FLOAT_EQ(value, 3);

    // Complete from OnUpdate.
    value = 0;
    TweenHandle early;
    // Complete moves the tween again from inside OnUpdate. The outer move must then stop, or the
    // completion would be counted twice.
    early = FloatTo(5, 1).OnUpdate([&] { early.Complete(); }).OnComplete([&] { ++completes; });
    Step();
    EXPECT_EQ(value, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(early.IsActive());
}

TEST_F(TweenTest, KillAllFromACallbackIsSafe) {
    int kills = 0;
    for (int i = 0; i < 5; ++i) FloatTo(1, 1).OnKill([&] { ++kills; });
    // This one ends in the first frame and kills the other five while that frame is still being
    // processed.
    FloatTo(1, 0.05f).OnComplete([] { Tweens::KillAll(); });
    Step();
    EXPECT_EQ(kills, 5);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST_F(TweenTest, LinkedTokenKillsTheTween) {
    CancellationSource cts;
    int kills = 0;
    auto h = FloatTo(1, 1).SetLink(cts.Token()).OnKill([&] { ++kills; });
    Step(2);
    cts.Cancel();
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(kills, 1);

    CancellationSource done;
    done.Cancel();
    // Linking to a token that is already cancelled kills the tween straight away, without a frame.
    EXPECT_FALSE(FloatTo(1, 1).SetLink(done.Token()).IsActive());
}

// A failing setter ends its own tween, while a failing callback is only logged; in both cases the
// other tweens must go on.
TEST_F(TweenTest, ThrowingSetterKillsOnlyThatTween) {
    Log::Capture log;
    auto bad = Tweens::To([] { return 0.0f; }, [](float) { throw std::runtime_error("setter broke"); }, 1, 1);
    auto good = FloatTo(1, 1).SetEase(Ease::Linear);
    Step(2);
    EXPECT_FALSE(bad.IsActive());
    EXPECT_TRUE(good.IsActive());
    EXPECT_NEAR(value, 0.2f, 1e-5f);
    EXPECT_TRUE(log.Contains("setter broke"));

    auto noisy = FloatTo(2, 1).OnUpdate([] { throw std::runtime_error("callback broke"); });
    Step(1);
    EXPECT_TRUE(noisy.IsActive()) << "a failing callback is logged, the tween goes on";
}

TEST_F(TweenTest, EmptyAndDeadHandlesAreHarmless) {
    TweenHandle empty;
    // Each call on an empty handle does nothing but still returns a handle, so a chain can
    // continue to its end.
    empty.SetEase(Ease::InBack).SetLoops(3).OnComplete([] {}).Kill(true);
    empty.Complete();
    empty.Restart();
    empty.Goto(1);
    EXPECT_FALSE(empty.IsActive());
    EXPECT_FALSE(empty.IsPlaying());
    EXPECT_EQ(empty.Elapsed(), 0);
    bool finished = false;
    // An empty handle counts as finished, so the listener runs at once and code that waits on it
    // is not left hanging.
    empty.WhenFinished([&] { finished = true; });
    EXPECT_TRUE(finished);

    auto dead = FloatTo(1, 1);
    // Killed before its first frame, so the setter has not run, and neither Restart nor
    // PlayForward may bring it back.
    dead.Kill();
    dead.SetDelay(2).Restart();
    dead.PlayForward();
    Step(20);
    EXPECT_EQ(value, 0);
}

TEST_F(TweenTest, BadSettingsFallBackWithAWarning) {
    Log::Capture log;
    // Each of the three settings gives its own warning: the duration becomes 0, the loops 1 and
    // the delay 0.
    auto h = FloatTo(1, -2).SetLoops(0).SetDelay(-1);
    EXPECT_EQ(h.Duration(), 0);
    EXPECT_GE(log.Count("warning"), 3);
    Step();
    EXPECT_EQ(value, 1) << "a zero-length tween ends on its first frame";
    EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenTest, WhenFinishedRunsOnCompletionOrKill) {
    int finished = 0;
    auto completed = FloatTo(1, 0.2f).WhenFinished([&] { ++finished; }).WhenFinished([&] { ++finished; });
    auto killed = FloatTo(1, 5).WhenFinished([&] { ++finished; });
    // Three frames pass the 0.2 s end, and both listeners of that tween run. The 5 s tween is
    // still playing and adds its call only when killed.
    Step(3);
    EXPECT_EQ(finished, 2);
    killed.Kill();
    EXPECT_EQ(finished, 3);
    killed.WhenFinished([&] { ++finished; });
    EXPECT_EQ(finished, 4) << "already finished: runs at once";
}

TEST_F(TweenTest, TimelineValuesAcrossLoops) {
    auto h = FloatTo(1, 1).SetEase(Ease::Linear).SetLoops(3);
    app.Frame(0.25f);
    app.Frame(0.25f);
    app.Frame(0.25f);
    app.Frame(0.25f);
    app.Frame(0.25f);
    // Five quarter-second frames give 1.25 s over all loops, which is one finished loop plus 0.25
    // s in the second.
    EXPECT_NEAR(h.Elapsed(), 1.25f, 1e-5f);
    EXPECT_NEAR(h.Elapsed(false), 0.25f, 1e-5f);
    EXPECT_EQ(h.CompletedLoops(), 1);
    EXPECT_FLOAT_EQ(h.Duration(), 3);
    EXPECT_FLOAT_EQ(h.Duration(false), 1);
}

}  // namespace
}  // namespace engine
