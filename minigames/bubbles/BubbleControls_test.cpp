#include "minigames/bubbles/BubbleControls.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/input/InputSimulator.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "minigames/bubbles/testing/ControlBed.h"

namespace Game::MiniGames::ZuzazuZoziz {
namespace {

using Testing::BubbleTestBoard;
using HT = LevelItem::HighlightType;

using Testing::ControlBed;

TEST(BubbleQueueControlTest, ADrawnTripleTurnsInTheOrderDrawnAndANonNeighbourIsPassedOver) {
    ControlBed<QueueGenerationControl> bed;
    const char a = bed.Colour(3, 4), b = bed.Colour(4, 4), c = bed.Colour(3, 3);
    bed.Down(bed.At(3, 4));
    bed.Move(bed.At(6, 7));
    EXPECT_FALSE(bed.Lit(6, 7, HT::Yellow)) << "not a neighbour of the first";
    bed.Move(bed.At(4, 4));
    bed.Move(bed.At(3, 4));
    EXPECT_TRUE(bed.Lit(3, 4, HT::Yellow));
    EXPECT_TRUE(bed.Lit(4, 4, HT::Yellow));
    EXPECT_TRUE(bed.Lit(3, 3, HT::White)) << "the common neighbours are the candidates";
    EXPECT_TRUE(bed.Lit(3, 5, HT::White));
    EXPECT_FALSE(bed.Lit(2, 4, HT::White));
    EXPECT_TRUE(bed.board.level->IsIn<LevelIdleState>()) << "back on the first adds nothing";
    bed.Move(bed.At(3, 3));
    EXPECT_TRUE(bed.board.level->IsIn<LevelSwapState>());
    EXPECT_EQ(std::string({bed.Colour(3, 4), bed.Colour(4, 4), bed.Colour(3, 3)}), std::string({c, a, b}));
    EXPECT_FALSE(bed.Lit(3, 5, HT::White)) << "all highlights off";
    EXPECT_FALSE(bed.Lit(3, 3, HT::Yellow));
    bed.Up();
}

TEST(BubbleQueueControlTest, LiftingEarlyOrOverTheSpawnRowCancelsAndIgnoredTouchesDoNothing) {
    ControlBed<QueueGenerationControl> bed;
    bed.Down(bed.At(2, 5));
    bed.Move(bed.At(3, 5));
    bed.Move(bed.At(3, 0));
    bed.Up();
    EXPECT_FALSE(bed.Lit(2, 5, HT::Yellow)) << "lifted over the spawn row: the drawing ends";
    bed.Down(bed.At(3, 0));
    bed.Step(3);
    for (int c = 0; c < 7; ++c) EXPECT_FALSE(bed.Lit(c, 1, HT::Yellow)) << "over the spawn row nothing is drawn";
    bed.Up();

    bed.gate->playing = false;
    bed.Down(bed.At(3, 4));
    bed.Move(bed.At(4, 4));
    bed.gate->playing = true;
    bed.Move(bed.At(3, 3));
    bed.Up();
    EXPECT_TRUE(bed.board.level->IsIn<LevelIdleState>()) << "a touch while paused or over is ignored to its end";
    EXPECT_FALSE(bed.Lit(3, 3, HT::Yellow));

    engine::UiFactory::CreateEventSystem();
    engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Dialog", 10);
    engine::UiFactory::CreateImage("Cover", canvas->GetTransform(), engine::Color::White())->GetRectTransform()->Stretch();
    bed.Step(2);
    bed.Down(bed.At(3, 4));
    bed.Move(bed.At(4, 4));
    bed.Move(bed.At(3, 3));
    bed.Up();
    EXPECT_TRUE(bed.board.level->IsIn<LevelIdleState>()) << "a touch that began over the interface";
}

TEST(BubbleGroupControlTest, TheTouchThatPicksAGroupNeverTurnsItLaterShortTapsDo) {
    ControlBed<GroupsSelectionControl> bed;
    const float a = bed.board.layout->GetCellSize().x;
    const auto upperRight = bed.At(3, 4, {0.3f * a, 0.35f * a, 0});
    const char top = bed.Colour(3, 3), right = bed.Colour(4, 4), centre = bed.Colour(3, 4);
    bed.Tap(upperRight);
    ASSERT_TRUE(bed.control->SelectedSlots());
    EXPECT_EQ(bed.control->SelectedSlots()->size(), 3u);
    EXPECT_TRUE(bed.Lit(3, 3, HT::Yellow));
    EXPECT_TRUE(bed.Lit(4, 4, HT::Yellow));
    EXPECT_TRUE(bed.board.level->IsIn<LevelIdleState>()) << "the picking touch turns nothing";

    bed.Down(upperRight);
    bed.Step(30);
    bed.Up();
    EXPECT_TRUE(bed.board.level->IsIn<LevelIdleState>()) << "held longer than 0.4 s";

    bed.Tap(upperRight);
    EXPECT_TRUE(bed.board.level->IsIn<LevelSwapState>());
    EXPECT_EQ(std::string({bed.Colour(3, 3), bed.Colour(4, 4), bed.Colour(3, 4)}), std::string({centre, top, right}))
        << "clockwise: the top one to the right, the right one down-left, the lower-left one up";
    ASSERT_TRUE(bed.board.RunUntilIdle());
    EXPECT_TRUE(bed.Lit(3, 3, HT::Yellow)) << "a turn without a burst keeps the group";
}

TEST(BubbleGroupControlTest, ASwipeInsideTheGroupMovesTheTouchedBubbleTowardsItAndABurstDropsTheGroup) {
    ControlBed<GroupsSelectionControl> bed;
    const float a = bed.board.layout->GetCellSize().x;
    bed.Tap(bed.At(3, 4, {0.3f * a, 0.35f * a, 0}));
    const char centre = bed.Colour(3, 4);
    const engine::Vector2 from = bed.At(3, 4);
    const engine::Vector2 towardsRight = bed.At(3, 4, {0.2f * a, 0, 0});
    bed.Down(from);
    bed.Move(towardsRight);
    bed.Up();
    EXPECT_TRUE(bed.board.level->IsIn<LevelSwapState>());
    EXPECT_EQ(bed.Colour(4, 4), centre) << "swiped from A towards B: A's bubble into B";
    ASSERT_TRUE(bed.board.RunUntilIdle());

    bed.board.level->HandleEvent(LevelSlotsMatchEvent{});
    EXPECT_FALSE(bed.control->SelectedSlots()) << "any burst drops the group";
    EXPECT_FALSE(bed.Lit(3, 3, HT::Yellow));
    bed.Tap(bed.At(3, 0));
    EXPECT_FALSE(bed.control->SelectedSlots()) << "the spawn row picks nothing";
    bed.Tap(bed.At(6, 1, {0, 0.3f * a, 0}));
    ASSERT_TRUE(bed.control->SelectedSlots());
    EXPECT_EQ(bed.control->SelectedSlots()->size(), 3u) << "the corner bubble with its two neighbours";
    for (const LevelGridSlot* s : *bed.control->SelectedSlots()) EXPECT_GE(s->Column(), 5);
}

}  // namespace
}  // namespace Game::MiniGames::ZuzazuZoziz
