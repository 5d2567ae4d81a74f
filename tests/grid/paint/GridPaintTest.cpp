// The cell area painting end to end on the headless host: sheets are built through
// the control's public operations, painted, and checked by their pixels and by the
// draws each cell type receives.
#include <gtest/gtest.h>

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

}  // namespace
