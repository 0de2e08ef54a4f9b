/*
 * Plays touches on a real board and reads back colours, rings and level states. Positions are
 * (column, board row), where row 0 is the spawn row and row 1 the first play row. Controls ignore
 * touches until the level idles, so a test that goes on after a turn waits for that first.
 */
#include "minigames/bubbles/controls/PairControls.h"

#include <gtest/gtest.h>

#include <string>

#include "minigames/bubbles/testing/ControlBed.h"

namespace Game::MiniGames::ZuzazuZoziz {
namespace {

using Testing::ControlBed;
using HT = LevelItem::HighlightType;

TEST(BubbleMatch3ControlTest, ADragToANeighbourSwapsTheTwoAndClearsTheirRings) {
    ControlBed<Match3Control> bed;
    const char a = bed.Colour(3, 4), b = bed.Colour(4, 4);
    bed.Down(bed.At(3, 4));
    EXPECT_TRUE(bed.Lit(3, 4, HT::Yellow));
    bed.Move(bed.At(4, 4));
    EXPECT_TRUE(bed.Lit(4, 4, HT::Yellow)) << "the destination";
    bed.Up();
    EXPECT_TRUE(bed.board.level->IsIn<LevelSwapState>());
    // The slots trade bubbles at once, while the level is still in its swap state.
    EXPECT_EQ(std::string({bed.Colour(3, 4), bed.Colour(4, 4)}), std::string({b, a}));
    EXPECT_FALSE(bed.Lit(3, 4, HT::Yellow));
    EXPECT_FALSE(bed.Lit(4, 4, HT::Yellow));
    EXPECT_EQ(bed.control->Origin(), nullptr);
    EXPECT_EQ(bed.control->Dest(), nullptr);
}

TEST(BubbleMatch3ControlTest, ATapKeepsItsChoiceOverABareTapElsewhereButAPauseThereDropsIt) {
    ControlBed<Match3Control> bed;
    bed.Tap(bed.At(3, 4));
    ASSERT_EQ(bed.control->Origin(), bed.board.Play(3, 4)) << "an origin chosen by a tap stays chosen";
    // The touch begins and ends with no held frame between, and neither phase drops an origin.
    bed.Down(bed.At(6, 8));
    bed.Up();
    EXPECT_EQ(bed.control->Origin(), bed.board.Play(3, 4)) << "a non-neighbour that only began and ended";
    bed.Down(bed.At(6, 8));
    // Held frames take the branch for a sliding finger, which clears both slots on a
    // non-neighbour.
    bed.Step(2);
    bed.Up();
    EXPECT_EQ(bed.control->Origin(), nullptr) << "a pause on a non-neighbour drops the choice";
    EXPECT_FALSE(bed.Lit(3, 4, HT::Yellow));

    bed.Down(bed.At(3, 4));
    bed.Move(bed.At(4, 4));
    bed.Move(bed.At(3, 4));
    EXPECT_EQ(bed.control->Dest(), nullptr) << "sliding back onto the origin";
    bed.Up();
    EXPECT_TRUE(bed.board.level->IsIn<LevelIdleState>());
    // The origin is still (3, 4) here, so a spawn-row slot wrongly accepted could show up as a
    // destination.
    bed.Tap(bed.At(3, 0));
    bed.Tap(bed.At(3, 0));
    EXPECT_EQ(bed.control->Dest(), nullptr) << "the spawn row does nothing";
}

TEST(BubbleSingleTapControlTest, ATapTurnsTheBubbleWithItsTwoNeighboursNearestTheFingerClockwise) {
    ControlBed<SingleTapControl> bed;
    const float a = bed.board.layout->GetCellSize().x;
    const char top = bed.Colour(3, 3), right = bed.Colour(4, 4), centre = bed.Colour(3, 4);
    // The offset points up and to the right, towards (3, 3) and (4, 4). Clockwise, the centre goes
    // to the top, the top to the right and the right to the centre.
    bed.Tap(bed.At(3, 4, {0.3f * a, 0.35f * a, 0}));
    EXPECT_TRUE(bed.board.level->IsIn<LevelSwapState>());
    EXPECT_EQ(std::string({bed.Colour(3, 3), bed.Colour(4, 4), bed.Colour(3, 4)}), std::string({centre, top, right}))
        << "with its TR and R neighbours";
    EXPECT_FALSE(bed.Lit(3, 4, HT::Yellow)) << "no rings";
    ASSERT_TRUE(bed.board.RunUntilIdle());

    // Read afresh, since the first turn may have caused bursts and refills.
    const char left = bed.Colour(5, 1), corner = bed.Colour(6, 1), below = bed.Colour(6, 2);
    // Row 1 sits half a cell to the right, so the last column has just (5, 1) beside it and (6, 2)
    // below it in the play zone.
    bed.Tap(bed.At(6, 1, {-0.3f * a, -0.3f * a, 0}));
    EXPECT_EQ(std::string({bed.Colour(5, 1), bed.Colour(6, 1), bed.Colour(6, 2)}), std::string({below, left, corner}))
        << "the corner with its two neighbours";
    ASSERT_TRUE(bed.board.RunUntilIdle());

    const std::string before = bed.board.Text();
    // The tapped slot and its two row neighbours lie on one straight line, and such a three has no
    // clockwise order.
    bed.Tap(bed.At(2, 6));
    ASSERT_TRUE(bed.board.RunUntilIdle());
    EXPECT_EQ(bed.board.Text(), before) << "at the exact centre its row neighbours come first: nothing turns";
    bed.Tap(bed.At(2, 0));
    EXPECT_TRUE(bed.board.level->IsIn<LevelIdleState>()) << "the spawn row does nothing";
}

}  // namespace
}  // namespace Game::MiniGames::ZuzazuZoziz
