/*
 * Pins down the conventions of the math types: rounding, angle signs, rotation order, matrix
 * layout, clip space and the results for degenerate input. Tables of cases are run through the
 * functions, and the failure messages name the inputs. The Near overloads compare raw components,
 * while SameRotation and NearAngles accept different representations of the same value. The curve
 * tests also use Log::Capture to count the warnings that rejected edits produce.
 */
#include "engine/core/Math.h"

#include <cmath>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Sine and cosine of 45 degrees, which is also the half angle of a 90 degree rotation in a
// quaternion.
constexpr float kHalfSqrt2 = 0.70710678f;

// The value types stay usable in constant expressions (tables of tunables rely on it).
static_assert(Vector3::Cross(Vector3::Right(), Vector3::Up()) == Vector3::Forward());
// Small whole numbers are exact in float, so == is enough here: (1, 1, 1) + (1, 2, 3) = (2, 3, 4).
static_assert(Matrix4x4::Translate({1, 2, 3}).MultiplyPoint3x4({1, 1, 1}) == Vector3(2, 3, 4));
// -1 = -1 * 3 + 2, hence 2. The colour blend clamps its factor of 2 to 1 and stops at white.
static_assert(Mathf::Modulo(-1, 3) == 2 &&
              Color::Lerp(Color::Black(), Color::White(), 2.0f) == Color::White());

std::string Str(Vector3 v) {
    return fmt::format("({}, {}, {})", v.x, v.y, v.z);
}
std::string Str(Quaternion q) {
    return fmt::format("({}, {}, {}, {})", q.x, q.y, q.z, q.w);
}

// The tolerance is absolute and applies per component. A NaN component fails, because comparing
// NaN with <= is false.
testing::AssertionResult Near(Vector3 actual, Vector3 expected, float tol = 1e-5f) {
    if (std::abs(actual.x - expected.x) <= tol && std::abs(actual.y - expected.y) <= tol &&
        std::abs(actual.z - expected.z) <= tol)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Str(actual) << " is not " << Str(expected);
}
// Widening sets z to 0 on both sides, so the result depends on x and y alone.
testing::AssertionResult Near(Vector2 actual, Vector2 expected, float tol = 1e-5f) {
    return Near(Vector3(actual), Vector3(expected), tol);
}
// This one is sensitive to sign: q and -q do not match. Use it where the exact components matter
// and SameRotation where the orientation does.
testing::AssertionResult Near(Quaternion actual, Quaternion expected, float tol = 1e-5f) {
    if (std::abs(actual.x - expected.x) <= tol && std::abs(actual.y - expected.y) <= tol &&
        std::abs(actual.z - expected.z) <= tol && std::abs(actual.w - expected.w) <= tol)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Str(actual) << " is not " << Str(expected);
}
// q and -q are the same rotation.
testing::AssertionResult SameRotation(Quaternion actual, Quaternion expected, float tol = 1e-5f) {
    // For unit quaternions the dot product is the cosine of half the angle between them. With the
    // default tolerance the half angle may reach about 0.26 degrees, so rotations up to roughly
    // half a degree apart pass. Inputs must be unit length, since longer ones inflate the dot
    // product.
    if (std::abs(Quaternion::Dot(actual, expected)) >= 1.0f - tol) return testing::AssertionSuccess();
    return testing::AssertionFailure() << Str(actual) << " is not the rotation " << Str(expected);
}
// Compares through DeltaAngle, so 359.9999 and 0 count as neighbours. It therefore says nothing
// about the range in which the angles are reported.
testing::AssertionResult NearAngles(Vector3 actual, Vector3 expected, float tolDegrees) {
    for (int i = 0; i < 3; ++i)
        if (std::abs(Mathf::DeltaAngle(actual[i], expected[i])) > tolDegrees)
            return testing::AssertionFailure() << Str(actual) << " is not " << Str(expected);
    return testing::AssertionSuccess();
}

// ---- Mathf

TEST(Mathf, ModuloIsNeverNegativeForPositiveDivisor) {
    struct Case {
        int a, b, expected;
    };
    // The result takes the sign of the divisor: -7 = -3 * 3 + 2 gives 2, and 7 = -3 * -3 - 2 gives
    // -2. A divisor of 0 yields 0. INT_MIN with -1 has its own row because the built-in % is
    // undefined there, the quotient being too large for int.
    for (const Case& c : std::vector<Case>{{7, 3, 1},
                                           {-1, 3, 2},
                                           {-3, 3, 0},
                                           {-7, 3, 2},
                                           {0, 5, 0},
                                           {7, -3, -2},
                                           {5, 0, 0},
                                           {INT_MIN, -1, 0}})
        EXPECT_EQ(Mathf::Modulo(c.a, c.b), c.expected) << c.a << " mod " << c.b;

    struct FloatCase {
        float a, b, expected;
    };
    // The row with -1e-10 is the delicate one: adding the divisor 1 rounds to exactly 1.0 in
    // float, which lies outside the half-open range [0, 1), so 0 is expected.
    for (const FloatCase& c : std::vector<FloatCase>{{5.5f, 2.0f, 1.5f},
                                                     {-0.5f, 2.0f, 1.5f},
                                                     {-2.0f, 2.0f, 0.0f},
                                                     {-1e-10f, 1.0f, 0.0f},
                                                     {3.0f, 0.0f, 0.0f}})
        EXPECT_FLOAT_EQ(Mathf::Modulo(c.a, c.b), c.expected) << c.a << " mod " << c.b;
}

TEST(Mathf, RepeatAndPingPong) {
    struct Case {
        float t, length, repeat, pingPong;
    };
    // Repeat has a period of length, PingPong one of twice the length with the second half
    // mirrored. For t = 3 and length 2, Repeat gives 3 - 2 = 1 and PingPong 4 - 3 = 1. They part
    // at t = 2, where Repeat drops to 0 and PingPong peaks at 2. For t = -0.5 Repeat gives 1.5,
    // but PingPong mirrors to 0.5. A length of 0 gives 0 in both.
    for (const Case& c : std::vector<Case>{
             {0.0f, 2.0f, 0.0f, 0.0f},
             {1.0f, 2.0f, 1.0f, 1.0f},
             {2.0f, 2.0f, 0.0f, 2.0f},
             {3.0f, 2.0f, 1.0f, 1.0f},
             {4.0f, 2.0f, 0.0f, 0.0f},
             {5.5f, 2.0f, 1.5f, 1.5f},
             {-0.5f, 2.0f, 1.5f, 0.5f},
             {-1.0f, 2.0f, 1.0f, 1.0f},
             {1.0f, 0.0f, 0.0f, 0.0f},
         }) {
        EXPECT_FLOAT_EQ(Mathf::Repeat(c.t, c.length), c.repeat)
            << "Repeat(" << c.t << ", " << c.length << ")";
        EXPECT_FLOAT_EQ(Mathf::PingPong(c.t, c.length), c.pingPong)
            << "PingPong(" << c.t << ", " << c.length << ")";
    }
}

