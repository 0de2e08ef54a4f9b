/*
 * Plays tween sequences frame by frame in a test app and checks which nested tween or callback
 * acts at which moment. The tweens write plain floats and the callbacks record names or counts; a
 * test builds a timeline, steps time forward and compares those traces with values worked out by
 * hand. Children go in before the first step, because a started sequence refuses more. Later tests
 * cover ownership: what a sequence controls, what it refuses and how a destroyed target ends it.
 */
#include "engine/tween/SequenceHandle.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    // Both closures hold v by reference, so the float has to outlive the tween's last update.
    // Linear ease makes expected values plain fractions: end 1 over 1 second gives 0.25 after one
    // frame.
    TweenHandle Linear(float& v, float end, float duration) {
        return Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration).SetEase(Ease::Linear);
    }
    // A quarter second is exact in binary, so four steps make exactly 1 second and land on a
    // tween's boundary.
    void Step(int frames = 1) { app.Frames(frames, 0.25f); }

    testing::TestApp app;
    float x = 0, y = 0, z = 0;
    std::vector<std::string> fired;
};

TEST_F(SequenceTest, PlacesAppendJoinInsertIntervalsAndCallbacks) {
    // 0.0-1.0 x; 0.0-0.5 y (joined); 1.0-1.5 interval; callback "end" at 1.5;
    // 0.25-0.75 z (inserted); callback "mid" at 0.75.
    auto seq = Tweens::Sequence();
    // Join shares the start of the tween appended before it. The Insert calls take absolute times
    // and lie inside the existing length here, so the total stays 1 second of x plus the 0.5
    // interval.
    seq.Append(Linear(x, 1, 1))
        .Join(Linear(y, 1, 0.5f))
        .AppendInterval(0.5f)
        .AppendCallback([&] { fired.push_back("end"); })
        .Insert(0.25f, Linear(z, 1, 0.5f))
        .InsertCallback(0.75f, [&] { fired.push_back("mid"); })
        .OnComplete([&] { fired.push_back("complete"); });
    EXPECT_FLOAT_EQ(seq.Duration(), 1.5f);

    struct Expect {
        float x, y, z;
        std::vector<std::string> fired;
    };
    // One row per frame, the first at 0.25 seconds. A callback fires in the frame that lands on
    // its time, so "mid" shows in the row for 0.75. The last row runs past the end to show that
    // nothing fires twice.
    const std::vector<Expect> frames = {
        {0.25f, 0.5f, 0, {}},
        {0.5f, 1, 0.5f, {}},
        {0.75f, 1, 1, {"mid"}},
        {1, 1, 1, {"mid"}},
        {1, 1, 1, {"mid"}},
        {1, 1, 1, {"mid", "end", "complete"}},
        {1, 1, 1, {"mid", "end", "complete"}},
    };
    for (size_t i = 0; i < frames.size(); ++i) {
        Step();
        EXPECT_NEAR(x, frames[i].x, 1e-5f) << "frame " << i;
        EXPECT_NEAR(y, frames[i].y, 1e-5f) << "frame " << i;
        EXPECT_NEAR(z, frames[i].z, 1e-5f) << "frame " << i;
        EXPECT_EQ(fired, frames[i].fired) << "frame " << i;
    }
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, LaterTweensStartWhereEarlierOnesLeftTheValue) {
    auto seq = Tweens::Sequence();
    seq.Append(Linear(x, 4, 1)).Append(Linear(x, 8, 1));
    // After 1.5 seconds the second tween is half done: from 4 to 8 gives 6. Had it read its start
    // when appended, at 0, x would be 4.
    Step(6);
    EXPECT_NEAR(x, 6, 1e-5f);

    // A frame that jumps over a whole tween still chains through it.
    float w = 0;
    auto fast = Tweens::Sequence();
    fast.Append(Linear(w, 1, 0.05f)).Append(Linear(w, 3, 0.4f));
    // The 0.25 second frame spends 0.05 on the first tween and leaves 0.2 of the second's 0.4, so
    // w is half-way from 1 to 3, at 2.
    Step();
    EXPECT_NEAR(w, 1 + 2 * (0.2f / 0.4f), 1e-5f);
}

