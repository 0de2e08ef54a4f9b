/*
 * Tests the wheel first as arithmetic, through SegmentAt, and then as a running component. The
 * fixture uses a linear curve and one second per leg, so the cursor's place at a given time can be
 * worked out by hand: on a bar 700 wide the first leg goes from 0 to 315 in a second, and later
 * legs cover 630.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "ui/kit/wheel/WheelOfFortune.h"

namespace UI::Kit::Wheel {
namespace {

TEST(WheelOfFortuneTest, SegmentUnderTheCursorStaysOnTheBar) {
    struct Case {
        float width, x;
        int segment;
    };
    // At a width of 700 a segment is 100 wide and the index is (350 + x) / 100 cut to a whole
    // number, then held within 0..6.
    const Case cases[] = {
        {700, 0, 3},
        {700, -315, 0},      // the left sweep end: 0.35 segment widths in
        {700, 315, 6},       // the right one: 6.65
        {700, -50, 3},       // a boundary belongs to the segment on its right
        {700, -50.01f, 2},
        {700, 49.99f, 3},
        {700, -360, 0},      // off the bar: the nearest end, not past the table
        {700, 351, 6},
        {0, 100, 0},         // no width yet: no division by zero
        {-5, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(WheelOfFortune::SegmentAt(c.width, c.x), c.segment) << c.width << " at " << c.x;
}

class WheelTest : public ::testing::Test {
protected:
    // Creates the bar, cursor and seven labels and listens for reports. No frame runs in here, so
    // the first report is caught as well.
    void Build(float width) {
        bar = engine::UiFactory::CreateImage("Bar", nullptr, engine::Color::White());
        bar->GetRectTransform()->SetSizeDelta({width, 80});
        cursor = engine::UiFactory::CreateImage("Cursor", bar->GetTransform(), engine::Color::White());
        std::vector<engine::Transform*> numbers;
        for (int i = 0; i < WheelOfFortune::SEGMENTS_COUNT; ++i)
            numbers.push_back(engine::UiFactory::CreateRect("Number", bar->GetTransform())->GetTransform());
        labels = numbers;
        wheel = bar->GetGameObject()->AddComponent<WheelOfFortune>();
        wheel->Setup(cursor, numbers, engine::AnimationCurve::Linear(0, 0, 1, 1), 1.0f);
        wheel->OnChangeSegment().AddListener(
            Utils::Events::Listener<float>(this, [this](float m) { reported.push_back(m); }));
    }
    float CursorX() const { return cursor->GetTransform()->GetLocalPosition().x; }

    engine::testing::TestApp t;
    engine::Image* bar = nullptr;
    engine::Image* cursor = nullptr;
    std::vector<engine::Transform*> labels;
    WheelOfFortune* wheel = nullptr;
    std::vector<float> reported;
};

TEST_F(WheelTest, SweepsBothWaysReportingEachSegmentOnce) {
    Build(700);
    t.Frame();
    ASSERT_EQ(reported.size(), 1u);
    EXPECT_FLOAT_EQ(reported[0], 3.0f) << "the first centred frame reports the middle, from segment 0";
    // Segment 4 begins at x = 50, reached after 50 / 315 = 0.16 s. The 0.2 s scale tweens are then
    // done by 0.36 s, and segment 5 begins only at 0.48 s.
    t.Seconds(0.4f);  // into segment 4 at 0.16 s
    EXPECT_NEAR(labels[4]->GetLocalScale().x, 1.4f, 1e-3f);
    EXPECT_NEAR(labels[3]->GetLocalScale().x, 1.0f, 1e-3f);

    t.Seconds(2.7f);  // right end, back to the left end, on towards the middle
    const std::vector<float> expected{3.0f, 2.5f, 2.0f, 1.5f, 2.0f, 2.5f, 3.0f, 2.5f, 2.0f, 1.5f};
    // The ten expected values run from the middle to the right end and back to the left end. The
    // sweep has gone further by now, so extra reports are allowed.
    ASSERT_GE(reported.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_FLOAT_EQ(reported[i], expected[i]) << i;
    // The ends are 350 x 0.9 = 315 from the centre; the small excess allows for float rounding.
    EXPECT_GE(CursorX(), -315.001f);
    EXPECT_LE(CursorX(), 315.001f);
}

TEST_F(WheelTest, StopKeepsTheLastReportedSegmentAndOneStartGivesOneSweep) {
    Build(700);
    wheel->StopRoll();  // before any sweep
    // The component's own Start also calls StartRoll on the first frame, so this already covers
    // one start replacing another.
    wheel->StartRoll();
    t.Seconds(0.75f);
    wheel->StopRoll();
    const float stoppedAt = CursorX();
    const std::size_t count = reported.size();
    // Guards the reported.back() call below, which needs at least one element.
    ASSERT_GT(count, 0u);
    t.Seconds(1.0f);
    EXPECT_FLOAT_EQ(CursorX(), stoppedAt);
    EXPECT_EQ(reported.size(), count);
    EXPECT_FLOAT_EQ(WheelOfFortune::SEGMENTS_DATA[static_cast<std::size_t>(wheel->CurrentSegment())],
                    reported.back());
    EXPECT_FALSE(wheel->IsRolling());

    // Started twice: one sweep, and one stop ends it.
    wheel->StartRoll();
    wheel->StartRoll();
    t.Seconds(0.5f);
    wheel->StopRoll();
    const float again = CursorX();
    // Longer than a one-second leg, so a leftover sweep would show even if it had to turn round.
    t.Seconds(1.5f);
    EXPECT_FLOAT_EQ(CursorX(), again) << "no second sweep kept moving the cursor";
}

TEST_F(WheelTest, ABarWithoutWidthWaitsForLayout) {
    Build(0);
    // With a width of 0 the start request stays pending, and Update returns before it looks at the
    // segment.
    t.Frames(5);
    EXPECT_TRUE(reported.empty());
    EXPECT_FLOAT_EQ(CursorX(), 0);
    bar->GetRectTransform()->SetSizeDelta({700, 80});
    // One frame is enough to read the width, start the pending sweep and report the middle
    // segment.
    t.Frame();
    EXPECT_EQ(reported.size(), 1u);
    // Half of the first leg puts the cursor near 157, clearly past 100.
    t.Seconds(0.5f);
    EXPECT_GT(CursorX(), 100) << "the sweep started once the bar had a width";
}

}  // namespace
}  // namespace UI::Kit::Wheel