TEST(Mathf, Approximately) {
    struct Case {
        float a, b;
        bool expected;
    };
    // Adding 1e-7 to 1 lands on the next float, about 1.2e-7 higher, and still matches, while a
    // difference of 1e-5 does not. Near zero a relative tolerance shrinks to nothing, so the floor
    // of about 9.4e-38 decides: 1e-38 equals 0 and 1e-37 does not.
    for (const Case& c : std::vector<Case>{
             {1.0f, 1.0f + 1e-7f, true},
             {1.0f, 1.00001f, false},
             {0.0f, 0.0f, true},
             {0.0f, 1e-38f, true},  // below the 8 * FLT_MIN floor
             {0.0f, 1e-37f, false},
             {1e6f, 1e6f + 0.5f, true},  // relative tolerance: 1 at this magnitude
             {1e6f, 1e6f + 2.0f, false},
             {-1.0f, 1.0f, false},
         })
        EXPECT_EQ(Mathf::Approximately(c.a, c.b), c.expected) << c.a << " ~ " << c.b;
}

TEST(Mathf, RoundingHalvesGoToEven) {
    struct Case {
        float v;
        int round, floor, ceil;
    };
    // Ties pick the even neighbour, so 2.5 gives 2 but 3.5 gives 4, and -2.5 gives -2. The last
    // rows cover values an int cannot hold: casting them directly is undefined in C++, so the
    // functions saturate at INT_MAX or INT_MIN and turn NaN into 0.
    for (const Case& c : std::vector<Case>{
             {2.5f, 2, 2, 3},
             {3.5f, 4, 3, 4},
             {-2.5f, -2, -3, -2},
             {-3.5f, -4, -4, -3},
             {0.5f, 0, 0, 1},
             {1.5f, 2, 1, 2},
             {2.4999f, 2, 2, 3},
             {2.5001f, 3, 2, 3},
             {-0.4f, 0, -1, 0},
             {1e20f, INT_MAX, INT_MAX, INT_MAX},
             {-1e20f, INT_MIN, INT_MIN, INT_MIN},
             {NAN, 0, 0, 0},
         }) {
        EXPECT_EQ(Mathf::RoundToInt(c.v), c.round) << "RoundToInt(" << c.v << ")";
        EXPECT_EQ(Mathf::FloorToInt(c.v), c.floor) << "FloorToInt(" << c.v << ")";
        EXPECT_EQ(Mathf::CeilToInt(c.v), c.ceil) << "CeilToInt(" << c.v << ")";
    }
}

TEST(Mathf, InterpolationAndAngles) {
    // Lerp clamps its factor to 1 and stops at 10; the unclamped form extrapolates to 0 + 10 * 2 =
    // 20.
    EXPECT_FLOAT_EQ(Mathf::Lerp(0, 10, 2), 10);
    EXPECT_FLOAT_EQ(Mathf::LerpUnclamped(0, 10, 2), 20);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 5), 0.5f);
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(0, 10, 20), 1);
    // With equal ends the fraction would be 2 / 0, so 0 is the agreed answer.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(5, 5, 7), 0);
    // 15 lies 1.5 times along 0 to 10, hence 100 + 1.5 * 100 = 250.
    EXPECT_FLOAT_EQ(Mathf::Remap(15, 0, 10, 100, 200), 250);  // unclamped
    // An empty source range maps to the start of the target range.
    EXPECT_FLOAT_EQ(Mathf::Remap(3, 2, 2, 100, 200), 100);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 2, 3), 2);
    // The cubic t * t * (3 - 2t) gives 0.0625 * 2.5 = 0.15625 at a quarter, times 10.
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 0.25f), 1.5625f);
    EXPECT_FLOAT_EQ(Mathf::SmoothStep(0, 10, 2), 10);
    // Zero of either sign counts as positive, so callers cannot use Sign to detect zero.
    EXPECT_EQ(Mathf::Sign(0.0f), 1.0f);
    EXPECT_EQ(Mathf::Sign(-0.0f), 1.0f);
    EXPECT_EQ(Mathf::Clamp(7, 0, 5), 5);

    struct Case {
        float current, target, delta;
    };
    // The delta is the shortest signed turn in (-180, 180]. From 10 to 350 is 340, less a full
    // turn -20. An exact half turn reads as +180 even when the target is -180.
    for (const Case& c : std::vector<Case>{
             {10, 350, -20}, {350, 10, 20}, {0, 180, 180}, {0, -180, 180}, {0, 540, 180}, {720, 30, 30}})
        EXPECT_FLOAT_EQ(Mathf::DeltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
    // Half of the +20 delta is added to 350, and the result stays 360 instead of wrapping to 0.
    EXPECT_FLOAT_EQ(Mathf::LerpAngle(350, 10, 0.5f), 360);
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 5), 355);
    // A step larger than the remaining 20 degrees returns the target as it was given, 10 and not
    // 370.
    EXPECT_FLOAT_EQ(Mathf::MoveTowardsAngle(350, 10, 50), 10);
}

TEST(Mathf, SmoothDampApproachesWithoutOvershootAndHonoursMaxSpeed) {
    // SmoothDamp reads and updates velocity on each call, so it has to survive between steps and
    // be reset before the next run.
    float velocity = 0.0f, current = 0.0f, previous = 0.0f;
    // 300 steps of 1/60 make 5 seconds, many times the smoothing time of 0.3, which leaves room to
    // settle within 1e-3.
    for (int i = 0; i < 300; ++i) {
        current = Mathf::SmoothDamp(current, 10.0f, velocity, 0.3f, Mathf::Infinity, 1.0f / 60.0f);
        // Comparing with the previous step catches any movement backwards, and the next line any
        // overshoot.
        ASSERT_GE(current, previous);
        ASSERT_LE(current, 10.0f);
        previous = current;
    }
    EXPECT_NEAR(current, 10.0f, 1e-3f);

    velocity = 0.0f;
    current = 0.0f;
    for (int i = 0; i < 60; ++i)
        current = Mathf::SmoothDamp(current, 100.0f, velocity, 0.1f, 2.0f, 1.0f / 60.0f);
    // One second at a maximum speed of 2 allows a travel of about 2. The lower bound shows that
    // the value really moved at close to that speed.
    EXPECT_LE(current, 2.05f);
    EXPECT_GT(current, 1.5f);

    // A time step of zero must change neither the value nor the velocity; deriving a speed by
    // dividing by it would give NaN or infinity.
    velocity = 3.0f;
    EXPECT_EQ(Mathf::SmoothDamp(4.0f, 10.0f, velocity, 0.3f, Mathf::Infinity, 0.0f), 4.0f);
    EXPECT_EQ(velocity, 3.0f);
}

// ---- Vectors

TEST(Vector, NearZeroVectorsNormaliseToZero) {
    struct Case {
        Vector3 v, expected;
    };
    // The cut-off lies between a length of about 1.7e-6, from the third row, which becomes zero,
    // and 1e-4, which still becomes a unit vector.
    for (const Case& c : std::vector<Case>{
             {{0, 0, 0}, {0, 0, 0}},
             {{1e-6f, 0, 0}, {0, 0, 0}},
             {{1e-6f, -1e-6f, 1e-6f}, {0, 0, 0}},
             {{1e-4f, 0, 0}, {1, 0, 0}},
             {{0, 3, 4}, {0, 0.6f, 0.8f}},
         }) {
        const Vector3 n = c.v.Normalized();
        EXPECT_FALSE(std::isnan(n.x) || std::isnan(n.y) || std::isnan(n.z)) << Str(c.v);
        EXPECT_TRUE(Near(n, c.expected)) << "normalising " << Str(c.v);
        // The in-place form has to agree exactly with the one that returns a copy.
        Vector3 m = c.v;
        m.Normalize();
        EXPECT_EQ(m, n);
    }
    EXPECT_EQ(Vector2(3e-6f, 0).Normalized(), Vector2::Zero());
    EXPECT_EQ(Vector4(1e-6f, 1e-6f, 0, 1e-6f).Normalized(), Vector4::Zero());
    // A zero quaternion is no rotation, so the fallback is identity where the vectors fall back to
    // zero.
    EXPECT_EQ(Quaternion(0, 0, 0, 0).Normalized(), Quaternion::Identity());
    EXPECT_EQ(Vector3::ClampMagnitude(Vector3::Zero(), 0.0f), Vector3::Zero());
    // Projection divides by the squared length of the second vector, which is 0 here; zero is
    // expected instead of NaN.
    EXPECT_EQ(Vector3::Project(Vector3::One(), Vector3::Zero()), Vector3::Zero());
}

