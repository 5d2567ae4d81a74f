// Moves of the view on the headless host: the cell area scrolls its pixels and
// paints only what changed, or repaints everything when scrolled pixels would be
// wrong; either way the result must equal a full repaint.
#include <gtest/gtest.h>

#include "support/PaintSheet.h"

namespace {

class GridScroll : public PaintTest {
protected:
    // 3 × 100 cells in a 180-pixel-high cell area: rows 0 … 8 fit, row 9 is cut.
    void SetUp() override
    {
        Create(300, 200, 3, 100);
        ASSERT_EQ(ctrl.m_GI->m_gridHeight, 180);
        ctrl.GotoCell(1, 2);
        Settle();
        ctrl.m_grid->Update();
        RunUntilIdle();
        ASSERT_EQ(ctrl.m_GI->m_bottomRow, 9);
        colsPerRow = 0;
        for (const DrawCall& d : ctrl.recorder.draws)
            colsPerRow += d.row == 0;
        ASSERT_GT(colsPerRow, 0);
        Settle();
    }
    // Current cell to (1, 9): the view scrolls down by exactly one row.
    void ScrollOneRow()
    {
        ctrl.GotoCell(1, 9);
        ASSERT_EQ(ctrl.GetTopRow(), 1);
    }
    int colsPerRow = 0;
};

TEST_F(GridScroll, OneRowScrollPaintsTheUncoveredRowsAndTheOldAndNewCurrentCell)
{
    ScrollOneRow();
    RunUntilIdle();
    // Rows 9 and 10 came (partly) into view; (1, 2) lost the current-cell look.
    for (const DrawCall& d : ctrl.recorder.draws)
        EXPECT_TRUE(d.row >= 9 || (d.col == 1 && d.row == 2)) << d.col << "," << d.row;
    EXPECT_EQ(DrawsOf(1, 2), 1);
    EXPECT_EQ(static_cast<int>(ctrl.recorder.draws.size()), 2 * colsPerRow + 1);
    const std::vector<COLORREF> scrolled = Pixels();
    EXPECT_EQ(scrolled, FullRepaintPixels());
}

TEST_F(GridScroll, ScrollOfMoreThanAPageRepaintsEverything)
{
    ctrl.SetTopRow(50);
    RunUntilIdle();
    EXPECT_EQ(static_cast<int>(ctrl.recorder.draws.size()), 10 * colsPerRow);
    for (const DrawCall& d : ctrl.recorder.draws)
        EXPECT_GE(d.row, 50);
    const std::vector<COLORREF> scrolled = Pixels();
    EXPECT_EQ(scrolled, FullRepaintPixels());
}

TEST_F(GridScroll, ScrollingBackUpAndSidewaysGivesTheSamePixelsAsAFullRepaint)
{
    ctrl.SetTopRow(5);
    RunUntilIdle();
    ctrl.SetTopRow(3);
    RunUntilIdle();
    ctrl.SetLeftCol(1);
    RunUntilIdle();
    const std::vector<COLORREF> scrolled = Pixels();
    EXPECT_EQ(scrolled, FullRepaintPixels());
}

TEST_F(GridScroll, DoubleBufferedAndDirectPaintingGiveTheSamePixels)
{
    const std::vector<COLORREF> direct = FullRepaintPixels();
    ASSERT_EQ(ctrl.SetDoubleBufferMode(1), 0);
    ASSERT_NE(ctrl.m_grid->m_bitmap, nullptr);
    // The first pass through a fresh buffer, even for one cell, fills all of it.
    ctrl.RedrawCell(0, 0);
    RunUntilIdle();
    EXPECT_EQ(Pixels(), direct);
    EXPECT_EQ(FullRepaintPixels(), direct);
    Settle();
    ScrollOneRow();
    RunUntilIdle();
    EXPECT_EQ(static_cast<int>(ctrl.recorder.draws.size()), 2 * colsPerRow + 1);
    const std::vector<COLORREF> buffered = Pixels();
    ASSERT_EQ(ctrl.SetDoubleBufferMode(0), 0);
    EXPECT_EQ(ctrl.m_grid->m_bitmap, nullptr);
    EXPECT_EQ(buffered, FullRepaintPixels());
}

TEST_F(GridScroll, PartlyCoveredCellAreaRepaintsEverything)
{
    CWnd cover;
    ASSERT_TRUE(cover.Create(WhiteWindowClass(), "", WS_CHILD | WS_VISIBLE, CRect(100, 100, 160, 140), &ctrl, 99));
    RunUntilIdle();
    Settle();
    ScrollOneRow();
    RunUntilIdle();
    EXPECT_GE(static_cast<int>(ctrl.recorder.draws.size()), 9 * colsPerRow);
    cover.DestroyWindow();
}

TEST_F(GridScroll, PendingPaintAndAMoveTogetherLeaveNoStalePixels)
{
    const CRect pending(0, 0, 30, 10);
    ctrl.m_grid->InvalidateRect(&pending, FALSE);
    ScrollOneRow();
    RunUntilIdle();
    const std::vector<COLORREF> scrolled = Pixels();
    EXPECT_EQ(scrolled, FullRepaintPixels());
}

TEST_F(GridScroll, RedrawDuringTheControlsMoveDoesNotScrollTwice)
{
    ctrl.onTopRowChange = [this] { ctrl.RedrawCell(2, 4); };
    ScrollOneRow();
    RunUntilIdle();
    ctrl.onTopRowChange = nullptr;
    EXPECT_TRUE(Drew(2, 4));
    const std::vector<COLORREF> scrolled = Pixels();
    EXPECT_EQ(scrolled, FullRepaintPixels());
}

TEST_F(GridScroll, ScrollInBothDirectionsWithLockedCellsRepaintsEverything)
{
    ctrl.LockColumns(1);
    ctrl.LockRows(1);
    ctrl.m_grid->Update();
    RunUntilIdle();
    Settle();
    ctrl.SetColWidth(1, 150);
    ctrl.SetColWidth(2, 150);
    ctrl.AdjustComponentSizes();
    RunUntilIdle();
    Settle();
    ctrl.GotoCell(2, 9);  // scrolls right and down at once
    ASSERT_GT(ctrl.GetLeftCol(), 1);
    RunUntilIdle();
    const std::vector<COLORREF> scrolled = Pixels();
    EXPECT_EQ(scrolled, FullRepaintPixels());
}

}  // namespace
