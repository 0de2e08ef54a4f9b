/*
 * Table-driven checks of the math, vector and rectangle helpers. Remap and Modulo are tried mostly
 * at their edges: empty and reversed ranges, a zero or negative divisor, the extreme ints. Rotate
 * is compared within a tolerance. The four offset setters are run together on rectangles under one
 * parent, once for each way of anchoring, to see that they either all act or all leave the
 * rectangle alone.
 */
#include "foundation/utils/extensions/MathExtensions.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/RectTransform.h"
#include "foundation/utils/extensions/RectTransformExtensions.h"
#include "foundation/utils/extensions/Vector2Extension.h"

namespace Utils::Extensions {
namespace {

TEST(MathExtensionsTest, Remap) {
    struct Case {
        float value, inMin, inMax, outMin, outMax, expected;
    };
    // For -30 the sum is (-30 + 40) / (-20 + 40) = 0.5. With the reversed target, 0.25 * (0 - 1) +
    // 1 = 0.75. For the empty input range 5 to 5, value 6 gives 1 / 0 = infinity, which clamps to
    // 3, and value 4 gives minus infinity, which clamps to 2.
    const std::vector<Case> cases = {
        {0.75f, 0, 0.5f, 0, 1, 1},  // clamped
        {-30, -40, -20, 0, 1, 0.5f}, {0.25f, 0, 1, 10, 20, 12.5f}, {-1, 0, 1, 0, 1, 0},
        {0.25f, 0, 1, 1, 0, 0.75f},                       // a reversed target range maps the other way round
        {2, 0, 1, 1, 0, 0},                               // and clamps between its smaller and larger bound
        {-1, 0, 1, 1, 0, 1},         {5, 5, 5, 2, 3, 2},  // an empty input range: its value gives the lower
                                                          // target bound
        {6, 5, 5, 2, 3, 3},                               // other values already clamp to a bound
        {4, 5, 5, 2, 3, 2},          {6, 5, 5, 2, 2, 2},  // and an empty target range has its one value
    };
    for (const auto& c : cases) {
        const float r = MathExtensions::Remap(c.value, c.inMin, c.inMax, c.outMin, c.outMax);
        EXPECT_FALSE(std::isnan(r));
        EXPECT_FLOAT_EQ(r, c.expected) << "Remap(" << c.value << ", " << c.inMin << ", " << c.inMax << ", "
                                       << c.outMin << ", " << c.outMax << ")";
    }
}

TEST(MathExtensionsTest, Modulo) {
    struct Case {
        int x, m, expected;
    };
    // In C++ the result of % takes the sign of x, so -6 % 5 is -1 and becomes 4 by adding 5, while
    // -5 % 5 is 0 and must not become 5. INT_MIN % 7 is -2, so that row expects 5.
    const std::vector<Case> cases = {
        {-1, 5, 4},
        {7, 5, 2},
        {5, 5, 0},
        {-5, 5, 0},
        {-6, 5, 4},
        {0, 3, 0},
        {7, 0, 7},
        {INT_MIN, 0, INT_MIN},  // no division by zero: x itself
        {INT_MIN, -1, 0},
        {7, -1, 0},  // no overflow of the minimum int
        {INT_MIN, 7, ((INT_MIN % 7) + 7) % 7},
        {INT_MAX, 2, 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MathExtensions::Modulo(c.x, c.m), c.expected) << c.x << " mod " << c.m;
}

TEST(Vector2ExtensionTest, RotatesCounterClockwise) {
    struct Case {
        engine::Vector2 v;
        float degrees;
        engine::Vector2 expected;
    };
    const std::vector<Case> cases = {
        {{1, 0}, 90, {0, 1}},  {{1, 0}, -90, {0, -1}}, {{0, 2}, 180, {0, -2}},
        {{1, 1}, 360, {1, 1}}, {{3, 4}, 0, {3, 4}},    {{1, 0}, 45, {0.70710677f, 0.70710677f}},
    };
    for (const auto& c : cases) {
        const auto r = Vector2Extension::Rotate(c.v, c.degrees);
        // The cosine of 90 degrees in float is a tiny number and not exactly 0, so an exact
        // comparison would fail.
        EXPECT_NEAR(r.x, c.expected.x, 1e-5f) << c.degrees;
        EXPECT_NEAR(r.y, c.expected.y, 1e-5f) << c.degrees;
    }
}

TEST(RectTransformExtensionsTest, OffsetSettersActOnlyOnRectsStretchedBothWays) {
    engine::testing::TestApp app;
    auto* parent = engine::RectTransform::Create("parent");
    parent->SetSizeDelta({400, 800});
    struct Case {
        engine::Vector2 anchorMin, anchorMax;
        bool changes;
    };
    const std::vector<Case> cases = {
        {{0, 0}, {1, 1}, true},
        {{0, 0.5f}, {1, 0.5f}, false},  // stretched horizontally only
        {{0.5f, 0}, {0.5f, 1}, false},  // vertically only
        {{0.5f, 0.5f}, {0.5f, 0.5f}, false},
    };
    for (const auto& c : cases) {
        auto* rect = engine::RectTransform::Create("rect", parent->GetTransform());
        rect->SetAnchors(c.anchorMin, c.anchorMax);
        // Set after the anchors, and to values that none of the setters below is given, so an
        // untouched offset can be told from a written one.
        rect->SetOffsetMin({1, 2});
        rect->SetOffsetMax({-3, -4});
        RectTransformExtensions::SetLeftOffset(*rect, 10);
        RectTransformExtensions::SetRightOffset(*rect, 20);
        RectTransformExtensions::SetTopOffset(*rect, 30);
        RectTransformExtensions::SetBottomOffset(*rect, 40);
        const engine::Vector2 min = rect->GetOffsetMin(), max = rect->GetOffsetMax();
        if (c.changes) {
            // Left and bottom land in the minimum offset as given; right and top are insets, so 20
            // and 30 arrive in the maximum offset negated.
            EXPECT_EQ(min, (engine::Vector2{10, 40}));
            EXPECT_EQ(max, (engine::Vector2{-20, -30}));
        } else {
            EXPECT_EQ(min, (engine::Vector2{1, 2})) << c.anchorMin.x << "," << c.anchorMin.y;
            EXPECT_EQ(max, (engine::Vector2{-3, -4})) << c.anchorMin.x << "," << c.anchorMin.y;
        }
    }
}

}  // namespace
}  // namespace Utils::Extensions