TEST(Vector, AnglesAndSignsFollowTheLeftHandedWorld) {
    EXPECT_EQ(Vector3::Cross(Vector3::Right(), Vector3::Up()), Vector3::Forward());

    struct Case {
        Vector3 from, to, axis;
        float angle, signedAngle;
    };
    const Vector3 F = Vector3::Forward(), B = Vector3::Back(), R = Vector3::Right(), L = Vector3::Left(),
                  U = Vector3::Up(), D = Vector3::Down();
    // The sign tells whether the cross product of from and to points along the axis. Forward cross
    // right is up, so that turn is +90 about up and -90 about down. Opposite vectors have no cross
    // product and read as +180, and a zero vector gives 0. In the last row the cosine is about 1 -
    // 5e-9, which float rounds to 1.
    for (const Case& c : std::vector<Case>{
             {F, R, U, 90, 90},  // turning right about up is positive
             {F, L, U, 90, -90},
             {F, R, D, 90, -90},
             {U, F, R, 90, 90},  // positive pitch looks down: up turns to forward
             {R, U, F, 90, 90},
             {F, B, U, 180, 180},
             {R, {1, 1, 0}, F, 45, 45},
             {R, R, U, 0, 0},
             {Vector3::Zero(), R, U, 0, 0},
             {R, {1, 1e-4f, 0}, F, 0.0057295779f, 0.0057295779f},  // acos would lose this
         }) {
        // Angle knows no axis and is unsigned, hence the separate column for the signed result.
        EXPECT_NEAR(Vector3::Angle(c.from, c.to), c.angle, 1e-5f) << Str(c.from) << " to " << Str(c.to);
        EXPECT_NEAR(Vector3::SignedAngle(c.from, c.to, c.axis), c.signedAngle, 1e-5f)
            << Str(c.from) << " to " << Str(c.to) << " about " << Str(c.axis);
    }

    struct Case2 {
        Vector2 from, to;
        float signedAngle;
    };
    // In the plane, counter-clockwise is positive: +x to +y is 90, while +y to (1, 1) runs
    // clockwise and is -45.
    for (const Case2& c : std::vector<Case2>{
             {{1, 0}, {0, 1}, 90}, {{1, 0}, {0, -1}, -90}, {{1, 0}, {-1, 0}, 180}, {{0, 1}, {1, 1}, -45}}) {
        EXPECT_NEAR(Vector2::SignedAngle(c.from, c.to), c.signedAngle, 1e-5f);
        EXPECT_NEAR(Vector2::Angle(c.from, c.to), std::abs(c.signedAngle), 1e-5f);
    }
    EXPECT_TRUE(Near(Vector2::Rotate({1, 0}, 90), {0, 1}));
    EXPECT_TRUE(Near(Vector2::Rotate({1, 0}, -45), {kHalfSqrt2, -kHalfSqrt2}));
    // Of the two perpendicular directions, the counter-clockwise one is returned.
    EXPECT_EQ(Vector2::Perpendicular({1, 0}), Vector2(0, 1));
}

TEST(Vector, ProjectionReflectionAndSteps) {
    // The second vector has length 2, so the scale must use its squared length: dot 8 / 4 = 2, and
    // 2 * (0, 2, 0) = (0, 4, 0). ProjectOnPlane keeps the remainder, (3, 0, 5).
    EXPECT_TRUE(Near(Vector3::Project({3, 4, 5}, {0, 2, 0}), {0, 4, 0}));
    EXPECT_TRUE(Near(Vector3::ProjectOnPlane({3, 4, 5}, {0, 2, 0}), {3, 0, 5}));
    // v - 2 * dot(v, n) * n with a dot of -1 adds (0, 2, 0) and flips y.
    EXPECT_TRUE(Near(Vector3::Reflect({1, -1, 0}, Vector3::Up()), {1, 1, 0}));
    EXPECT_TRUE(Near(Vector3::MoveTowards({0, 0, 0}, {10, 0, 0}, 3), {3, 0, 0}));
    // A step beyond the target lands exactly on it, so this line can compare with ==.
    EXPECT_EQ(Vector3::MoveTowards({0, 0, 0}, {1, 0, 0}, 3), Vector3(1, 0, 0));
    // The length of 10 is halved to 5 and the direction kept.
    EXPECT_TRUE(Near(Vector3::ClampMagnitude({0, 6, 8}, 5), {0, 3, 4}));
    EXPECT_EQ(Vector3::Scale({1, 2, 3}, {4, 5, 6}), Vector3(4, 10, 18));
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 0, 0}, 1.5f), Vector3(10, 0, 0));
    // Widening fills z with 0, and narrowing in the next line drops it.
    EXPECT_EQ(Vector3(Vector2(1, 2)), Vector3(1, 2, 0));
    EXPECT_EQ(Vector2(Vector3(1, 2, 3)), Vector2(1, 2));
    Vector3 v{1, 2, 3};
    // Indexing is range checked: 3 is one past z and throws.
    EXPECT_THROW(v[3], std::out_of_range);
}

// ---- Quaternion

