// The top heading's geometry and painting end to end: heading cells sit at the
// cell area's column positions (locked columns first), heading rows stack -n … -1,
// joins answer with their origin, and every heading cell is drawn by its type.
#include <gtest/gtest.h>

#include "support/HeadingSheet.h"

namespace {

class TopHdgGeometry : public HeadingTest {
protected:
    // Twelve columns, column 0 locked, view from column 3; heading rows -2 (15 high)
    // and -1 (20 high).
    void SetUp() override
    {
        Create(440, 200, 12, 30);
        GI()->m_numberTopHdgRows = 2;
        GI()->m_topHdgHeights = {20, 15};
        ctrl.SetTH_Height(35);
        ctrl.LockColumns(1);
        ctrl.SetLeftCol(3);
        ctrl.RedrawAll();
        Settle();
    }
};

TEST_F(TopHdgGeometry, PointsMapToHeadingCellsInLayoutOrder)
{
    struct Case {
        CPoint pt;
        int result, col, row;
        CRect rect;
    };
    const Case cases[] = {
        {{10, 5}, 0, 0, -2, {0, 0, 75, 15}},      // locked column, topmost row
        {{80, 20}, 0, 3, -1, {75, 15, 150, 35}},  // first scrolled column
        {{224, 34}, 0, 4, -1, {150, 15, 225, 35}},
        {{10, 40}, 1, -1, -1, {}},                // below the heading rows
        {{-1, 5}, 0, 0, -2, {0, 0, 75, 15}},     // left of the window: the first column
    };
    for (const Case& c : cases) {
        POINT pt = c.pt;
        int col = 7, row = 7;
        CRect rect;
        EXPECT_EQ(ctrl.m_topHdg->GetCellFromPoint(&pt, &col, &row, &rect), c.result) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(col, c.col) << c.pt.x << "," << c.pt.y;
        EXPECT_EQ(row, c.row) << c.pt.x << "," << c.pt.y;
        if (c.result == 0) {
            EXPECT_EQ(rect, c.rect) << c.pt.x << "," << c.pt.y;
        }
    }
    // A column scrolled out of view collapses onto the locked part's edge.
    CRect rect;
    ctrl.m_topHdg->GetCellRect(1, -1, &rect);
    EXPECT_EQ(rect, CRect(75, 15, 75, 35));
    EXPECT_EQ(ctrl.m_topHdg->GetTHRowHeight(-1), 20);
    EXPECT_EQ(ctrl.m_topHdg->GetTHRowHeight(-2), 15);
    EXPECT_EQ(ctrl.m_topHdg->GetTHRowHeight(-3), 0);
    EXPECT_EQ(ctrl.m_topHdg->GetTHRowHeight(0), 0);
}

TEST_F(TopHdgGeometry, JoinedHeadingCellAnswersWithItsOriginAndIsDrawnOnce)
{
    ASSERT_EQ(ctrl.JoinCells(3, -2, 4, -2), 0);
    POINT pt{160, 5};
    int col = 0, row = 0;
    CRect rect;
    EXPECT_EQ(ctrl.m_topHdg->GetCellFromPoint(&pt, &col, &row, &rect), 0);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, -2);
    EXPECT_EQ(rect, CRect(75, 0, 225, 15)) << Str(rect);
    int endCol = 0, endRow = 0;
    col = 4;
    row = -2;
    EXPECT_EQ(ctrl.m_topHdg->GetJoinRange(&col, &row, &endCol, &endRow), 0);
    EXPECT_EQ(CRect(col, row, endCol, endRow), CRect(3, -2, 4, -2));
    ctrl.m_topHdg->Update();
    RunUntilIdle();
    EXPECT_EQ(DrawsOf(3, -2), 1);
    EXPECT_EQ(DrawsOf(4, -2), 0);
    EXPECT_EQ(DrawsOf(4, -1), 1);
}

TEST_F(TopHdgGeometry, LockedHeadingsStayWhileTheOthersScrollAndTheRestIsFilled)
{
    const COLORREF colors[] = {RGB(200, 0, 0), RGB(0, 0, 200), RGB(200, 200, 0), RGB(0, 200, 200),
                               RGB(120, 0, 120), RGB(90, 60, 30)};
    for (int c = 0; c < 6; ++c)
        ctrl.QuickSetBackColor(c, -1, colors[c]);
    ctrl.SetLeftCol(1);
    RunUntilIdle();
    EXPECT_EQ(TopPixel(30, 27), colors[0]);
    EXPECT_EQ(TopPixel(110, 27), colors[1]);
    ctrl.SetLeftCol(3);  // the control's move repaints the heading
    RunUntilIdle();
    EXPECT_EQ(TopPixel(30, 27), colors[0]);
    EXPECT_EQ(TopPixel(110, 27), colors[3]);
    EXPECT_EQ(TopPixel(260, 27), colors[5]);
    // Four columns end at x = 300; the rest of the heading is the section's colour.
    ctrl.SetNumberCols(4);
    ctrl.RedrawAll();
    RunUntilIdle();
    EXPECT_EQ(TopPixel(350, 10), ctrl.emptyColor);
    EXPECT_EQ(TopPixel(298, 27), colors[3]);
}

TEST_F(TopHdgGeometry, UpdateGivesTheTopmostRowWhatTheOthersLeave)
{
    GI()->m_topHdgHeight = 40;  // the total changed behind the rows' back
    ctrl.m_topHdg->Update();
    EXPECT_EQ(ctrl.m_topHdg->GetTHRowHeight(-2), 20);
    EXPECT_EQ(ctrl.m_topHdg->GetTHRowHeight(-1), 20);
    GI()->m_topHdgHeight = 10;  // less than row -1: the topmost row gets 0
    ctrl.m_topHdg->Update();
    EXPECT_EQ(ctrl.m_topHdg->GetTHRowHeight(-2), 0);
}

}  // namespace
