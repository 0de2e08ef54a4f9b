/*
 * Runs shelves on a null 1080x1920 display and checks paging, the ring mode, inserting and
 * removing cells, and one cell's own show and hide. Each test gets its shelves from the fixture
 * and calls Init before it touches a cell. Moves are started and forgotten: the active index is
 * read at once, while positions and visibility are checked after the clock has run past the
 * transition. Expected positions are built from CellWidth and GetHorizontalOffset, so no test
 * depends on a cell's width in pixels.
 */
#include "ui/kit/shelf/Shelf.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiFactory.h"
#include "engine/ui/UiSystem.h"
#include "ui/kit/shelf/ShelfCell.h"

namespace UI::Components {
namespace {

class ShelfTest : public ::testing::Test {
protected:
    // The null display is set up before the canvas is made, and the canvases are updated before
    // the shelf is returned, so Init runs on a laid-out hierarchy. A test may call this more than
    // once; each call adds another canvas to the same app.
    Shelf* Make(bool looped = false) {
        t.app().Extension<engine::Graphics>().UseNull(1080, 1920);
        engine::Canvas* canvas = engine::UiFactory::CreateCanvas("Canvas", 0, {1080, 1920}, 0.5f);
        Shelf* shelf = Shelf::Create("Shelf", canvas->GetTransform(), {900, 300}, looped);
        engine::UiSystem::Current().UpdateCanvases();
        return shelf;
    }
    // Runs a tenth of a second past one default transition. Work that chains two animations needs
    // two calls.
    void Settle() { t.Seconds(Shelf::DefaultTransitionDuration + 0.1); }
    // The cast is needed because RectTransform() is not const. The position is relative to the
    // cell's parent, so a shift of the container does not show in it.
    static float X(const ShelfCell* cell) {
        return const_cast<ShelfCell*>(cell)->RectTransform()->GetAnchoredPosition().x;
    }
    // Reads the cells' flags in index order, not their scale or active state.
    static std::vector<bool> Shown(const Shelf& shelf) {
        std::vector<bool> out;
        for (int i = 0; i < shelf.CellsCount(); ++i) out.push_back(shelf.Item(i)->IsVisible());
        return out;
    }
    static bool Active(const engine::Button* b) { return b->GetGameObject()->ActiveSelf(); }