TEST(Quaternion, EulerRotatesZThenXThenY) {
    const Vector3 F = Vector3::Forward(), B = Vector3::Back(), R = Vector3::Right(), L = Vector3::Left(),
                  U = Vector3::Up(), D = Vector3::Down();
    struct Case {
        Vector3 euler, v, expected;
    };
    // Rows with one non-zero angle fix the sign of that axis, and rows with two fix the order. For
    // {90, 90, 0} the pitch first turns up to forward, then the yaw turns forward to right. In the
    // opposite order the yaw would leave up alone and the result would be forward.
    for (const Case& c : std::vector<Case>{
             {{0, 90, 0}, F, R},
             {{0, 90, 0}, R, B},
             {{0, 90, 0}, U, U},
             {{90, 0, 0}, F, D},
             {{90, 0, 0}, U, F},
             {{90, 0, 0}, R, R},
             {{0, 0, 90}, R, U},
             {{0, 0, 90}, U, L},
             {{0, 0, 90}, F, F},
             {{90, 90, 0}, F, D},
             {{90, 90, 0}, U, R},
             {{90, 90, 0}, R, B},
             {{0, 90, 90}, R, U},  // z first: right -> up, then y leaves it
             {{0, 90, 90}, U, F},  // up -> left, then y turns left to forward
             {{0, 90, 90}, F, R},
             {{90, 0, 90}, R, F},
             {{30, 0, 0}, F, {0, -0.5f, 0.86602540f}},
             {{0, 0, 45}, R, {kHalfSqrt2, kHalfSqrt2, 0}},
             {{0, -90, 0}, F, L},
             {{-90, 0, 0}, F, U},
             {{0, 180, 0}, R, L},
         }) {
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler) * c.v, c.expected))
            << "Euler" << Str(c.euler) << " * " << Str(c.v);
    }

    struct Components {
        Vector3 euler;
        Quaternion q;
    };
    // These go through the sign-sensitive Near, so q is fixed and not merely its rotation. In {90,
    // 90, 0} the product of the y and x quaternions has z = -0.5, because the unit quaternions
    // multiply as j * i = -k; swapping the factors would flip that sign.
    for (const Components& c : std::vector<Components>{
             {{0, 90, 0}, {0, kHalfSqrt2, 0, kHalfSqrt2}},
             {{90, 0, 0}, {kHalfSqrt2, 0, 0, kHalfSqrt2}},
             {{0, 0, 90}, {0, 0, kHalfSqrt2, kHalfSqrt2}},
             {{90, 90, 0}, {0.5f, 0.5f, -0.5f, 0.5f}},
             {{90, 0, 90}, {0.5f, -0.5f, 0.5f, 0.5f}},
         })
        EXPECT_TRUE(Near(Quaternion::Euler(c.euler), c.q)) << "Euler" << Str(c.euler);

    // The rightmost factor acts first, so this product spells out z, then x, then y.
    const Quaternion composed =
        Quaternion::Euler(0, 40, 0) * Quaternion::Euler(25, 0, 0) * Quaternion::Euler(0, 0, 70);
    EXPECT_TRUE(Near(Quaternion::Euler(25, 40, 70), composed));
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 in, out;
        float tol;
    };
    // Angles are folded into one turn: -30 becomes 330, -45 becomes 315 and 400 becomes 40. Near a
    // pitch of 90 the sine is almost flat and rounding costs more precision, and the 89.9 row
    // allows 1e-2. In the locked rows {90, 30, 20} keeps 30 - 20 = 10 as yaw, and {270, 0, 45}
    // keeps 0 + 45.
    for (const Case& c : std::vector<Case>{
             {{0, 0, 0}, {0, 0, 0}, 1e-4f},
             {{30, 45, 60}, {30, 45, 60}, 1e-3f},
             {{10, 200, 350}, {10, 200, 350}, 1e-3f},
             {{300, 10, 20}, {300, 10, 20}, 1e-3f},
             {{-30, -45, 400}, {330, 315, 40}, 1e-3f},
             {{180, 0, 0}, {0, 180, 180}, 1e-3f},  // x is reported within [-90, 90]
             {{89.9f, 10, 20}, {89.9f, 10, 20}, 1e-2f},
             // Gimbal lock: only y - z (x = 90) or y + z (x = 270) survives; z comes back as 0.
             {{90, 30, 0}, {90, 30, 0}, 1e-3f},
             {{90, 30, 20}, {90, 10, 0}, 1e-3f},
             {{270, 0, 45}, {270, 45, 0}, 1e-3f},
             {{-90, 60, 0}, {270, 60, 0}, 1e-3f},
         }) {
        const Vector3 e = Quaternion::Euler(c.in).EulerAngles();
        EXPECT_TRUE(NearAngles(e, c.out, c.tol)) << "Euler" << Str(c.in);
        // NearAngles would accept -30 for 330, so the range [0, 360) needs its own check.
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f) << Str(c.in);
            EXPECT_LT(e[i], 360.0f) << Str(c.in);
        }
        // Several triples describe one rotation, so the reported angles are turned back into a
        // quaternion and compared as a rotation.
        EXPECT_TRUE(SameRotation(Quaternion::Euler(e), Quaternion::Euler(c.in))) << "Euler" << Str(c.in);
    }
    // Looking straight down, built by other means, leaves float noise in the locked pair; it must
    // still read as a clean (90, yaw, 0).
    const Quaternion down = Quaternion::LookRotation(Vector3::Down(), {1, 0, 1});
    // Pitching down by 90 turns the object's up to forward, and a yaw of 45 then aims it at (1, 0,
    // 1), the up hint given above.
    EXPECT_TRUE(NearAngles(down.EulerAngles(), {90, 45, 0}, 1e-3f)) << Str(down.EulerAngles());
}

TEST(Quaternion, LookRotation) {
    struct Case {
        Vector3 forward, up, euler;
    };
    // In {1, sqrt2, 1} the horizontal part has length sqrt(2), equal to the rise, so the view
    // climbs at 45 degrees, reported as x = 315.
    const float sqrt2 = std::sqrt(2.0f);
    for (const Case& c : std::vector<Case>{
             {Vector3::Forward(), Vector3::Up(), {0, 0, 0}},
             {Vector3::Back(), Vector3::Up(), {0, 180, 0}},
             {Vector3::Right(), Vector3::Up(), {0, 90, 0}},
             {Vector3::Left(), Vector3::Up(), {0, 270, 0}},
             {Vector3::Up(), Vector3::Up(), {270, 0, 0}},  // parallel to up: shortest arc from forward
             {Vector3::Down(), Vector3::Up(), {90, 0, 0}},
             {{1, 0, 1}, Vector3::Up(), {0, 45, 0}},
             {{1, sqrt2, 1}, Vector3::Up(), {315, 45, 0}},
             {Vector3::Forward(), Vector3::Right(), {0, 0, 270}},
             {{0, 0, 3}, {0, 5, 0.5f}, {0, 0, 0}},  // neither needs to be unit or perpendicular
         }) {
        // With forward ahead and right as the up hint, the object rolls until its up points right.
        // A roll of +90 would take up to left, hence 270.
        const Quaternion q = Quaternion::LookRotation(c.forward, c.up);
        EXPECT_TRUE(SameRotation(q, Quaternion::Euler(c.euler)))
            << "forward " << Str(c.forward) << " up " << Str(c.up);
        // SameRotation tolerates about half a degree; this check is much tighter and does not go
        // through Euler angles.
        EXPECT_TRUE(Near(q * Vector3::Forward(), c.forward.Normalized())) << Str(c.forward);
    }
    // Without a usable direction, whether zero or only 1e-7 long, the result is identity.
    EXPECT_EQ(Quaternion::LookRotation(Vector3::Zero()), Quaternion::Identity());
    EXPECT_EQ(Quaternion::LookRotation({1e-7f, 0, 0}), Quaternion::Identity());
}

TEST(Quaternion, FromToRotation) {
    struct Case {
        Vector3 from, to;
    };
    // The first six rows are exact opposites. Their cross product is zero, so it offers no
    // rotation axis and a perpendicular one has to be found another way. Lengths also differ, as
    // in 2 against 5, so inputs need not be unit vectors.
    for (const Case& c : std::vector<Case>{
             {Vector3::Forward(), Vector3::Back()},
             {Vector3::Up(), Vector3::Down()},
             {Vector3::Right(), Vector3::Left()},
             {{1, 1, 0}, {-1, -1, 0}},
             {{0, 0, 2}, {0, 0, -5}},
             {{0.3f, -0.2f, 0.9f}, {-0.3f, 0.2f, -0.9f}},
             {Vector3::Forward(), Vector3::Right()},
             {{1, 2, 3}, {-2, 0.5f, 1}},
             {Vector3::Up(), Vector3::Up()},
         }) {
        const Quaternion q = Quaternion::FromToRotation(c.from, c.to);
        // The dot product with itself is the squared length. The result must be a unit quaternion,
        // or the next check would be measuring scale as well.
        EXPECT_NEAR(Quaternion::Dot(q, q), 1.0f, 1e-5f) << Str(c.from) << " to " << Str(c.to);
        EXPECT_TRUE(Near(q * c.from.Normalized(), c.to.Normalized())) << Str(c.from) << " to " << Str(c.to);
    }
    // Turning round keeps an upright object upright.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Back()) * Vector3::Up(), Vector3::Up()));
    // The shortest arc from forward to right is a plain yaw of 90, and Near also fixes the sign of
    // the components.
    EXPECT_TRUE(
        Near(Quaternion::FromToRotation(Vector3::Forward(), Vector3::Right()), Quaternion::Euler(0, 90, 0)));
    EXPECT_EQ(Quaternion::FromToRotation(Vector3::Zero(), Vector3::Up()), Quaternion::Identity());
}