TEST_F(SequenceTest, PrependIntervalAndNestedDelayShiftTheTimeline) {
    auto seq = Tweens::Sequence();
    // The child's delay counts as part of its length: 0.5 + 0.25 + 0.5 = 1.25. x first moves after
    // 0.75 seconds, which is the third frame.
    seq.Append(Linear(x, 1, 0.5f).SetDelay(0.25f)).PrependInterval(0.5f);
    EXPECT_FLOAT_EQ(seq.Duration(), 1.25f);
    Step(3);
    EXPECT_NEAR(x, 0, 1e-5f);
    Step();
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    Step();
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayCallbacksOncePerLoop) {
    int starts = 0, steps = 0;
    auto seq = Tweens::Sequence();
    seq.AppendCallback([&] { ++starts; }).Append(Linear(x, 1, 0.5f)).SetLoops(3).OnStepComplete([&] {
        ++steps;
    });
    Step();
    EXPECT_EQ(starts, 1);
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    // Time 0.75 is half-way through the second 0.5 second pass, so the callback at position 0 has
    // fired again.
    Step(2);
    EXPECT_EQ(starts, 2);
    EXPECT_NEAR(x, 0.5f, 1e-5f) << "the nested tween restarts from its start value";
    Step(3);
    EXPECT_EQ(starts, 3);
    EXPECT_EQ(steps, 3);
    EXPECT_EQ(x, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, YoyoPlaysTheNestedTweensBackwards) {
    auto seq = Tweens::Sequence();
    seq.Append(Linear(x, 1, 0.5f)).Append(Linear(y, 1, 0.5f)).SetLoops(-1, LoopType::Yoyo);
    Step(4);
    EXPECT_EQ(x, 1);
    EXPECT_EQ(y, 1);
    // At 1.25 seconds the second pass runs backwards and stands at position 0.75: y is back to 0.5
    // and x has not begun to return. At 2.0 both are 0 and the third pass goes forward.
    Step();
    EXPECT_EQ(x, 1);
    EXPECT_NEAR(y, 0.5f, 1e-5f);
    Step(3);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    Step();
    EXPECT_NEAR(x, 0.5f, 1e-5f);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(SequenceTest, InfiniteLoopWithLeadingIntervalAndSequenceEase) {
    int passes = 0;
    auto seq = Tweens::Sequence();
    seq.Append(Linear(x, 1, 1)).PrependInterval(1).AppendCallback([&] { ++passes; });
    seq.SetEase(Ease::InQuad).SetLoops(-1);
    Step(4);  // sequence time InQuad(0.5) * 2 = 0.5: still in the interval
    EXPECT_EQ(x, 0);
    Step(2);  // InQuad(0.75) * 2 = 1.125
    EXPECT_NEAR(x, 0.125f, 1e-5f);
    Step(2);
    EXPECT_EQ(passes, 1);
    // 4 more seconds are two more passes of 2 seconds.
    Step(16);
    EXPECT_EQ(passes, 3);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(SequenceTest, NestedSequencesAndNestedCallbacks) {
    int innerCompletes = 0;
    auto inner = Tweens::Sequence();
    inner.Append(Linear(y, 1, 0.5f)).OnComplete([&] { ++innerCompletes; });
    auto outer = Tweens::Sequence();
    outer.Append(Linear(x, 1, 0.5f)).Append(inner);
    Step(3);
    EXPECT_EQ(x, 1);
    EXPECT_NEAR(y, 0.5f, 1e-5f);
    Step();
    EXPECT_EQ(y, 1);
    EXPECT_EQ(innerCompletes, 1);
    EXPECT_FALSE(outer.IsActive());
}

TEST_F(SequenceTest, NestedTweensAreControlledByTheSequence) {
    Log::Capture log;
    int nestedKills = 0;
    bool nestedFinished = false;
    auto nested = Linear(x, 1, 1).OnKill([&] { ++nestedKills; }).WhenFinished([&] { nestedFinished = true; });
    auto seq = Tweens::Sequence();
    seq.Append(nested);
    Step();
    // A nested tween's state belongs to its sequence, so both calls leave only a warning and x
    // still reaches 0.5 on the next frame.
    nested.Kill();
    nested.Pause();
    EXPECT_TRUE(nested.IsActive());
    EXPECT_TRUE(nested.IsPlaying());
    EXPECT_GE(log.Count("warning"), 2);
    Step();
    EXPECT_NEAR(x, 0.5f, 1e-5f);

    seq.Pause();
    EXPECT_FALSE(nested.IsPlaying());
    // Killing the parent ends the child too: its OnKill runs once, and WhenFinished fires though
    // the tween never reached its end.
    seq.Kill();
    EXPECT_FALSE(nested.IsActive());
    EXPECT_EQ(nestedKills, 1);
    EXPECT_TRUE(nestedFinished);
}

TEST_F(SequenceTest, CompleteAndKillFromInsideASequence) {
    auto seq = Tweens::Sequence();
    // The callback completes the sequence from inside its own update at 0.25. The jump to the end
    // still runs the "end" callback, and then OnComplete.
    seq.Append(Linear(x, 1, 1))
        .InsertCallback(0.25f, [&] { seq.Complete(); })
        .AppendCallback([&] { fired.push_back("end"); })
        .OnComplete([&] { fired.push_back("complete"); });
    Step();
    EXPECT_EQ(x, 1);
    EXPECT_EQ(fired, (std::vector<std::string>{"end", "complete"}));

    auto killer = Tweens::Sequence();
    // y reaches 0.5 on the second frame and the kill takes effect there; the two frames left do
    // not move it.
    killer.Append(Linear(y, 1, 1).OnUpdate([&] {
        if (y >= 0.5f) killer.Kill();
    }));
    Step(4);
    EXPECT_NEAR(y, 0.5f, 1e-5f);
    EXPECT_FALSE(killer.IsActive());
}

TEST_F(SequenceTest, RefusesWhatItCannotTake) {
    Log::Capture log;
    auto started = Linear(x, 1, 1);
    Step();
    auto seq = Tweens::Sequence();
    seq.Append(started);  // already playing on its own
    seq.Append(seq);      // itself
    seq.Append(TweenHandle{});
    auto dead = Linear(y, 1, 1);
    dead.Kill();
    seq.Append(dead);
    EXPECT_EQ(seq.Duration(), 0);
    EXPECT_GE(log.Count("warning"), 4);

    auto ok = Tweens::Sequence();
    ok.Append(Linear(z, 1, 1));
    Step();
    ok.Append(Linear(y, 1, 1));  // after the start
    EXPECT_FLOAT_EQ(ok.Duration(), 1);
    EXPECT_TRUE(started.IsActive()) << "refused tweens keep playing on their own";
}

struct Box : Component {
    float v = 0;
};

TEST_F(SequenceTest, ADestroyedNestedTargetKillsTheWholeSequence) {
    auto* go = GameObject::Create("box");
    auto* box = go->AddComponent<Box>();
    int kills = 0;
    auto seq = Tweens::Sequence();
    seq.Append(Linear(x, 1, 1))
        .Append(Tweens::Property(
            box, &Box::v, [](Box& b, float v) { b.v = v; }, 1.0f, 1))
        .OnKill([&] { ++kills; });
    Step();
    GameObject::Destroy(go);
    // Time is then 0.75 and the Box tween would begin at 1.0, so a dead target ends the sequence
    // even before its tween is reached.
    Step(2);  // destroyed at the end of the first
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(kills, 1);
}

}  // namespace
}  // namespace engine
