/*
 * Runs the transform shortcuts on objects in a test app and compares the pose with values worked
 * out by hand, at the end and at telling moments in between. Similar shortcuts share one loop over
 * a table whose rows hold closures that start a tween and read or check the result. The tweens
 * last 1 second, which is ten of the fixture's usual frames. Shakes are random, so they are judged
 * by limits and by their return to the start.
 */
#include "engine/tween/TransformTweens.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/testing/TestApp.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenTimeline.h"

namespace engine {
namespace {

void ExpectNear(Vector3 a, Vector3 b, float tol, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, tol) << what;
    EXPECT_NEAR(a.y, b.y, tol) << what;
    EXPECT_NEAR(a.z, b.z, tol) << what;
}

float AngleBetween(Quaternion a, Quaternion b) {
    return Quaternion::Angle(a, b);
}

class TransformTweenTest : public ::testing::Test {
protected:
    // Runs after the members are built, so app already exists when the object is created.
    void SetUp() override {
        go = GameObject::Create("subject");
        t = go->GetTransform();
    }
    // 0.1 is not exact in binary, so values part-way through a tween are compared with a
    // tolerance.
    void Step(int frames = 1) { app.Frames(frames, 0.1f); }

    testing::TestApp app;
    GameObject* go = nullptr;
    Transform* t = nullptr;
};

TEST_F(TransformTweenTest, ShortcutsReachTheirEndValues) {
    struct Case {
        const char* name;
        std::function<TweenHandle(Transform*)> start;
        std::function<void(Transform*)> check;
    };
    // A parent 10 units along x makes world and local results differ: LocalMove to (1, 0, 0) has
    // to end at world (11, 0, 0), while Move ignores the offset.
    auto parent = GameObject::Create("parent")->GetTransform();
    parent->SetPosition({10, 0, 0});
    const std::vector<Case> cases = {
        {"Move",
         [](Transform* x) {
             return Tweens::Move(x, {1, 2, 3}, 1);
         },
         [](Transform* x) {
             ExpectNear(x->GetPosition(), {1, 2, 3}, 1e-5f, "Move");
         }},
        {"MoveY", [](Transform* x) { return Tweens::MoveY(x, 4, 1); },
         [](Transform* x) {
             ExpectNear(x->GetPosition(), {10, 4, 0}, 1e-5f, "MoveY");
         }},
        {"LocalMove",
         [](Transform* x) {
             return Tweens::LocalMove(x, {1, 0, 0}, 1);
         },
         [](Transform* x) {
             ExpectNear(x->GetPosition(), {11, 0, 0}, 1e-5f, "LocalMove");
         }},
        {"LocalMoveX", [](Transform* x) { return Tweens::LocalMoveX(x, -2, 1); },
         [](Transform* x) {
             ExpectNear(x->GetLocalPosition(), {-2, 0, 0}, 1e-5f, "LocalMoveX");
         }},
        {"Scale", [](Transform* x) { return Tweens::Scale(x, 3.0f, 1); },
         [](Transform* x) {
             ExpectNear(x->GetLocalScale(), {3, 3, 3}, 1e-5f, "Scale");
         }},
        {"ScaleX", [](Transform* x) { return Tweens::ScaleX(x, 0, 1); },
         [](Transform* x) {
             ExpectNear(x->GetLocalScale(), {0, 1, 1}, 1e-5f, "ScaleX");
         }},
        {"Rotate quaternion", [](Transform* x) { return Tweens::Rotate(x, Quaternion::Euler(0, 90, 0), 1); },
         [](Transform* x) { EXPECT_LT(AngleBetween(x->GetRotation(), Quaternion::Euler(0, 90, 0)), 0.01f); }},
        {"LocalRotate euler",
         [](Transform* x) {
             return Tweens::LocalRotate(x, Vector3{30, 0, 45}, 1);
         },
         [](Transform* x) {
             EXPECT_LT(AngleBetween(x->GetLocalRotation(), Quaternion::Euler(30, 0, 45)), 0.01f);
         }},
        {"LookAt",
         [](Transform* x) {
             // The object stands at (10, 0, 0), so the direction is (0, 0, -5), normalised to (0,
             // 0, -1).
             return Tweens::LookAt(x, {10, 0, -5}, 1);
         },
         [](Transform* x) {
             ExpectNear(x->Forward(), {0, 0, -1}, 1e-4f, "LookAt");
         }},
    };
    for (const auto& c : cases) {
        // A new child for each row starts from a fresh pose, so MoveY finds and keeps the parent's
        // x of 10.
        auto* obj = GameObject::Create(c.name, parent);
        auto h = c.start(obj->GetTransform());
        // The target link is what lets the tween be killed through its transform.
        EXPECT_EQ(h.Timeline()->Target(), obj->GetTransform()) << c.name;
        Step(10);
        c.check(obj->GetTransform());
        EXPECT_FALSE(h.IsActive()) << c.name;
    }
}

TEST_F(TransformTweenTest, EulerRotationModes) {
    struct Case {
        const char* name;
        Vector3 end;
        RotateMode mode;
        bool relative;
        float zAtHalf;  // degrees of z rotation half-way
    };
    // The middle tells a full turn from none: -360 ends where it began but stands at -180
    // half-way. 270 the short way is -90, so its half is -45.
    const std::vector<Case> cases = {
        {"fast takes the short way", {0, 0, 270}, RotateMode::Fast, false, -45},
        {"beyond 360 counts turns", {0, 0, 720}, RotateMode::FastBeyond360, false, 360},
        {"relative spins in full", {0, 0, -360}, RotateMode::Fast, true, -180},
    };
    for (const auto& c : cases) {
        // The relative row adds to the current rotation, so its end matches c.end only when it
        // starts from identity.
        t->SetRotation(Quaternion::Identity());
        auto h = Tweens::Rotate(t, c.end, 1, c.mode).SetEase(Ease::Linear).SetRelative(c.relative);
        Step(5);
        EXPECT_LT(AngleBetween(t->GetRotation(), Quaternion::Euler(0, 0, c.zAtHalf)), 0.01f) << c.name;
        Step(5);
        EXPECT_LT(AngleBetween(t->GetRotation(), Quaternion::Euler(c.end)), 0.01f) << c.name;
    }
}

TEST_F(TransformTweenTest, PunchesAndShakesReturnToTheStart) {
    struct Case {
        const char* name;
        std::function<TweenHandle()> start;
        // Rotation rows turn a fixed vector by the rotation, so that they too give a Vector3 to
        // compare.
        std::function<Vector3()> read;
    };
    // A pose away from zero, unit scale and identity shows that the tweens return to what they
    // found, not to a default.
    t->SetLocalPosition({1, 2, 3});
    t->SetLocalScale({2, 2, 2});
    t->SetLocalEulerAngles({0, 30, 0});
    const std::vector<Case> cases = {
        {"PunchPosition",
         [&] {
             return Tweens::PunchPosition(t, {0, 1, 0}, 1);
         },
         [&] { return t->GetLocalPosition(); }},
        {"PunchScale",
         [&] {
             return Tweens::PunchScale(t, {-0.2f, 0.2f, 0}, 1, 10, 1);
         },
         [&] { return t->GetLocalScale(); }},
        {"PunchRotation",
         [&] {
             return Tweens::PunchRotation(t, {0, 0, 20}, 1);
         },
         [&] { return t->GetLocalRotation() * Vector3::Right(); }},
        {"ShakePosition", [&] { return Tweens::ShakePosition(t, 1, 0.5f); },
         [&] { return t->GetLocalPosition(); }},
        {"ShakeScale",
         [&] {
             return Tweens::ShakeScale(t, 1, Vector3{0.3f, 0.3f, 0});
         },
         [&] { return t->GetLocalScale(); }},
        {"ShakeRotation", [&] { return Tweens::ShakeRotation(t, 1, 30.0f); },
         [&] { return t->GetLocalRotation() * Vector3::Right(); }},
    };
    for (const auto& c : cases) {
        const Vector3 before = c.read();
        auto h = c.start();
        float moved = 0;
        // Nine frames stay inside the tween and the tenth ends it. The largest distance is kept
        // because a single frame may fall where the swing crosses the start.
        for (int i = 0; i < 9; ++i) {
            Step();
            moved = std::max(moved, Vector3::Distance(c.read(), before));
        }
        EXPECT_GT(moved, 0.05f) << c.name << " never moved";
        Step();
        ExpectNear(c.read(), before, 1e-4f, c.name);
        EXPECT_FALSE(h.IsActive()) << c.name;
    }
}

TEST_F(TransformTweenTest, ShakeStaysWithinStrengthOnItsAxes) {
    t->SetLocalPosition({5, 5, 5});
    // The arguments after the strength are 20 moves per second, 90 degrees of randomness, snapping
    // on and no fade.
    Tweens::ShakePosition(t, 1, Vector3{2, 0, 0}, 20, 90, true, false);
    for (int i = 0; i < 10; ++i) {
        Step();
        Vector3 p = t->GetLocalPosition();
        // With one free axis a key is 2 or -2, or 0 at the ends, and blending cannot go past its
        // two keys. The start is a whole number, so rounding also stays within 3 to 7.
        EXPECT_LE(std::abs(p.x - 5), 2.0f + 1e-4f);
        // Exact equality holds, because zero strength leaves an offset of 0 and rounding 5 gives
        // 5.
        EXPECT_EQ(p.y, 5);
        EXPECT_EQ(p.z, 5);
        EXPECT_EQ(p.x, std::round(p.x)) << "snapping";
    }
}

TEST_F(TransformTweenTest, PunchSwingsFartherOutWithMoreElasticity) {
    // Gives the deepest point below the start as a positive number, or 0 if the punch never went
    // below. The short 0.01 second frames come close to the extremes of the swings.
    auto maxBelow = [&](float elasticity) {
        t->SetLocalPosition({0, 0, 0});
        Tweens::PunchPosition(t, {0, 1, 0}, 1, 10, elasticity).SetEase(Ease::Linear);
        float lowest = 0;
        for (int i = 0; i < 100; ++i) {
            app.Frame(0.01f);
            lowest = std::min(lowest, t->GetLocalPosition().y);
        }
        return -lowest;
    };
    EXPECT_NEAR(maxBelow(0), 0, 1e-6f);
    EXPECT_GT(maxBelow(1), 0.5f);
}

TEST_F(TransformTweenTest, JumpPeaksAtPowerAboveTheLine) {
    t->SetPosition({0, 1, 0});
    auto h = Tweens::Jump(t, {4, 3, 0}, 2, 1, 1).SetEase(Ease::Linear);
    Step(5);
    // The straight line is at (2, 2, 0) half-way; the hop adds the power.
    ExpectNear(t->GetPosition(), {2, 4, 0}, 1e-4f, "one hop at its middle");
    Step(5);
    ExpectNear(t->GetPosition(), {4, 3, 0}, 1e-5f, "end");

    t->SetPosition({0, 0, 0});
    Tweens::Jump(t, {8, 0, 0}, 1, 2, 1).SetEase(Ease::Linear);
    // Two hops over 8 units last 0.5 second each: at 0.25 the first peaks at x = 2 and height 1,
    // and at 0.5 it touches down at x = 4.
    app.Frame(0.25f);
    ExpectNear(t->GetPosition(), {2, 1, 0}, 1e-4f, "first of two hops");
    app.Frame(0.25f);
    ExpectNear(t->GetPosition(), {4, 0, 0}, 1e-4f, "between hops");
}

TEST_F(TransformTweenTest, PathPassesThroughItsWaypoints) {
    t->SetPosition({0, 0, 0});
    auto h = Tweens::Path(t, {{1, 0, 0}, {1, 1, 0}, {3, 1, 0}}, 1, PathType::Linear).SetEase(Ease::Linear);
    std::vector<Vector3> seen;
    for (int i = 0; i < 4; ++i) {
        app.Frame(0.25f);
        seen.push_back(t->GetPosition());
    }
    // Constant speed over a length of 4: each quarter is one unit further along.
    ExpectNear(seen[0], {1, 0, 0}, 1e-4f, "first waypoint");
    ExpectNear(seen[1], {1, 1, 0}, 1e-4f, "second waypoint");
    ExpectNear(seen[2], {2, 1, 0}, 1e-4f, "half of the last leg");
    ExpectNear(seen[3], {3, 1, 0}, 1e-5f, "end");

    // Two mirror-image curves: the join is reached half-way and the end exactly.
    t->SetPosition({0, 0, 0});
    // Six points are two segments of two controls and an end point, the first ending at (1, 0, 0).
    // Equal lengths put that join at half the time.
    Tweens::Path(t, {{0, 1, 0}, {1, 1, 0}, {1, 0, 0}, {1, -1, 0}, {2, -1, 0}, {2, 0, 0}}, 1,
                 PathType::CubicBezier, 10)
        .SetEase(Ease::Linear);
    app.Frame(0.5f / 2);
    app.Frame(0.5f / 2);
    ExpectNear(t->GetPosition(), {1, 0, 0}, 1e-3f, "segment end");
    Step(5);
    ExpectNear(t->GetPosition(), {2, 0, 0}, 1e-5f, "path end");
}

TEST_F(TransformTweenTest, BadInputIsLoggedNotFatal) {
    Log::Capture log;
    EXPECT_FALSE(Tweens::Move(nullptr, {1, 1, 1}, 1).IsActive());
    EXPECT_FALSE(Tweens::ShakePosition(nullptr, 1).IsActive());
    // The two errors counted below come from the null transforms; a Bezier list that is not a
    // multiple of three and a hop count of 0 only warn, and both calls go ahead.
    auto odd = Tweens::Path(t, {{1, 0, 0}, {2, 0, 0}}, 1, PathType::CubicBezier);
    auto none = Tweens::Jump(t, {1, 0, 0}, 1, 0, 1);
    EXPECT_EQ(log.Count("error"), 2);
    EXPECT_GE(log.Count("warning"), 3);
    // 1.2 seconds, past the 1 second given to both tweens.
    Step(12);
    ExpectNear(t->GetPosition(), {1, 0, 0}, 1e-5f, "the jump still lands");
}

}  // namespace
}  // namespace engine