TEST(Quaternion, AngleSlerpAndRotateTowards) {
    const Quaternion I = Quaternion::Identity();
    const Quaternion y90 = Quaternion::Euler(0, 90, 0);
    struct AngleCase {
        Quaternion a, b;
        float angle;
    };
    // The angle between rotations stays within 0 to 180: a yaw of 270 is 90 the other way, and
    // negating y90 changes nothing. For the 0.01 degree row the cosine of the half angle is about
    // 1 - 4e-9, which rounds to 1 in float, so acos of a float dot product would report 0 and
    // fail.
    for (const AngleCase& c : std::vector<AngleCase>{
             {I, y90, 90},
             {I, Quaternion::Euler(0, 270, 0), 90},
             {I, Quaternion::Euler(0, 180, 0), 180},
             {y90, {-y90.x, -y90.y, -y90.z, -y90.w}, 0},
             {Quaternion::Euler(10, 0, 0), Quaternion::Euler(10, 0, 0), 0},
             {Quaternion::Euler(0, 0, 10), Quaternion::Euler(0, 0, 10.01f), 0.01f},
         })
        EXPECT_NEAR(Quaternion::Angle(c.a, c.b), c.angle, 1e-3f) << Str(c.a) << " vs " << Str(c.b);

    // Halfway to 90 is 45 degrees, whose half angle of 22.5 gives sine 0.3827 and cosine 0.9239.
    EXPECT_TRUE(Near(Quaternion::Slerp(I, y90, 0.5f), {0, 0.38268343f, 0, 0.92387953f}));
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(I, Quaternion::Euler(90, 0, 0), 0.25f),
                             Quaternion::Euler(22.5f, 0, 0)));
    // The short way round passes through 0, not 180.
    EXPECT_TRUE(
        SameRotation(Quaternion::Slerp(Quaternion::Euler(0, 10, 0), Quaternion::Euler(0, 350, 0), 0.5f), I));
    // Slerp clamps the factor 2 to the end point, while SlerpUnclamped carries on to 180.
    EXPECT_TRUE(SameRotation(Quaternion::Slerp(I, y90, 2.0f), y90));
    EXPECT_TRUE(SameRotation(Quaternion::SlerpUnclamped(I, y90, 2.0f), Quaternion::Euler(0, 180, 0)));
    // At the midpoint a normalised linear blend equals the spherical one by symmetry, so 45 is
    // exact here; other factors would deviate slightly.
    EXPECT_TRUE(SameRotation(Quaternion::Lerp(I, y90, 0.5f), Quaternion::Euler(0, 45, 0)));
    // The limit of 30 degrees cuts the turn short. A limit of 200 exceeds the 90 available and
    // stops at the target.
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(I, y90, 30), Quaternion::Euler(0, 30, 0)));
    EXPECT_TRUE(SameRotation(Quaternion::RotateTowards(I, y90, 200), y90));

    const Quaternion q = Quaternion::Euler(20, 30, 40);
    EXPECT_TRUE(SameRotation(q * q.Inverse(), I));
    float angle = 0;
    Vector3 axis;
    // The axis has length 5 and comes back normalised as (0, 0.6, 0.8), with the angle unaffected
    // by that length.
    Quaternion::AngleAxis(72, {0, 3, 4}).ToAngleAxis(angle, axis);
    EXPECT_NEAR(angle, 72, 1e-4f);
    EXPECT_TRUE(Near(axis, {0, 0.6f, 0.8f}));
    EXPECT_EQ(Quaternion::AngleAxis(30, Vector3::Zero()), I);
}

// ---- Matrix4x4

TEST(Matrix4x4, StorageIsColumnMajor) {
    Matrix4x4 t = Matrix4x4::Translate({1, 2, 3});
    // Element (row, column) is stored at m[column * 4 + row], so the x translation at (0, 3) is
    // m[12]. Code that indexes m directly relies on this.
    EXPECT_EQ(t.m[12], 1);
    EXPECT_EQ(t(0, 3), 1);
    EXPECT_EQ(t.GetColumn(3), Vector4(1, 2, 3, 1));
    // A row takes one element from each column, so the 1 at the end is the x translation.
    EXPECT_EQ(t.GetRow(0), Vector4(1, 0, 0, 1));
    EXPECT_EQ(t.GetPosition(), Vector3(1, 2, 3));
    t.SetColumn(0, {2, 0, 0, 0});
    EXPECT_EQ(t(0, 0), 2);
    EXPECT_THROW(t(4, 0), std::out_of_range);
    // A default-constructed matrix is identity, not zero.
    EXPECT_EQ(Matrix4x4(), Matrix4x4::Identity());
}

TEST(Matrix4x4, InverseTimesMatrixIsIdentity) {
    // Its bottom row is (0.5, 0, 1, 3), so it is not affine and an inverse that assumes a last row
    // of (0, 0, 0, 1) would fail.
    Matrix4x4 generic = Matrix4x4::FromColumns({2, 1, 0, 0.5f}, {-1, 3, 2, 0}, {0, 1, 4, 1}, {5, -2, 1, 3});
    // The uniform scale of 0.001 has a determinant of only 1e-9 yet is invertible, so a coarse
    // cut-off for singular matrices would break this row.
    for (const Matrix4x4& m : std::vector<Matrix4x4>{
             Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(10, 20, 30), {1, 2, 3}),
             Matrix4x4::TRS({-4, 0, 9}, Quaternion::Euler(80, 200, 5), {-1, 0.5f, 2}),
             Matrix4x4::TRS({0, 0, 0}, Quaternion::Identity(), {0.001f, 0.001f, 0.001f}),
             Matrix4x4::Perspective(60, 1.5f, 0.3f, 100),
             Matrix4x4::Ortho(-3, 5, -2, 2, 0.1f, 50),
             generic,
         }) {
        const Matrix4x4 p = m.Inverse() * m;
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c) EXPECT_NEAR(p(r, c), r == c ? 1.0f : 0.0f, 1e-4f) << r << "," << c;
    }
    // Flattening y makes the determinant 0. The zero matrix is returned to signal that there is no
    // inverse.
    EXPECT_EQ(Matrix4x4::Scale({1, 0, 1}).Inverse(), Matrix4x4::Zero());
    // Rotation and translation leave the determinant alone, so it is the product of the scales, 1
    // * 2 * 3 = 6. In the next check a mirror makes it negative.
    EXPECT_NEAR(Matrix4x4::TRS({5, 5, 5}, Quaternion::Euler(10, 20, 30), {1, 2, 3}).Determinant(), 6.0f,
                1e-4f);
    EXPECT_NEAR(Matrix4x4::Scale({-1, 1, 1}).Determinant(), -1.0f, 1e-6f);
    EXPECT_EQ(generic.Transpose().Transpose(), generic);
    EXPECT_EQ(generic.Transpose()(0, 3), generic(3, 0));
}

