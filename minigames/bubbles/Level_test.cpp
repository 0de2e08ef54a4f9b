/*
 * Drives the level through its fill, check, swap and idle states and watches the events counted by
 * the test board. Tests that need a known position load it as text and call Check, which enters
 * the check state directly, without a fill first. Refilled colours are random, so after a burst
 * the tests rely on counts and lower bounds, not on exact boards.
 */
#include "minigames/bubbles/Level.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "minigames/bubbles/testing/BubbleTestBoard.h"

namespace Game::MiniGames::ZuzazuZoziz {
namespace {

using Testing::BubbleTestBoard;

// Counts by what the slots hold, so a bubble still falling on screen already counts in its new
// slot.
int CountFilled(Level& level, BaseLevelGrid& zone) {
    int n = 0;
    for (int r = 0; r < zone.Rows(); ++r)
        for (int c = 0; c < zone.Columns(); ++c) n += zone.At(r, c)->Item() ? 1 : 0;
    (void)level;
    return n;
}

TEST(BubbleLevelTest, AnEmptyBoardFillsRowByRowFromTheSpawnRowAndOnlyThenChecks) {
    BubbleTestBoard board(3, 3);
    board.level->Initialize();
    EXPECT_TRUE(board.level->IsIn<LevelFillState>());
    EXPECT_EQ(board.fills, 2) << "the first step moved nothing and still fired; the second is under way";
    EXPECT_EQ(CountFilled(*board.level, board.level->GridSpawnZone()), 0) << "the spawn row came down at once";
    EXPECT_EQ(CountFilled(*board.level, board.level->GridPlayZone()), 3) << "into the first row; the pictures follow";
    board.level->HandleInput(LevelSwapInput({board.Play(0, 1), board.Play(1, 1)}));
    EXPECT_EQ(board.swaps, 0) << "input while falling is ignored";
    int fillsWhenFilled = -1;
    // Stops on the first frame outside the fill state, so that fills from later cascades are not
    // counted. If the level never leaves it, the -1 stays and the check below fails.
    for (int i = 0; i < 120 && fillsWhenFilled < 0; ++i) {
        board.app.Frame();
        if (!board.level->IsIn<LevelFillState>()) fillsWhenFilled = board.fills;
    }
    // With H = 3, step 1 moves nothing and steps 2, 3 and 4 each bring in a row of three: 3, 6,
    // then 9 bubbles.
    EXPECT_EQ(fillsWhenFilled, 4) << "full after H + 1 falling steps, then the check";
    EXPECT_FALSE(board.level->HasEmptySlots());
    ASSERT_TRUE(board.RunUntilIdle());
    EXPECT_FALSE(board.level->HasEmptySlots());
    EXPECT_EQ(CountFilled(*board.level, board.level->GridSpawnZone()), 3);
}

TEST(BubbleLevelTest, RareColoursOnTheBoardTakeTheLeftmostEmptySpawnSlotsFirst) {
    std::set<std::string> orders;
    // The board holds one R and two B, but three each of G, O, Y and W. Several seeds are needed
    // because the set below must contain both orders; a fixed order would leave just one.
    for (std::uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        BubbleTestBoard board(7, 3, seed);
        board.Load(R"(RBBGGGO
                      OOYYYWW
                      W......)");
        board.level->FillSpawnZone();
        LevelGridArea& spawn = board.level->GridSpawnZone();
        std::string first;
        for (int c = 0; c < 2; ++c) first += Testing::Letter(spawn.At(0, c)->Item()->Type);
        orders.insert(first);
        for (int c = 0; c < 7; ++c) EXPECT_FALSE(spawn.At(0, c)->Item()->GetGameObject()->ActiveSelf()) << "hidden";
    }
    EXPECT_EQ(orders, (std::set<std::string>{"RB", "BR"})) << "Red and Blue first, in random order";
}

// One board of four rows and the result expected from it. The name becomes part of the test's
// name, so it may hold only letters, digits and underscores.
struct MatchCase {
    const char* name;
    int columns;
    const char* board;
    // Slots in the first match event, with a slot shared by two lines counted once.
    std::size_t firstEvent;
};

class BubbleMatchTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(BubbleMatchTest, ACheckBurstsEveryLineOfThreeOrMoreInOneEvent) {
    const MatchCase& c = GetParam();
    BubbleTestBoard board(c.columns, 4);
    board.Load(c.board);
    bool fullWhenFired = true;
    board.level->AddEventListener(Utils::Events::Listener<LevelSlotsMatchEvent>(&board, [&](const LevelSlotsMatchEvent& e) {
        for (const LevelGridSlot* s : e.MatchedSlots) fullWhenFired = fullWhenFired && s->Item();
    }));
    board.Check();
    ASSERT_FALSE(board.matches.empty());
    EXPECT_EQ(board.matches.front(), c.firstEvent);
    EXPECT_TRUE(fullWhenFired) << "the event comes before the burst";
    EXPECT_TRUE(board.level->IsIn<LevelCheckState>()) << "bursting";
    // Just past the 500 ms of kExplodeMs, so the burst is over and the fill has begun.
    board.app.Seconds(0.55);
    EXPECT_TRUE(board.level->IsIn<LevelFillState>());
    // In use at rest are four play rows and the spawn row, 5 x 5 = 25 for five columns; a burst
    // bubble that was not returned would push the count higher.
    ASSERT_TRUE(board.RunUntilIdle());
    EXPECT_EQ(board.pool->Count() - board.pool->FreeCount(), static_cast<std::size_t>(c.columns * 5))
        << "burst bubbles went back to the pool; the board and the spawn row are full";
}

// The first case gives 3 + 3 - 1 = 5. In the last, the Greens stand in columns 0, 1, 1, 2, and
// with odd rows half a cell to the right that is 0.5, 1, 1.5, 2: a straight diagonal of four.
INSTANTIATE_TEST_SUITE_P(
    Lines, BubbleMatchTest,
    ::testing::Values(
        // A row of three and a diagonal of three sharing the bubble at (2, 1).
        MatchCase{"TwoLinesSharingABubble", 5, R"(RRRKB
                                                   NGROP
                                                   URWYK
                                                   BNGOP)", 5},
        MatchCase{"ALineOfFour", 5, R"(RRRRK
                                        BNGOP
                                        UWYKB
                                        NGOPU)", 4},
        MatchCase{"ADiagonalDownRight", 5, R"(GKBNO
                                               PGUWY
                                               KGBNO
                                               PUGWY)", 4}),
    [](const auto& info) { return std::string(info.param.name); });

// The three Reds leave columns 0 to 2 of the bottom row empty. The Green above column 2 drops into
// it, beside the Greens in columns 3 and 4.
TEST(BubbleLevelTest, ABurstThatLetsBubblesFallIntoALineCascades) {
    BubbleTestBoard board(5, 4);
    board.Load(Testing::kCascadeBoard);
    board.Check();
    ASSERT_TRUE(board.RunUntilIdle());
    ASSERT_GE(board.matches.size(), 2u);
    EXPECT_EQ(board.matches[0], 3u);
    EXPECT_GE(board.matches[1], 3u) << "the fallen G joins the two at the bottom right";
}

TEST(BubbleLevelTest, ASwapWithoutALineStandsAndTheLevelIdlesAgain) {
    BubbleTestBoard board(5, 4);
    board.Load(Testing::kCalmBoard);
    // Brings the new board to idle, where it takes input.
    board.Check();
    ASSERT_TRUE(board.level->IsIn<LevelIdleState>()) << "no line";
    board.level->HandleInput(LevelSwapInput({board.Play(0, 1), board.Play(1, 1)}));
    EXPECT_TRUE(board.level->IsIn<LevelSwapState>());
    // Had this request been queued instead of dropped, swaps would reach 2 and the row would read
    // BKONP.
    board.level->HandleInput(LevelSwapInput({board.Play(2, 1), board.Play(3, 1)}));
    board.app.Seconds(0.3);
    EXPECT_EQ(board.swaps, 1) << "the second request came while swapping";
    EXPECT_TRUE(board.level->IsIn<LevelIdleState>());
    EXPECT_TRUE(board.matches.empty());
    EXPECT_EQ(board.Text().substr(0, 5), "BKNOP") << "not swapped back";
}

}  // namespace
}  // namespace Game::MiniGames::ZuzazuZoziz
