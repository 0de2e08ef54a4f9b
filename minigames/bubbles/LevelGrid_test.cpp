/*
 * Checks the board's geometry and item rotation on a level built by BubbleTestBoard, with 7
 * columns, a spawn row and 10 play rows. The tests address slots by board column and row, so play
 * rows count from 1. They cover neighbours at the edges, the order in which slots and pictures
 * change, the mapping between slots and world points in both directions, and points that must give
 * no slot.
 */
#include "minigames/bubbles/LevelGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/core/Transform.h"
#include "minigames/bubbles/BubbleControls.h"
#include "minigames/bubbles/testing/BubbleTestBoard.h"

namespace Game::MiniGames::ZuzazuZoziz {
namespace {

using Testing::BubbleTestBoard;

// Reduces slots to coordinates, so that neighbour lists compare by value and in order. The
// pointers must not be null.
std::vector<GridPos> Positions(const std::vector<LevelGridSlot*>& slots) {
    std::vector<GridPos> out;
    for (const LevelGridSlot* s : slots) out.push_back(s->Pos);
    return out;
}

TEST(BubbleGridTest, NeighboursThroughThePlayZoneFollowTheRowsOffsets) {
    BubbleTestBoard board;
    LevelGridArea& zone = board.level->GridPlayZone();
    struct Case {
        GridPos slot;
        std::vector<GridPos> neighbours;  // L, R, TL, TR, BL, BR, the missing left out
    };
    // Odd rows sit half a cell to the right, so their diagonal neighbours are in the same column
    // and the next one, while those of even rows are in the previous column and the same one. That
    // is why (0, 4) loses both left diagonals at the edge and (0, 3) keeps all four.
    const std::vector<Case> cases = {
        {{3, 2}, {{2, 2}, {4, 2}, {2, 1}, {3, 1}, {2, 3}, {3, 3}}},
        {{3, 3}, {{2, 3}, {4, 3}, {3, 2}, {4, 2}, {3, 4}, {4, 4}}},
        {{3, 1}, {{2, 1}, {4, 1}, {3, 2}, {4, 2}}},                  // the spawn row is not above it
        {{0, 4}, {{1, 4}, {0, 3}, {0, 5}}},                          // even row, column 0
        {{0, 3}, {{1, 3}, {0, 2}, {1, 2}, {0, 4}, {1, 4}}},          // odd row, column 0
        {{6, 10}, {{5, 10}, {5, 9}, {6, 9}}},                        // the last row
    };
    for (const auto& c : cases)
        EXPECT_EQ(Positions(zone.GetNeighbors(*board.Play(c.slot.x, c.slot.y))), c.neighbours)
            << "slot (" << c.slot.x << ", " << c.slot.y << ")";
    try {
        // The cast is well defined because the enum has int as its fixed underlying type, so the
        // value reaches the throw behind the switch.
        zone.GetDirectionOffset(*board.Play(3, 3), static_cast<OffsetDirection>(9));
        ADD_FAILURE() << "an unknown direction throws";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Unknown OffsetDirection: 9");
    }
    // Row 0 is even and gives -1, to which TR adds 1, so the column stays 3.
    EXPECT_EQ(board.level->Grid().GetNeighbor(*board.Play(3, 1), OffsetDirection::TR), board.Play(3, 0))
        << "the whole board does have the spawn row above";
}

TEST(BubbleGridTest, RotationsMoveTheSlotsAtOnceAndThePicturesAfter) {
    BubbleTestBoard board;
    board.Load("RGB");
    LevelGridSlot* a = board.Play(0, 1);
    LevelGridSlot* b = board.Play(1, 1);
    LevelGridSlot* c = board.Play(2, 1);
    auto rotate = [&](std::vector<LevelGridSlot*> slots) {
        auto task = board.level->GridPlayZone().SwapSlotsItems(slots, true, 0.2f);
        return task;
    };
    auto task = rotate({a, b, c});
    // The last item, B, is carried into the first slot, then R moves to the second and G to the
    // third.
    EXPECT_EQ(board.Text().substr(0, 3), "BRG") << "A's bubble to B, B's to C, C's to A, at once";
    EXPECT_FALSE(task.IsCompleted());
    // The slots have already changed, but the picture that now belongs to a has yet to travel from
    // c.
    EXPECT_NE(a->Item()->GetTransform()->GetPosition().x, board.level->Grid().GetSlotWorldPos(*a).x);
    // Longer than the 0.2 seconds of the move, so every picture must have arrived.
    board.app.Seconds(0.25);
    EXPECT_TRUE(task.IsCompleted());
    for (LevelGridSlot* s : {a, b, c})
        EXPECT_LT((s->Item()->GetTransform()->GetPosition() - board.level->Grid().GetSlotWorldPos(*s)).Magnitude(), 1e-4f);
    rotate({a, b}).Forget();
    EXPECT_EQ(board.Text().substr(0, 3), "RBG") << "two swap";
    // From R, B, G the carried R leaves a as it is, then b gets R and c gets B; the second visits
    // put G back into c, B into b and R into a.
    rotate({a, b, c, c, b, a}).Forget();
    EXPECT_EQ(board.Text().substr(0, 3), "RBG") << "a slot listed twice turns twice";
    // An empty list must return a finished task, as there is no last slot to carry from.
    EXPECT_TRUE(rotate({}).IsCompleted());
}

TEST(BubbleGridTest, TheLayoutCentresTheBoardForTheCameraAndMapsEveryCentreAndEdgeBack) {
    BubbleTestBoard board;
    // Orthographic size 8 and aspect 0.5625 give a view 9 wide, shared by 7 + 1 cells, so a is
    // 1.125.
    const float a = 2 * 8 * 0.5625f / 8;
    const float b = 2 * a / 1.7320508f;
    EXPECT_NEAR(board.layout->GetCellSize().x, a, 1e-5f);
    EXPECT_NEAR(board.layout->GetCellSize().y, b, 1e-5f);
    const LevelGrid& grid = board.level->Grid();
    const engine::Vector3 first = grid.GetSlotWorldPos(*board.Play(0, 0));
    EXPECT_NEAR(first.x, a * 0.25f - a * 3.5f, 1e-4f);
    EXPECT_NEAR(first.y, 0.75f * b * 11 * 0.5f, 1e-4f);
    // The last cell of an odd row lies 6.5 cells right of the first even one: -3.65625 + 7.3125 =
    // 3.65625, the mirror image.
    const engine::Vector3 oddRight = grid.GetSlotWorldPos(*board.Play(6, 1));
    EXPECT_NEAR(oddRight.x, -first.x, 1e-4f) << "centred: odd rows half a cell right";
    EXPECT_NEAR(grid.GetSlotWorldPos(*board.Play(2, 10)).y, first.y - 0.75f * b * 10, 1e-4f);

    const float pi = 3.14159265f;
    for (int row = 0; row < grid.Rows(); ++row)
        for (int column = 0; column < grid.Columns(); ++column) {
            const engine::Vector3 centre = grid.GetSlotWorldPos(*grid.At(row, column));
            const engine::HexCell cell{column, -row};
            EXPECT_EQ(board.layout->WorldToCell(centre), cell);
            for (int k = 0; k < 6; ++k) {
                // Just inside each of the six edges: pointy-top cells have flat sides left and right.
                const float angle = pi / 3 * static_cast<float>(k);
                // The middle of each side is a / 2 from the centre, so 0.49 * a stays just inside;
                // a slip in the rounding would return the cell next door.
                const engine::Vector3 p{centre.x + 0.49f * a * std::cos(angle), centre.y + 0.49f * a * std::sin(angle), 0};
                EXPECT_EQ(board.layout->WorldToCell(p), cell) << "edge " << k << " of (" << column << ", " << row << ")";
            }
            // Corners are farther out, at b / 2, and need their own check.
            EXPECT_EQ(board.layout->WorldToCell({centre.x, centre.y + 0.49f * b, 0}), cell) << "the top corner";
        }
}

TEST(BubbleGridTest, OnlyPlayZonePointsGiveASlotAndAnEmptyLayoutGivesNone) {
    BubbleTestBoard board;
    QueueGenerationControl control(*board.level, board.layout, board.camera);
    const LevelGrid& grid = board.level->Grid();
    const float a = board.layout->GetCellSize().x;
    EXPECT_EQ(control.WorldToPlayZoneSlot(grid.GetSlotWorldPos(*board.Play(3, 4))), board.Play(3, 4));
    // The slot exists on the board, but the control must accept play-zone slots only.
    EXPECT_EQ(control.WorldToPlayZoneSlot(grid.GetSlotWorldPos(*board.Play(3, 0))), nullptr) << "the spawn row";
    const engine::Vector3 left = grid.GetSlotWorldPos(*board.Play(0, 2)) - engine::Vector3{a, 0, 0};
    EXPECT_EQ(control.WorldToPlayZoneSlot(left), nullptr) << "left of column 0";
    // Going down by a, 1.125, leaves the cell, whose lower corner is only about 0.65 below its
    // centre.
    const engine::Vector3 below = grid.GetSlotWorldPos(*board.Play(3, 10)) - engine::Vector3{0, a, 0};
    EXPECT_EQ(control.WorldToPlayZoneSlot(below), nullptr) << "below the last row";
    // These cases come last because they spoil the layout that the lookups above depend on.
    board.layout->SetCellSize({0, 0, 1});
    EXPECT_EQ(control.WorldToPlayZoneSlot({0, 0, 0}), nullptr) << "a camera of no size maps nothing";
    board.layout->SetCellSize({NAN, 1, 1});
    EXPECT_EQ(board.layout->WorldToCell({0, 0, 0}), std::nullopt);
}

}  // namespace
}  // namespace Game::MiniGames::ZuzazuZoziz