TEST(Matrix4x4, TRSAppliesScaleThenRotationThenTranslation) {
    const Matrix4x4 m = Matrix4x4::TRS({1, 2, 3}, Quaternion::Euler(0, 90, 0), {2, 2, 2});
    struct Case {
        Vector3 p, point, vector;
    };
    // For (1, 0, 0) the scale gives (2, 0, 0), the yaw (0, 0, -2) and the translation (1, 2, 1).
    // MultiplyVector leaves out the translation and stops at (0, 0, -2).
    for (const Case& c : std::vector<Case>{
             {{1, 0, 0}, {1, 2, 1}, {0, 0, -2}},
             {{0, 0, 1}, {3, 2, 3}, {2, 0, 0}},
             {{0, 1, 0}, {1, 4, 3}, {0, 2, 0}},
         }) {
        EXPECT_TRUE(Near(m.MultiplyPoint3x4(c.p), c.point)) << Str(c.p);
        // MultiplyPoint also divides by w. That is 1 for an affine matrix, so it must agree with
        // MultiplyPoint3x4.
        EXPECT_TRUE(Near(m.MultiplyPoint(c.p), c.point)) << Str(c.p);
        EXPECT_TRUE(Near(m.MultiplyVector(c.p), c.vector)) << Str(c.p);
    }
    const Matrix4x4 composed = Matrix4x4::Translate({1, 2, 3}) *
                               Matrix4x4::Rotate(Quaternion::Euler(0, 90, 0)) * Matrix4x4::Scale({2, 2, 2});
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(composed.m[i], m.m[i], 1e-6f);
}

TEST(Matrix4x4, RotationAndLossyScaleRebuildTheTRS) {
    const Quaternion q = Quaternion::Euler(10, 20, 30);
    struct Case {
        Vector3 scale, expectedScale;
    };
    // The matrix alone cannot tell which axis was mirrored. Scaling by (1, -2, 3) is the same as
    // scaling by (-1, 2, 3) and then making a half turn about z.
    for (const Case& c : std::vector<Case>{
             {{1, 2, 3}, {1, 2, 3}},
             {{-1, 2, 3}, {-1, 2, 3}},
             {{1, -2, 3}, {-1, 2, 3}},  // one mirror is reported on x, with the rotation compensating
             {{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}},
             {{1, 1, 0}, {1, 1, 0}},
         }) {
        const Matrix4x4 m = Matrix4x4::TRS({4, 5, 6}, q, c.scale);
        EXPECT_TRUE(Near(m.LossyScale(), c.expectedScale, 1e-5f)) << Str(c.scale);
        const Matrix4x4 rebuilt = Matrix4x4::TRS(m.GetPosition(), m.Rotation(), m.LossyScale());
        for (int i = 0; i < 16; ++i)
            EXPECT_NEAR(rebuilt.m[i], m.m[i], 1e-5f) << Str(c.scale) << " element " << i;
        // Mirrored rows may come back with another rotation, so the original is compared for
        // positive x and y only. The row with z = 0 passes this test: its third column is all
        // zero, and the rotation has to be recovered from the other two axes.
        if (c.scale.x > 0 && c.scale.y > 0) {
            EXPECT_TRUE(SameRotation(m.Rotation(), q)) << Str(c.scale);
        }
    }
}

TEST(Matrix4x4, ProjectionsMapViewSpaceToGlClipSpace) {
    struct Case {
        Vector3 view, ndc;
    };
    // With a 90 degree field of view and aspect 2, half the height at depth 1 is tan 45 = 1 and
    // half the width is 2, so (2, 1, 1) is a corner of the near plane. At depth 10 both are ten
    // times larger.
    const Matrix4x4 persp = Matrix4x4::Perspective(90, 2, 1, 10);
    // Perspective depth is not linear: 5.5 is midway between the planes but maps to 11/9 - 20 / (9
    // * 5.5) = 0.818. Near maps to -1 and far to 1.
    for (const Case& c : std::vector<Case>{
             {{0, 0, 1}, {0, 0, -1}},
             {{2, 1, 1}, {1, 1, -1}},
             {{-20, -10, 10}, {-1, -1, 1}},
             {{0, 0, 5.5f}, {0, 0, 0.81818181f}},
         }) {
        EXPECT_TRUE(Near(persp.MultiplyPoint(c.view), c.ndc)) << "perspective " << Str(c.view);
    }
    const Vector4 clip = persp * Vector4(0, 0, 4, 1);
    EXPECT_FLOAT_EQ(clip.w, 4);  // clip w is the view depth

    const Matrix4x4 ortho = Matrix4x4::Ortho(-2, 2, -1, 1, 0.5f, 10.5f);
    // Orthographic depth is linear: for 3, (3 - 0.5) / 10 * 2 - 1 = -0.5, and the midpoint 5.5
    // gives 0.
    for (const Case& c : std::vector<Case>{
             {{2, 1, 0.5f}, {1, 1, -1}},
             {{-2, -1, 10.5f}, {-1, -1, 1}},
             {{0, 0, 5.5f}, {0, 0, 0}},
             {{1, 0.5f, 3}, {0.5f, 0.5f, -0.5f}},
         }) {
        EXPECT_TRUE(Near(ortho.MultiplyPoint(c.view), c.ndc)) << "ortho " << Str(c.view);
    }
}

TEST(Matrix4x4, ViewIsTheInverseOfTheCameraWorldMatrix) {
    // A camera at +x looking back at the origin: world +z is on its right, +y above, the origin ahead.
    const Matrix4x4 view = Matrix4x4::LookAt({5, 0, 0}, Vector3::Zero()).Inverse();
    struct Case {
        Vector3 world, view;
    };
    // View z is the distance ahead of the camera at x = 5, so the origin is at 5 and the point at
    // x = 6, one unit behind, gets -1.
    for (const Case& c : std::vector<Case>{
             {{0, 0, 0}, {0, 0, 5}},
             {{0, 0, 1}, {1, 0, 5}},
             {{0, 1, 0}, {0, 1, 5}},
             {{6, 0, 0}, {0, 0, -1}},
         })
        EXPECT_TRUE(Near(view.MultiplyPoint3x4(c.world), c.view)) << Str(c.world);

    // The view stands on the right because it acts first, and the projection then works on view
    // space.
    const Matrix4x4 viewProj = Matrix4x4::Perspective(60, 1, 0.1f, 100) * view;
    const Vector3 ndc = viewProj.MultiplyPoint({0, 0, 1});
    // World +z is on this camera's right, so x must be positive; a mirrored view matrix would fail
    // here.
    EXPECT_GT(ndc.x, 0.0f);
    EXPECT_GT(ndc.z, -1.0f);
    EXPECT_LT(ndc.z, 1.0f);
}

// ---- Color

