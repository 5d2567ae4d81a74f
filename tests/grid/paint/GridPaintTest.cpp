// The cell area painting end to end on the headless host: sheets are built through
// the control's public operations, painted, and checked by their pixels and by the
// draws each cell type receives.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/PaintSheet.h"

namespace {

class GridPaint : public PaintTest {};

TEST_F(GridPaint, FullPaintDrawsEveryVisibleCellOnceAndFillsTheEmptyArea)
{
    Create(300, 200, 3, 4);  // 3 × 75 wide, 4 × 20 high: narrower and shorter than the area
    ctrl.m_grid->Update();
    RunUntilIdle();
    for (int c = 0; c < 3; ++c) {
        for (long r = 0; r < 4; ++r)
            EXPECT_EQ(DrawsOf(c, r), 1) << c << "," << r;
    }
    EXPECT_EQ(ctrl.recorder.draws.size(), 12u);
    const CRect expected(75, 20, 150, 40);
    bool found = false;
    for (const DrawCall& d : ctrl.recorder.draws) {
        if (d.col == 1 && d.row == 1) {
            EXPECT_EQ(d.rect, expected);
            found = true;
        }
    }
    EXPECT_TRUE(found);
    // Right of the last column and below the last row: the section's empty colour.
    CRect grid;
    ctrl.m_grid->GetClientRect(&grid);
    EXPECT_EQ(Pixel(230, 10), ctrl.emptyColor);
    EXPECT_EQ(Pixel(10, 90), ctrl.emptyColor);
    EXPECT_EQ(Pixel(grid.right - 1, grid.bottom - 1), ctrl.emptyColor);
    // Cells: white inside, grey grid lines on their right and bottom edges.
    EXPECT_EQ(Pixel(10, 10), RGB(255, 255, 255));
    EXPECT_EQ(Pixel(74, 10), RGB(220, 220, 220));
    EXPECT_EQ(Pixel(10, 19), RGB(220, 220, 220));
}


TEST_F(GridPaint, PaintMessageWithoutUpdateAreaPaintsEveryVisibleCell)
{
    Create(300, 200, 3, 4);
    ctrl.m_grid->SendMessage(WM_PAINT);
    EXPECT_EQ(ctrl.recorder.draws.size(), 12u);
}

TEST_F(GridPaint, RowsAppendedWhenThePaintReachesTheLastRowArePaintedInTheSamePass)
{
    Create(300, 200, 3, 3);
    ctrl.onHitBottom = [this](long rows) {
        if (rows < 5)
            ctrl.SetNumberRows(rows + 1, FALSE);
    };
    ctrl.m_grid->Update();
    RunUntilIdle();
    ctrl.onHitBottom = nullptr;
    EXPECT_EQ(ctrl.GetNumberRows(), 5);
    EXPECT_EQ(DrawsOf(0, 3), 1);
    EXPECT_EQ(DrawsOf(2, 4), 1);
    EXPECT_EQ(Pixel(10, 90), RGB(255, 255, 255)) << "row 4 is a cell, not empty area";
    EXPECT_EQ(Pixel(10, 110), ctrl.emptyColor);
}

TEST_F(GridPaint, JoinedRangeIsDrawnOnceThroughItsOriginWithTheJoinedRectangle)
{
    Create(300, 200, 4, 4);
    ASSERT_EQ(ctrl.JoinCells(1, 1, 2, 2), 0);
    ctrl.m_GI->m_numLockCols = 0;
    ctrl.m_grid->Update();
    RunUntilIdle();
    EXPECT_EQ(DrawsOf(1, 1), 1);
    EXPECT_FALSE(Drew(2, 1));
    EXPECT_FALSE(Drew(1, 2));
    EXPECT_FALSE(Drew(2, 2));
    for (const DrawCall& d : ctrl.recorder.draws) {
        if (d.col == 1 && d.row == 1) {
            EXPECT_EQ(d.rect, CRect(75, 20, 225, 60));
        }
    }
    // Hinting a covered cell alone still draws the whole join, through its origin.
    Settle();
    ctrl.RedrawCell(2, 2);
    RunUntilIdle();
    EXPECT_EQ(DrawsOf(1, 1), 1);
    EXPECT_FALSE(Drew(2, 2));
}

TEST_F(GridPaint, HiddenRowsAndColumnsAreNotDrawnAndTakeNoSpace)
{
    Create(300, 200, 4, 4);
    ctrl.SetColWidth(1, 0);
    ctrl.SetRowHeight(2, 0);
    ctrl.m_grid->Update();
    RunUntilIdle();
    for (const DrawCall& d : ctrl.recorder.draws) {
        EXPECT_NE(d.col, 1);
        EXPECT_NE(d.row, 2);
        if (d.col == 2 && d.row == 3) {
            EXPECT_EQ(d.rect, CRect(75, 40, 150, 60));
        }
    }
    EXPECT_TRUE(Drew(2, 3));
}

TEST_F(GridPaint, LockedRowsAndColumnsComeFirstWithBlackLinesBeforeTheScrolledPart)
{
    Create(300, 200, 20, 50);
    ctrl.LockColumns(1);
    ctrl.LockRows(1);
    ctrl.SetLeftCol(5);
    ctrl.SetTopRow(10);
    ctrl.m_grid->Update();
    Settle();
    ctrl.m_grid->Update();
    RunUntilIdle();
    ASSERT_FALSE(ctrl.recorder.draws.empty());
    // Row 0 first, its locked column first, then the scrolled columns from 5.
    EXPECT_EQ(ctrl.recorder.draws[0].col, 0);
    EXPECT_EQ(ctrl.recorder.draws[0].row, 0);
    EXPECT_EQ(ctrl.recorder.draws[1].col, 5);
    EXPECT_EQ(ctrl.recorder.draws[1].rect.left, 75);
    bool sawRow10 = false;
    for (const DrawCall& d : ctrl.recorder.draws) {
        EXPECT_TRUE(d.row == 0 || d.row >= 10) << d.row;
        EXPECT_TRUE(d.col == 0 || d.col >= 5) << d.col;
        if (d.row == 10 && d.col == 0) {
            EXPECT_EQ(d.rect, CRect(0, 20, 75, 40));
            sawRow10 = true;
        }
    }
    EXPECT_TRUE(sawRow10);
    EXPECT_FALSE(Drew(1, 1));
    // The separating lines: x = 74 down the locked column's right edge, y = 19
    // along the locked row's bottom edge.
    EXPECT_EQ(Pixel(74, 50), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(150, 19), RGB(0, 0, 0));
    EXPECT_EQ(Pixel(150, 50), RGB(255, 255, 255));
}

TEST_F(GridPaint, NoEmptyAreaFillWhenTheSheetCoversTheArea)
{
    Create(300, 200, 20, 50);
    const std::vector<COLORREF> pixels = FullRepaintPixels();
    EXPECT_EQ(std::count(pixels.begin(), pixels.end(), ctrl.emptyColor), 0);
}

TEST_F(GridPaint, FocusRectangleOnlyWithFocusAndNoEditInProgress)
{
    struct Case {
        int focus, edit, skip;
        bool drawn;
    } cases[] = {{1, 0, 0, true}, {0, 0, 0, false}, {1, 1, 0, false}, {1, 0, 1, false}};
    Create(300, 200, 4, 4);
    ctrl.GotoCell(2, 1);
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.focus << k.edit << k.skip);
        ctrl.m_grid->m_hasFocus = k.focus;
        ctrl.m_editInProgress = k.edit;
        if (k.skip)
            ctrl.SuppressFocusRectOnce();
        Settle();
        ctrl.m_grid->Update();
        RunUntilIdle();
        ASSERT_EQ(ctrl.focusRects.size(), k.drawn ? 1u : 0u);
        if (k.drawn) {
            EXPECT_EQ(ctrl.focusRects[0], CRect(150, 20, 225, 40));
        }
        EXPECT_EQ(ctrl.m_grid->m_skipFocusRect, 0);
    }
    ctrl.m_editInProgress = 0;
}

