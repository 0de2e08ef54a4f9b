/*
 * Checks the easing curves in four ways: against a table of worked values, against the symmetries
 * that tie the In, Out and InOut forms of a family together, at clamped times and the default
 * ease, and with a curve as input. The table pins the formulas at five times; the symmetry test
 * sweeps many more and needs no expected numbers. The default is process-wide state, so the test
 * that changes it starts by expecting OutQuad and puts it back at its end.
 */
#include "engine/tween/EaseFunction.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

// One row of expected results. Most InOut rows are the In curve at double speed and half height:
// InOutCubic at 0.25 is InCubic(0.5) / 2 = 0.0625. InOutBack and InOutElastic are not: InBack(0.5)
// / 2 would be about -0.0438, but the InOutBack row has -0.099682.
struct EaseCase {
    Ease ease;
    // Printed on failure, since the comparison itself shows only floats.
    const char* name;
    std::array<float, 5> at;  // t = 0, 0.25, 0.5, 0.75, 1
};

// Worked from the closed forms: powers for the polynomial families, 1 - cos(t pi/2) for InSine,
// 2^(10t - 10) for InExpo, 1 - sqrt(1 - t^2) for InCirc, 2.70158 t^3 - 1.70158 t^2 for InBack,
// -2^(10t - 10) sin((10t - 10.75) 2pi/3) for InElastic, the four-parabola bounce for OutBounce.
const std::vector<EaseCase> kCases = {
    {Ease::Linear, "Linear", {0, 0.25f, 0.5f, 0.75f, 1}},
    {Ease::InSine, "InSine", {0, 0.076120f, 0.292893f, 0.617317f, 1}},
    {Ease::OutSine, "OutSine", {0, 0.382683f, 0.707107f, 0.923880f, 1}},
    {Ease::InOutSine, "InOutSine", {0, 0.146447f, 0.5f, 0.853553f, 1}},
    {Ease::InQuad, "InQuad", {0, 0.0625f, 0.25f, 0.5625f, 1}},
    {Ease::OutQuad, "OutQuad", {0, 0.4375f, 0.75f, 0.9375f, 1}},
    {Ease::InOutQuad, "InOutQuad", {0, 0.125f, 0.5f, 0.875f, 1}},
    {Ease::InCubic, "InCubic", {0, 0.015625f, 0.125f, 0.421875f, 1}},
    {Ease::OutCubic, "OutCubic", {0, 0.578125f, 0.875f, 0.984375f, 1}},
    {Ease::InOutCubic, "InOutCubic", {0, 0.0625f, 0.5f, 0.9375f, 1}},
    {Ease::InQuart, "InQuart", {0, 0.00390625f, 0.0625f, 0.31640625f, 1}},
    {Ease::OutQuart, "OutQuart", {0, 0.68359375f, 0.9375f, 0.99609375f, 1}},
    {Ease::InOutQuart, "InOutQuart", {0, 0.03125f, 0.5f, 0.96875f, 1}},
    {Ease::InQuint, "InQuint", {0, 0.0009765625f, 0.03125f, 0.2373046875f, 1}},
    {Ease::OutQuint, "OutQuint", {0, 0.7626953125f, 0.96875f, 0.9990234375f, 1}},
    {Ease::InOutQuint, "InOutQuint", {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InExpo, "InExpo", {0, 0.005524f, 0.03125f, 0.176777f, 1}},
    {Ease::OutExpo, "OutExpo", {0, 0.823223f, 0.96875f, 0.994476f, 1}},
    {Ease::InOutExpo, "InOutExpo", {0, 0.015625f, 0.5f, 0.984375f, 1}},
    {Ease::InCirc, "InCirc", {0, 0.031754f, 0.133975f, 0.338562f, 1}},
    {Ease::OutCirc, "OutCirc", {0, 0.661438f, 0.866025f, 0.968246f, 1}},
    {Ease::InOutCirc, "InOutCirc", {0, 0.066987f, 0.5f, 0.933013f, 1}},
    {Ease::InBack, "InBack", {0, -0.064137f, -0.087698f, 0.182590f, 1}},
    {Ease::OutBack, "OutBack", {0, 0.817410f, 1.087698f, 1.064137f, 1}},
    {Ease::InOutBack, "InOutBack", {0, -0.099682f, 0.5f, 1.099682f, 1}},
    {Ease::InElastic, "InElastic", {0, -0.005524f, -0.015625f, 0.088388f, 1}},
    {Ease::OutElastic, "OutElastic", {0, 0.911612f, 1.015625f, 1.005524f, 1}},
    {Ease::InOutElastic, "InOutElastic", {0, 0.011969f, 0.5f, 0.988031f, 1}},
    {Ease::InBounce, "InBounce", {0, 0.027344f, 0.234375f, 0.527344f, 1}},
    {Ease::OutBounce, "OutBounce", {0, 0.472656f, 0.765625f, 0.972656f, 1}},
    {Ease::InOutBounce, "InOutBounce", {0, 0.117188f, 0.5f, 0.882812f, 1}},
};

// Column i is read at t = i * 0.25, so a row's values must stay in time order. The tolerance of
// 2e-5 leaves room for the six-decimal rounding of the table and for float error.
TEST(EaseFunctionTest, MatchesWorkedValues) {
    for (const auto& c : kCases)
        for (int i = 0; i < 5; ++i)
            EXPECT_NEAR(EaseFunction::Evaluate(c.ease, i * 0.25f), c.at[i], 2e-5f)
                << c.name << " at " << i * 0.25f;
}

// Each family as (In, Out, InOut).
const std::vector<std::array<Ease, 3>> kFamilies = {
    {Ease::InSine, Ease::OutSine, Ease::InOutSine},
    {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
    {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
    {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
    {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
    {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
    {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
    {Ease::InBack, Ease::OutBack, Ease::InOutBack},
    {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
};

// Out must equal In turned about the centre: OutQuad(0.25) = 0.4375 = 1 - InQuad(0.75) = 1 -
// 0.5625. InOut must map onto itself under the same turn, which also forces the value 0.5 at half
// time.
TEST(EaseFunctionTest, OutMirrorsInAndInOutIsPointSymmetric) {
    for (const auto& f : kFamilies) {
        EXPECT_NEAR(EaseFunction::Evaluate(f[2], 0.5f), 0.5f, 1e-6f) << static_cast<int>(f[2]);
        // A step of 1/32 is exact in binary, so t reaches exactly 1 and the end point is tested; a
        // step such as 0.1 would drift.
        for (float t = 0; t <= 1.0f; t += 1.0f / 32) {
            EXPECT_NEAR(EaseFunction::Evaluate(f[1], t), 1.0f - EaseFunction::Evaluate(f[0], 1.0f - t), 1e-5f)
                << static_cast<int>(f[1]) << " at " << t;
            // This compares the curve with itself, so an error that is the same in both halves
            // passes here and is left to the table.
            EXPECT_NEAR(EaseFunction::Evaluate(f[2], t), 1.0f - EaseFunction::Evaluate(f[2], 1.0f - t), 1e-5f)
                << static_cast<int>(f[2]) << " at " << t;
        }
    }
}

TEST(EaseFunctionTest, ClampsTimeAndFollowsTheDefault) {
    // Must exist before the refused SetDefault below, whose warning is counted.
    Log::Capture log;
    // Unclamped, the InBack polynomial would give about -88 at t = -3.
    EXPECT_EQ(EaseFunction::Evaluate(Ease::InBack, -3.0f), 0.0f);
    EXPECT_EQ(EaseFunction::Evaluate(Ease::OutBack, 7.0f), 1.0f);

    EXPECT_EQ(EaseFunction::Default(), Ease::OutQuad);
    // OutQuad gives 1 - 0.5 * 0.5 = 0.75 at half time where Linear gives 0.5, so the result shows
    // which default was used.
    EXPECT_FLOAT_EQ(EaseFunction::Evaluate(Ease::Unset, 0.5f), 0.75f);
    EaseFunction::SetDefault(Ease::Linear);
    EXPECT_FLOAT_EQ(EaseFunction::Evaluate(Ease::Unset, 0.5f), 0.5f);
    EaseFunction::SetDefault(Ease::Unset);  // refused
    EXPECT_EQ(EaseFunction::Default(), Ease::Linear);
    // The one warning comes from the refused Unset; out-of-range times and the accepted change log
    // nothing.
    EXPECT_EQ(log.Count("warning"), 1);
    EaseFunction::SetDefault(Ease::OutQuad);
}

// The line rises from 0 to 2 over unit time, so 0.25 gives 0.5. Time 4 reads the value at 1, and
// the result 2 shows that values above 1 are kept.
TEST(EaseFunctionTest, CurveIsReadOverUnitTime) {
    AnimationCurve curve = AnimationCurve::Linear(0, 0, 1, 2);
    EXPECT_FLOAT_EQ(EaseFunction::Evaluate(curve, 0.25f), 0.5f);
    EXPECT_FLOAT_EQ(EaseFunction::Evaluate(curve, 4.0f), 2.0f);
}

}  // namespace
}  // namespace engine