TEST(Color, HexParsesAndRoundTrips) {
    struct Case {
        std::string hex;
        std::optional<Color32> expected;
    };
    // Six digits imply an alpha of 255, eight include it, as 40 hex = 64 does, and the leading #
    // is optional. Any other length here, or a digit outside hex, yields no colour.
    for (const Case& c : std::vector<Case>{
             {"#FF8000", Color32(255, 128, 0, 255)},
             {"#ff800040", Color32(255, 128, 0, 64)},
             {"11223344", Color32(0x11, 0x22, 0x33, 0x44)},
             {"#000000", Color32(0, 0, 0, 255)},
             {"#GG0000", std::nullopt},
             {"#12345", std::nullopt},
             {"#1234567", std::nullopt},
             {"", std::nullopt},
             {"#", std::nullopt},
         }) {
        const std::optional<Color> parsed = Color::FromHex(c.hex);
        // ASSERT and not EXPECT, because the code below dereferences c.expected and relies on both
        // sides being present.
        ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.hex;
        if (!parsed) continue;
        EXPECT_EQ(Color32(*parsed), *c.expected) << c.hex;
        // Exact equality holds because the channels came from whole bytes and survive the trip
        // through text.
        EXPECT_EQ(Color::FromHex(parsed->ToHex()), parsed) << c.hex;
    }
    // 0.5 * 255 = 127.5 rounds up to 128, hex 80, and 0.25 * 255 = 63.75 rounds to 64, hex 40.
    EXPECT_EQ(Color(1, 0.5f, 0, 0.25f).ToHex(), "#FF800040");
    EXPECT_EQ(Color32(Color(2, -1, 0.5f, 1)), Color32(255, 0, 128, 255));  // clamps before rounding
}