    engine::testing::TestApp t;
};

TEST_F(ShelfTest, APageAsWideAsTheCellsSwitchesTheButtonsOffAndRestsTheContainerAtZero) {
    struct Case {
        int pageSize, cells;
        bool pages;
    };
    // Buttons are expected only when there are more cells than a page holds, as in {2, 3}. {0, 1}
    // becomes a page of one over one cell, so it has nowhere to go, and {-2, 0} does the same with
    // no cells at all.
    for (const Case c : {Case{3, 2, false}, Case{3, 3, false}, Case{0, 1, false}, Case{-2, 0, false},
                         Case{2, 3, true}}) {
        Shelf* shelf = Make();
        const auto cells = shelf->Init(c.pageSize, c.cells);
        ASSERT_EQ(static_cast<int>(cells.size()), c.cells);
        EXPECT_EQ(Active(shelf->PrevButton()), c.pages) << c.pageSize << "/" << c.cells;
        EXPECT_EQ(Active(shelf->NextButton()), c.pages) << c.pageSize << "/" << c.cells;
        // A shelf that pages rests at GetHorizontalOffset(0) instead, which the next test checks.
        if (!c.pages) {
            EXPECT_FLOAT_EQ(shelf->Container()->GetAnchoredPosition().x, 0);
        }
        EXPECT_GE(shelf->PageSize(), 1) << "a page below one cell counts as one";
        // Cells are placed by their centres: cell 2 sits 2.5 widths from the left.
        for (int i = 0; i < c.cells; ++i)
            EXPECT_FLOAT_EQ(X(cells[static_cast<std::size_t>(i)]), shelf->CellWidth() * (i + 0.5f));
    }
}

TEST_F(ShelfTest, AStripPagesOneCellAtATimeWithTheButtonsFollowingTheEnds) {
    Shelf* shelf = Make();
    shelf->Init(2, 4);
    EXPECT_FALSE(shelf->PrevButton()->GetInteractable());
    EXPECT_TRUE(shelf->NextButton()->GetInteractable());
    EXPECT_FLOAT_EQ(shelf->Container()->GetAnchoredPosition().x, shelf->GetHorizontalOffset(0));
    EXPECT_EQ(Shown(*shelf), (std::vector<bool>{true, true, false, false}));

    shelf->NextButton()->OnClick().Invoke();
    shelf->NextButton()->OnClick().Invoke();  // during the move: dropped
    // The index changes when the move starts, not when it ends.
    EXPECT_EQ(shelf->ActiveCellIndex(), 1);
    EXPECT_TRUE(shelf->IsAnimationInProgress());
    Settle();
    EXPECT_FALSE(shelf->IsAnimationInProgress());
    EXPECT_EQ(shelf->ActiveCellIndex(), 1) << "two quick taps move one cell";
    EXPECT_NEAR(shelf->Container()->GetAnchoredPosition().x, shelf->GetHorizontalOffset(1), 1e-3f);
    EXPECT_EQ(Shown(*shelf), (std::vector<bool>{false, true, true, false}));

    // 1 + 5 is cut to 2, the last start that still fills a page of two out of four cells.
    shelf->MoveCells(5).Forget();  // clamped to the end
    Settle();
    EXPECT_EQ(shelf->ActiveCellIndex(), 2);
    EXPECT_TRUE(shelf->PrevButton()->GetInteractable());
    EXPECT_FALSE(shelf->NextButton()->GetInteractable());
    shelf->NextButton()->OnClick().Invoke();  // at the end: nothing
    EXPECT_FALSE(shelf->IsAnimationInProgress());
    EXPECT_EQ(shelf->ActiveCellIndex(), 2);
}

TEST_F(ShelfTest, RemovingTheLastCellAtTheEndPullsThePageBack) {
    Shelf* shelf = Make();
    shelf->Init(2, 4);
    shelf->MoveCells(2).Forget();
    Settle();
    ShelfCell* last = shelf->Item(3);
    // The raw pointer can't tell when its cell is destroyed; the Ref turns false.
    engine::Ref<ShelfCell> removed(last);
    shelf->RemoveCell(last);
    // The count drops at once, while the removed cell is still shrinking.
    EXPECT_EQ(shelf->CellsCount(), 3);
    Settle();  // the hide
    Settle();  // the re-layout
    EXPECT_FALSE(removed) << "destroyed after hiding";
    // The page started at 2; three cells with a page of two allow a start of 1 at most.
    EXPECT_EQ(shelf->ActiveCellIndex(), 1);
    EXPECT_NEAR(shelf->Container()->GetAnchoredPosition().x, shelf->GetHorizontalOffset(1), 1e-3f);
    EXPECT_NEAR(shelf->Container()->GetSizeDelta().x, shelf->CellWidth() * 3, 1e-3f);
    EXPECT_EQ(Shown(*shelf), (std::vector<bool>{false, true, true}));
    EXPECT_FALSE(shelf->NextButton()->GetInteractable());
}

TEST_F(ShelfTest, InsertingBeforeThePageKeepsTheSameCellsOnIt) {
    Shelf* shelf = Make();
    shelf->Init(2, 5);
    shelf->MoveCells(2).Forget();
    Settle();
    const ShelfCell* first = shelf->Item(2);
    const ShelfCell* second = shelf->Item(3);
    ShelfCell* added = shelf->CreateCell(0);
    EXPECT_FALSE(added->IsVisible());
    EXPECT_EQ(shelf->GetCellIndex(added), 0);
    // The new cell pushes every index up by one, so the page has to go from 2 to 3 to keep showing
    // the same two cells.
    EXPECT_EQ(shelf->ActiveCellIndex(), 3);
    Settle();
    EXPECT_TRUE(first->IsVisible());
    EXPECT_TRUE(second->IsVisible());
    EXPECT_EQ(Shown(*shelf), (std::vector<bool>{false, false, false, true, true, false}));
    for (int i = 0; i < shelf->CellsCount(); ++i)
        EXPECT_NEAR(X(shelf->Item(i)), shelf->CellWidth() * (i + 0.5f), 1e-3f) << "cell " << i;
    EXPECT_NEAR(shelf->Container()->GetAnchoredPosition().x, shelf->GetHorizontalOffset(3), 1e-3f);

    ShelfCell* appended = shelf->CreateCell();  // after the page: the page stays
    EXPECT_EQ(shelf->GetCellIndex(appended), 6);
    EXPECT_EQ(shelf->ActiveCellIndex(), 3);
}

TEST_F(ShelfTest, ARingMovesEveryCellOneWidthWhateverTheDistance) {
    Shelf* shelf = Make(true);
    shelf->Init(2, 5);
    const float w = shelf->CellWidth();
    std::vector<float> before;
    for (int i = 0; i < 5; ++i) before.push_back(X(shelf->Item(i)));
    shelf->MoveToCell(3).Forget();
    EXPECT_EQ(shelf->ActiveCellIndex(), 3);
    Settle();
    // The target is three cells away, yet the first and last cells are each expected just one
    // width further left.
    EXPECT_NEAR(X(shelf->Item(0)), before[0] - w, 1e-3f);
    EXPECT_NEAR(X(shelf->Item(4)), before[4] - w, 1e-3f);
    EXPECT_EQ(Shown(*shelf), (std::vector<bool>{false, false, false, true, true}));

    // Left from the first cell wraps to the last, which comes in from the left edge.
    Shelf* ring = Make(true);
    ring->Init(2, 5);
    ring->PrevButton()->OnClick().Invoke();
    EXPECT_EQ(ring->ActiveCellIndex(), 4);
    Settle();
    // The page now holds cell 4 and then cell 0, in the first and second slots. The width measured
    // on the first shelf serves here because both shelves have the same size and page.
    EXPECT_NEAR(X(ring->Item(4)), w * 0.5f, 1e-3f);
    EXPECT_NEAR(X(ring->Item(0)), w * 1.5f, 1e-3f);
    EXPECT_EQ(Shown(*ring), (std::vector<bool>{true, false, false, false, true})) << "the wrap shows";
    ring->NextButton()->OnClick().Invoke();
    Settle();
    EXPECT_EQ(ring->ActiveCellIndex(), 0);
    EXPECT_NEAR(X(ring->Item(0)), w * 0.5f, 1e-3f);
    EXPECT_NEAR(X(ring->Item(4)), w * 4.5f, 1e-3f) << "the cell that left goes behind the last";
}

TEST_F(ShelfTest, EmptyShelvesAndForeignCellsDoNothingAndIndexingPastTheEndThrows) {
    Shelf* shelf = Make();
    shelf->Init(3, 0);
    shelf->MoveCells(1).Forget();
    shelf->NextButton()->OnClick().Invoke();
    EXPECT_FALSE(shelf->IsAnimationInProgress());
    EXPECT_EQ(shelf->ActiveCellIndex(), 0);
    EXPECT_THROW(shelf->Item(0), std::out_of_range);
    EXPECT_EQ(shelf->GetCellIndex(nullptr), -1);

    Shelf* ring = Make(true);
    ring->Init(3, 0);
    ring->MoveCells(-1).Forget();
    EXPECT_EQ(ring->ActiveCellIndex(), 0);
    // A second Init on the same shelf replaces the empty set with two cells.
    ring->Init(1, 2);
    EXPECT_EQ(shelf->GetCellIndex(ring->Item(0)), -1);
    shelf->RemoveCell(ring->Item(0));  // not its cell: logged, kept
    t.Frame();
    EXPECT_EQ(ring->CellsCount(), 2);
}

TEST_F(ShelfTest, ANewerShowOrHideOfACellWins) {
    Shelf* shelf = Make();
    ShelfCell* cell = shelf->Init(1, 1)[0];
    EXPECT_TRUE(cell->IsVisible());
    // The hide would end at 0.4 s and the show, started at 0.1 s, ends at 0.5 s. The check at 0.6
    // s comes after both, so a hide that still ran to its end would have left the cell inactive.
    cell->Hide(0.4f).Forget();
    t.Seconds(0.1);
    cell->Show(0.4f).Forget();
    t.Seconds(0.5);
    EXPECT_TRUE(cell->GetGameObject()->ActiveSelf()) << "the older hide does not switch it off";
    EXPECT_NEAR(cell->GetTransform()->GetLocalScale().x, 1, 1e-3f);
    cell->Hide(0.4f).Forget();
    t.Seconds(0.5);
    EXPECT_FALSE(cell->GetGameObject()->ActiveSelf());
    EXPECT_NEAR(cell->GetTransform()->GetLocalScale().x, ShelfCell::HiddenScale, 1e-3f);
}

}  // namespace
}  // namespace UI::Components