TEST_F(GridPaint, FocusRectangleIsSkippedWhenTheCurrentCellIsOutOfView)
{
    Create(300, 200, 4, 100);
    ctrl.m_grid->m_hasFocus = 1;
    ctrl.SetTopRow(50);  // the current cell (0, 0) scrolled away
    Settle();
    ctrl.m_grid->Update();
    RunUntilIdle();
    EXPECT_TRUE(ctrl.focusRects.empty());
}

TEST_F(GridPaint, RowHighlightDrawsTheWholeRowAsCurrentAndTheFocusAcrossIt)
{
    Create(400, 200, 3, 6);
    ctrl.m_GI->m_highlightRowFlag = TRUE;
    ctrl.m_grid->m_hasFocus = 1;
    ctrl.GotoCell(1, 2);
    Settle();
    ctrl.m_grid->Update();
    RunUntilIdle();
    int current = 0;
    for (const DrawCall& d : ctrl.recorder.draws) {
        EXPECT_EQ(d.current, d.row == 2 ? 1 : 0) << d.col << "," << d.row;
        current += d.current;
    }
    EXPECT_EQ(current, 3);
    ASSERT_EQ(ctrl.focusRects.size(), 1u);
    EXPECT_EQ(ctrl.focusRects[0], CRect(0, 40, 225, 60));  // the row ends inside the area
}

}  // namespace
