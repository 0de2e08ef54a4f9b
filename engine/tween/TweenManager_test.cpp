/*
 * Tests how the manager treats tweens whose target, App or creation time matters: destroyed
 * targets, kills by target or id, creation during the tick, and handles kept after teardown. Game
 * objects supply real targets, and Gauge is a component whose level can be tweened through Fill.
 * Frames are stepped by hand, so values can be compared at known times.
 */
#include "engine/tween/TweenManager.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

struct Gauge : Component {
    float level = 0;
};

class TweenManagerTest : public ::testing::Test {
protected:
    // The setter goes through a raw pointer on purpose: only the target check keeps it from touching a
    // destroyed object, and the sanitizer build would catch it.
    TweenHandle Fill(Gauge* g, float end, float duration) {
        return Tweens::To([g] { return g->level; },
                          [g, this](float v) {
                              // Every write to the gauge is also counted, so a test can tell that
                              // the setter stopped running without reading a destroyed component.
                              g->level = v;
                              ++*writes;
                          },
                          end, duration)
            .SetTarget(g);
    }

    testing::TestApp app;
    // Held outside the gauge, so the count is still readable after the object is freed.
    std::shared_ptr<int> writes = std::make_shared<int>(0);
};

TEST_F(TweenManagerTest, DestroyedTargetKillsTheTweenWithoutTouchingIt) {
    auto* go = GameObject::Create("gauge");
    auto* gauge = go->AddComponent<Gauge>();
    int kills = 0, completes = 0;
    auto h = Fill(gauge, 1, 1).OnKill([&] { ++kills; }).OnComplete([&] { ++completes; });
    auto paused = Tweens::Move(go->GetTransform(), {1, 1, 1}, 1);
    paused.Pause();
    app.Frames(3);
    GameObject::Destroy(go);
    app.Frame();  // still alive through this frame's update; gone (and freed) at its end
    EXPECT_TRUE(h.IsActive());
    // Taken once the object is gone. Three more frames must add no writes, although the 1 s tween
    // would otherwise still be running.
    const int before = *writes;
    app.Frames(3);
    EXPECT_EQ(*writes, before);
    EXPECT_FALSE(h.IsActive());
    EXPECT_FALSE(paused.IsActive()) << "paused tweens die with their target too";
    EXPECT_EQ(kills, 1);
    // Losing the target counts as a plain kill: OnKill runs once and OnComplete does not.
    EXPECT_EQ(completes, 0);
    EXPECT_EQ(TweenManager::Current().ActiveCount(), 0);
}

TEST_F(TweenManagerTest, KillsAndQueriesByTarget) {
    auto* a = GameObject::Create("a");
    auto* b = GameObject::Create("b");
    auto* gauge = a->AddComponent<Gauge>();
    auto moveA = Tweens::Move(a->GetTransform(), {1, 0, 0}, 1);
    auto fillA = Fill(gauge, 1, 1);
    auto scaleA = Tweens::Scale(a->GetTransform(), 2.0f, 1);
    auto moveB = Tweens::Move(b->GetTransform(), {1, 0, 0}, 1);

    EXPECT_TRUE(Tweens::IsTweening(a->GetTransform()));
    EXPECT_TRUE(Tweens::IsTweening(a)) << "a game object matches its components' tweens";

    // The move and the scale target the transform, which gives 2. The fill targets the Gauge
    // component, so it survives until the game object itself is named below, which then finds just
    // that one.
    EXPECT_EQ(Tweens::Kill(a->GetTransform(), true), 2);
    EXPECT_FALSE(moveA.IsActive());
    EXPECT_EQ(a->GetTransform()->GetPosition(), Vector3(1, 0, 0)) << "killed with completion";
    EXPECT_TRUE(fillA.IsActive());
    EXPECT_EQ(Tweens::Kill(a), 1);
    EXPECT_FALSE(fillA.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(a));
    EXPECT_TRUE(moveB.IsActive());

    // A paused tween is still active, so the plain query finds it and the one asking for playing
    // tweens does not.
    moveB.Pause();
    EXPECT_TRUE(Tweens::IsTweening(b->GetTransform()));
    EXPECT_FALSE(Tweens::IsTweening(b->GetTransform(), true));
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenManagerTest, KillByIdAndKillAll) {
    float v = 0;
    auto set = [&v](float x) { v = x; };
    auto get = [&v] { return v; };
    auto tagged = Tweens::To(get, set, 1, 1).SetId("bar");
    auto other = Tweens::To(get, set, 1, 1).SetId("foo");
    auto seq = Tweens::Sequence();
    seq.Append(Tweens::To(get, set, 1, 1).SetId("bar"));
    // Two tweens carry this id, but one is nested and only roots are matched, hence 1. KillAll
    // then finds the foo tween and the sequence, hence 2.
    EXPECT_EQ(Tweens::KillById("bar"), 1) << "the nested one goes with its sequence";
    EXPECT_FALSE(tagged.IsActive());
    EXPECT_EQ(Tweens::KillAll(), 2);
    EXPECT_FALSE(other.IsActive());
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenManagerTest, TweensCreatedDuringTheTickStartNextFrame) {
    float v = 0, w = 0;
    Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 0.05f).OnComplete([&] {
        Tweens::To([&] { return w; }, [&](float x) { w = x; }, 1, 1).SetEase(Ease::Linear);
    });
    // This 0.1 s frame passes the 0.05 s duration, so OnComplete creates the second tween in the
    // middle of the tick. That tween must not move yet: w is still 0 here, and the next 0.1 s
    // frame takes it to 0.1 of its linear 1 s run.
    app.Frame(0.1f);
    EXPECT_EQ(v, 1);
    EXPECT_EQ(w, 0);
    app.Frame(0.1f);
    EXPECT_NEAR(w, 0.1f, 1e-5f);
}

TEST_F(TweenManagerTest, HandlesOutliveTheirApp) {
    // Declared outside the inner scope, along with v, so that both outlive the App whose manager
    // owned the tween.
    TweenHandle kept;
    float v = 0;
    {
        testing::TestApp other;
        kept = Tweens::To([&] { return v; }, [&](float x) { v = x; }, 1, 1).OnKill([] {
            FAIL() << "no callbacks";
        });
        other.Frames(2);
        EXPECT_TRUE(kept.IsActive());
    }
    EXPECT_FALSE(kept.IsActive());
    // Completing a dead tween must do nothing. If either call still jumped to the end, v would
    // become 1 and the last check would fail.
    kept.Complete();
    kept.Kill(true);
    EXPECT_LT(v, 1);
}

TEST_F(TweenManagerTest, ComponentTweensFollowTheUpdatePhaseOrder) {
    // Tweens run after component updates in the same frame, so a value set in Update is overwritten.
    struct Setter : Component {
        Gauge* g = nullptr;
        void Update() override { g->level = -5; }
    };
    auto* go = GameObject::Create("g");
    auto* gauge = go->AddComponent<Gauge>();
    go->AddComponent<Setter>()->g = gauge;
    // From makes the level run from 1 back to its current 0. After half of the linear second the
    // tween writes about 0.5 over the -5 that Setter stored earlier in the frame; in the opposite
    // order, -5 would remain.
    Fill(gauge, 1, 1).SetEase(Ease::Linear).From();
    app.Frame(0.5f);
    EXPECT_NE(gauge->level, -5);
}

}  // namespace
}  // namespace engine