TEST(Color, HSVRoundTrip) {
    struct Case {
        Color rgb;
        float h, s, v;
    };
    // Hue is a fraction of a full turn. For {1, 0, 0.5} red leads and (0 - 0.5) / 1 is -0.5
    // sixths, which wraps to 5.5 / 6 = 11/12. For {0.2, 0.4, 0.3} green leads: 2 + 0.1 / 0.2 = 2.5
    // sixths, or 5/12, with saturation 0.2 / 0.4. Greys have no hue and report 0, and black must
    // not divide by its value of 0.
    for (const Case& c : std::vector<Case>{
             {Color::Red(), 0, 1, 1},
             {Color::Green(), 1.0f / 3, 1, 1},
             {Color::Blue(), 2.0f / 3, 1, 1},
             {Color::Yellow(), 1.0f / 6, 1, 1},
             {Color::Magenta(), 5.0f / 6, 1, 1},
             {Color::Gray(), 0, 0, 0.5f},
             {Color::Black(), 0, 0, 0},
             {{1, 0, 0.5f}, 11.0f / 12, 1, 1},
             {{0.2f, 0.4f, 0.3f}, 5.0f / 12, 0.5f, 0.4f},
         }) {
        float h, s, v;
        Color::RGBToHSV(c.rgb, h, s, v);
        EXPECT_NEAR(h, c.h, 1e-5f);
        EXPECT_NEAR(s, c.s, 1e-5f);
        EXPECT_NEAR(v, c.v, 1e-5f);
        const Color back = Color::HSVToRGB(h, s, v);
        EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
        EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
        EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
    }
    EXPECT_EQ(Color::HSVToRGB(1.0f, 1, 1), Color::Red());  // hue wraps
    // The sRGB curve gives ((0.5 + 0.055) / 1.055) ^ 2.4, about 0.214.
    EXPECT_NEAR(Color(0.5f, 0.5f, 0.5f).Linear().r, 0.21404114f, 1e-6f);
    EXPECT_NEAR(Color(0.3f, 0.7f, 0.01f).Linear().Gamma().g, 0.7f, 1e-5f);
    EXPECT_EQ(Color::Lerp(Color::Black(), Color::White(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

// ---- AnimationCurve

TEST(AnimationCurve, EvaluatesKeysSegmentsAndWraps) {
    // Both wrapping curves rise by 2 per unit of time, so an expected value is twice the wrapped
    // time.
    AnimationCurve loop = AnimationCurve::Linear(0, 0, 2, 4);
    loop.SetPreWrapMode(WrapMode::Loop);
    loop.SetPostWrapMode(WrapMode::Loop);
    AnimationCurve ping = AnimationCurve::Linear(0, 0, 2, 4);
    ping.SetPreWrapMode(WrapMode::PingPong);
    ping.SetPostWrapMode(WrapMode::PingPong);
    // The last two arguments are the incoming and outgoing slopes. At t = 1, halfway through a
    // segment of duration 2, the value is 0.5 * 1 + 0.125 * 2 * 2 - 0.125 * 2 * 0.5 = 0.875.
    // Leaving out the duration would give a different result.
    const AnimationCurve hermite{Keyframe(0, 0, 0, 2), Keyframe(2, 1, 0.5f, 0)};
    // An infinite outgoing slope makes the segment hold its first value until the next key.
    const AnimationCurve step{Keyframe(0, 1, 0, INFINITY), Keyframe(1, 5)};

    struct Case {
        const char* name;
        AnimationCurve curve;
        float t, expected;
    };
    // Curves without a wrap mode set hold their end values. Time 2.5 loops to 0.5 and gives 1, but
    // ping-pongs to 1.5 and gives 3; time -0.5 does the reverse.
    for (const Case& c : std::vector<Case>{
             {"empty", AnimationCurve(), 3, 0},
             {"single key", AnimationCurve{Keyframe(1, 7)}, -5, 7},
             {"linear at key", AnimationCurve::Linear(0, 0, 1, 10), 1, 10},
             {"linear between", AnimationCurve::Linear(0, 0, 1, 10), 0.5f, 5},
             {"clamped before", AnimationCurve::Linear(0, 0, 1, 10), -1, 0},
             {"clamped after", AnimationCurve::Linear(0, 0, 1, 10), 2, 10},
             {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
             {"ease quarter", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
             {"constant", AnimationCurve::Constant(0, 1, 5), 0.3f, 5},
             {"hermite tangents", hermite, 1, 0.875f},
             {"hermite at key", hermite, 2, 1},
             {"step", step, 0.99f, 1},
             {"loop after", loop, 2.5f, 1},
             {"loop before", loop, -0.5f, 3},
             {"pingpong after", ping, 2.5f, 3},
             {"pingpong before", ping, -0.5f, 1},
         })
        EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.name << " at " << c.t;
}

TEST(AnimationCurve, EditingKeepsKeysSortedAndRejectsBadEdits) {
    AnimationCurve curve;
    // AddKey returns the index at which the key was inserted, so earlier indices can become stale:
    // adding time 0 pushes the key at time 1 from index 0 to 1.
    EXPECT_EQ(curve.AddKey(1, 10), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(2, 20), 2);
    // A time already in use is refused with -1, and the existing value of 10 stays.
    EXPECT_EQ(curve.AddKey(1, 99), -1);
    ASSERT_EQ(curve.Length(), 3);
    EXPECT_EQ(curve.Keys()[1].value, 10);

    // Moving a key can change its index: from time 0 to 3 it passes the keys at 1 and 2 and ends
    // at index 2.
    EXPECT_EQ(curve.MoveKey(0, Keyframe(3, 30)), 2);
    EXPECT_EQ(curve.Keys().front().time, 1);
    {
        // The capture starts with an empty list, so the count covers these four calls alone.
        Log::Capture capture;
        // Key 0 is now at time 1, and time 2 is taken. The other three calls use indices outside 0
        // to 2. Each logs one warning and leaves the keys as they were.
        EXPECT_EQ(curve.MoveKey(0, Keyframe(2, 5)), -1);
        EXPECT_EQ(curve.MoveKey(9, Keyframe(7, 5)), -1);
        curve.RemoveKey(-1);
        curve.SmoothTangents(3, 0);
        EXPECT_EQ(capture.Count("warning"), 4);
    }
    EXPECT_EQ(curve.Length(), 3);
    curve.RemoveKey(1);
    EXPECT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve.Keys()[1].time, 3);

    AnimationCurve peak{Keyframe(0, 0), Keyframe(1, 1), Keyframe(3, 5)};
    // The slopes are (1 - 0) / 1 = 1 and (5 - 1) / 2 = 2, so weight 0 sets both tangents to the
    // mean, 1.5. Weight 0.5 brings it down to 0.75.
    peak.SmoothTangents(1, 0);  // neighbour slopes 1 and 2
    EXPECT_FLOAT_EQ(peak.Keys()[1].inTangent, 1.5f);
    EXPECT_FLOAT_EQ(peak.Keys()[1].outTangent, 1.5f);
    peak.SmoothTangents(1, 0.5f);
    EXPECT_FLOAT_EQ(peak.Keys()[1].outTangent, 0.75f);
}

// ---- Rect, Bounds, Ray, Plane

TEST(Rect, ContainsIsHalfOpenAndMapsNormalisedCoordinates) {
    // Position and size, so it spans x from 10 to 110 and y from 20 to 70. Lower edges belong to
    // it and upper edges do not, which keeps adjoining rectangles from both claiming a point.
    const Rect r(10, 20, 100, 50);
    struct Case {
        Vector2 p;
        bool inside;
    };
    for (const Case& c : std::vector<Case>{
             {{10, 20}, true}, {{60, 45}, true}, {{110, 45}, false}, {{60, 70}, false}, {{9.9f, 45}, false}})
        EXPECT_EQ(r.Contains(c.p), c.inside) << c.p.x << "," << c.p.y;
    // A negative width runs from 110 back to 10 and covers the same area.
    EXPECT_TRUE(Rect(110, 20, -100, 50).Contains({60, 45}));
    EXPECT_TRUE(r.Overlaps(Rect(100, 60, 50, 50)));
    EXPECT_FALSE(r.Overlaps(Rect(110, 20, 10, 10)));  // only touching
    EXPECT_EQ(Rect::MinMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
    EXPECT_EQ(r.Center(), Vector2(60, 45));
    EXPECT_TRUE(Near(Rect::NormalizedToPoint(r, {0.5f, 1}), {60, 70}));
    // (35 - 10) / 100 = 0.25, while y = 0 lies below the rectangle and is clamped to 0.
    EXPECT_TRUE(Near(Rect::PointToNormalized(r, {35, 0}), {0.25f, 0}));
}

TEST(Bounds, IntersectRay) {
    // Built from centre and full size, so the box reaches from -1 to 1 on each axis.
    const Bounds box(Vector3::Zero(), {2, 2, 2});
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float distance;
    };
    // Distances are in world units whatever the length of the direction: along (0, -3, 0) from 10
    // to 1 is 9, not 3. The diagonal ray enters at (-1, -1, 0), which is 4 * sqrt(2) away.
    for (const Case& c : std::vector<Case>{
             {{-5, 0, 0}, {1, 0, 0}, true, 4},
             {{-5, 2, 0}, {1, 0, 0}, false, 0},
             {{-5, 0, 0}, {-1, 0, 0}, false, 0},
             {{0, 0, 0}, {0, 1, 0}, true, 0},  // starting inside
             {{-5, -5, 0}, {1, 1, 0}, true, 5.6568542f},
             {{-5, 1, 0}, {1, 0, 0}, true, 4},  // grazing a face counts
             {{0, 10, 0}, {0, -3, 0}, true, 9},
         }) {
        float distance = -1;
        EXPECT_EQ(box.IntersectRay(Ray(c.origin, c.direction), distance), c.hit)
            << Str(c.origin) << Str(c.direction);
        // The distance is checked for hits only, so the 0 in the rows that miss is a filler.
        if (c.hit) {
            EXPECT_NEAR(distance, c.distance, 1e-5f) << Str(c.origin) << Str(c.direction);
        }
    }

    // An empty box still counts as the point at its centre. The second box spans x from -2 to 0
    // and y and z from -1 to 1, which supplies the minimum, and the point (1, 2, 3) supplies the
    // maximum.
    Bounds b(Vector3::Zero(), Vector3::Zero());
    b.Encapsulate(Vector3{1, 2, 3});
    b.Encapsulate(Bounds({-1, 0, 0}, {2, 2, 2}));
    EXPECT_EQ(b.Min(), Vector3(-2, -1, -1));
    EXPECT_EQ(b.Max(), Vector3(1, 2, 3));
    // Each coordinate is clamped to the box separately, so one already inside, like 0.5, is kept.
    EXPECT_EQ(box.ClosestPoint({5, 0.5f, -3}), Vector3(1, 0.5f, -1));
    // The gaps are 3 in x and 4 in y, so 9 + 16 = 25. A point inside has distance 0.
    EXPECT_FLOAT_EQ(box.SqrDistance({4, 5, 0}), 25);
    EXPECT_FLOAT_EQ(box.SqrDistance({0.5f, 0, 0}), 0);
    // Boxes that share a face do intersect, unlike rectangles in Rect::Overlaps.
    EXPECT_TRUE(box.Intersects(Bounds({2, 0, 0}, {2, 2, 2})));
    EXPECT_FALSE(box.Intersects(Bounds({2.1f, 0, 0}, {2, 2, 2})));
}

TEST(Plane, RaycastAndDistances) {
    // The horizontal plane y = 1, facing up.
    const Plane ground(Vector3::Up(), Vector3{0, 1, 0});
    struct Case {
        Vector3 origin, direction;
        bool hit;
        float enter;
    };
    // The ray direction is normalised, so rising by 1 along (0, 1, 1) takes sqrt(2).
    for (const Case& c : std::vector<Case>{
             {{0, 5, 0}, {0, -1, 0}, true, 4},
             {{0, 5, 0}, {0, 1, 0}, false, -4},  // plane behind: negative distance
             {{0, 5, 0}, {1, 0, 0}, false, 0},   // parallel
             {{0, 0, 0}, {0, 1, 1}, true, std::sqrt(2.0f)},
         }) {
        // No row expects 99, so the check below also proves that Raycast writes the distance when
        // it returns false.
        float enter = 99;
        EXPECT_EQ(ground.Raycast(Ray(c.origin, c.direction), enter), c.hit)
            << Str(c.origin) << Str(c.direction);
        EXPECT_NEAR(enter, c.enter, 1e-5f) << Str(c.origin) << Str(c.direction);
    }

    // The order of the points decides the facing: the edge to the second point is forward, the
    // edge to the third is right, and forward cross right is up. Swapping them would turn the
    // plane over.
    const Plane fromPoints({0, 0, 0}, {0, 0, 1}, {1, 0, 0});
    EXPECT_TRUE(Near(fromPoints.normal, Vector3::Up()));
    EXPECT_FLOAT_EQ(ground.GetDistanceToPoint({3, 3, 1}), 2);
    // The side the normal points to is the true one; the origin is one unit below the plane.
    EXPECT_TRUE(ground.GetSide({0, 2, 0}));
    EXPECT_FALSE(ground.GetSide({0, 0, 0}));
    EXPECT_TRUE(Near(ground.ClosestPointOnPlane({3, 7, -2}), {3, 1, -2}));
    Plane flipped = ground;
    // Flipping turns the normal round but leaves the plane in place, so the same point changes
    // from 2 to -2.
    flipped.Flip();
    EXPECT_FLOAT_EQ(flipped.GetDistanceToPoint({3, 3, 1}), -2);
}

}  // namespace
}  // namespace engine
