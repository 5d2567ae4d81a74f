// Where cells are: hit tests, cell and range rectangles with locked and scrolled
// columns and rows and with joined cells; where the tracking window goes.
#include <gtest/gtest.h>

#include "grid/control/VekTrackingPlacement.h"
#include "support/NavigationSheet.h"

namespace {

// Columns 0 (50, locked), 3, 4, 5 (75 each) are shown, rows 0 (30, locked) and
// 4, 5, … (20 each): x 0|50|125|200|275, y 0|30|50|70|90 …
class Geometry : public ::testing::Test {
protected:
    void SetUp() override
    {
        ctrl.Shape(6, 20, 300, 200);
        ctrl.SetColWidth(0, 50);
        ctrl.SetColWidth(1, 60);
        ctrl.SetRowHeight(0, 30);
        ctrl.LockColumns(1);
        ctrl.LockRows(1);
        ASSERT_EQ(ctrl.SetLeftCol(3), 0);
        ASSERT_EQ(ctrl.SetTopRow(4), 0);
        ASSERT_EQ(ctrl.GetLeftCol(), 3);
        ASSERT_EQ(ctrl.GetTopRow(), 4);
    }
    NavCtrl ctrl;
};

TEST_F(Geometry, PointsToCells)
{
    struct Case {
        int x, y;
        int result;
        int col;
        long row;
        CRect rect;
    } cases[] = {
        {0, 0, 0, 0, 0, {0, 0, 50, 30}},         {49, 29, 0, 0, 0, {0, 0, 50, 30}},
        {50, 30, 0, 3, 4, {50, 30, 125, 50}},    {274, 55, 0, 5, 5, {200, 50, 275, 70}},
        {10, 199, 0, 0, 12, {0, 190, 50, 210}},  {276, 55, 1, -9, -9, {}},
        {300, 5, 1, -9, -9, {}},                 {-1, 5, 1, -9, -9, {}},
        {5, 201, 1, -9, -9, {}},
    };
    for (const Case& c : cases) {
        int col = -9;
        long row = -9;
        CRect rect(-1, -1, -1, -1);
        EXPECT_EQ(ctrl.GetCellFromPoint(c.x, c.y, &col, &row, &rect), c.result) << c.x << "," << c.y;
        EXPECT_EQ(col, c.col) << c.x << "," << c.y;
        EXPECT_EQ(row, c.row) << c.x << "," << c.y;
        if (c.result == 0) {
            EXPECT_EQ(rect, c.rect) << c.x << "," << c.y;
            EXPECT_EQ(ctrl.GetCellFromPoint(c.x, c.y, &col, &row), 0);
        }
    }
}

TEST_F(Geometry, TheRightPartOfAJoinedCellAnswersWithTheWholeJoin)
{
    ctrl.JoinCells(3, 5, 4, 6);
    int col = -1;
    long row = -1;
    CRect rect;
    ASSERT_EQ(ctrl.GetCellFromPoint(130, 75, &col, &row, &rect), 0);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 5);
    EXPECT_EQ(rect, CRect(50, 50, 200, 90));

    // With joins off the cell is just itself.
    ctrl.m_GI->m_enableJoins = FALSE;
    ASSERT_EQ(ctrl.GetCellFromPoint(130, 75, &col, &row, &rect), 0);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(row, 6);
    EXPECT_EQ(rect, CRect(125, 70, 200, 90));
}

TEST_F(Geometry, CellRectangles)
{
    ctrl.JoinCells(2, 6, 3, 6);  // origin scrolled out to the left
    ctrl.JoinCells(0, 8, 1, 8);  // from the locked column into a scrolled-out one
    struct Case {
        int col;
        long row;
        int originCol;
        long originRow;
        CRect rect;
    } cases[] = {
        {0, 0, 0, 0, {0, 0, 50, 30}},
        {4, 5, 4, 5, {125, 50, 200, 70}},
        {1, 2, 1, 2, {50, 30, 50, 30}},      // scrolled out: collapsed onto the locked edge
        {3, 6, 2, 6, {50, 70, 125, 90}},     // joined, origin scrolled out
        {1, 8, 0, 8, {0, 110, 50, 130}},     // joined, end scrolled out
        {5, 19, 5, 19, {200, 330, 275, 350}},  // below the area: still measured
    };
    for (const Case& c : cases) {
        int col = c.col;
        long row = c.row;
        CRect rect(-1, -1, -1, -1);
        EXPECT_EQ(ctrl.GetCellRect(&col, &row, &rect), 0);
        EXPECT_EQ(col, c.originCol);
        EXPECT_EQ(row, c.originRow);
        EXPECT_EQ(rect, c.rect) << c.col << "," << c.row;
        CRect byValue;
        ctrl.GetCellRect(c.col, c.row, &byValue);
        EXPECT_EQ(byValue, c.rect);
    }
    // Heading cells are measured by the heading windows.
    CRect rect, side, top;
    EXPECT_EQ(ctrl.GetCellRect(-1, 3, &rect), 0);
    EXPECT_EQ(ctrl.m_sideHdg->GetCellRect(-1, 3, &side), 0);
    EXPECT_EQ(rect, side);
    EXPECT_EQ(ctrl.GetCellRect(2, -1, &rect), 0);
    EXPECT_EQ(ctrl.m_topHdg->GetCellRect(2, -1, &top), 0);
    EXPECT_EQ(rect, top);
}

TEST_F(Geometry, RangeRectangles)
{
    struct Case {
        int startCol;
        long startRow;
        int endCol;
        long endRow;
        CRect rect;
    } cases[] = {
        {3, 4, 4, 5, {50, 30, 200, 70}},
        {3, 4, 5, 30, {50, 30, 275, 210}},  // the walk stops at the area's bottom
        {1, 1, 3, 4, {50, 30, 125, 50}},    // scrolled-out starts stay on the locked edge
        {0, 0, 0, 0, {0, 0, 50, 30}},
        {0, 0, 9, 99, {0, 0, 310, 210}},
    };
    for (const Case& c : cases) {
        CRect rect;
        EXPECT_EQ(ctrl.GetRangeRect(c.startCol, c.startRow, c.endCol, c.endRow, &rect), 0);
        EXPECT_EQ(rect, c.rect) << c.startCol << "," << c.startRow << "-" << c.endCol << "," << c.endRow;
    }
    // Without locked columns a scrolled-out start reaches past the area's edge.
    ctrl.LockColumns(0);
    ctrl.SetLeftCol(2);
    ASSERT_EQ(ctrl.GetLeftCol(), 2);
    CRect rect;
    ctrl.GetRangeRect(1, 4, 3, 4, &rect);
    EXPECT_EQ(rect, CRect(-10, 30, 150, 50));
}

TEST(VekTrackingPlacement, BesideTheCellAndOnTheScreen)
{
    const CRect screen(0, 0, 1000, 800);
    const CRect window(500, 500, 600, 550);
    struct Case {
        CRect cell;
        CRect window;
        int mode;
        CRect placed;
    } cases[] = {
        {{100, 100, 175, 120}, window, 1, {205, 100, 305, 150}},        // 30 pixels right
        {{100, 100, 175, 120}, window, 0, window},                      // not in the way: stays
        {{100, 100, 175, 120}, {120, 90, 220, 140}, 0, {180, 100, 280, 150}},  // covers it: 5 right
        {{900, 100, 975, 120}, window, 1, {900, 125, 1000, 175}},       // no room right: below
        {{900, 760, 975, 780}, window, 1, {900, 705, 1000, 755}},       // nor below or left: above
        {{0, 0, 40, 40}, window, 1, {70, 0, 170, 50}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PlaceTrackingWindow(c.cell, c.window, screen, c.mode), c.placed) << &c - cases;
    // Nothing fits: right of the cell all the same.
    EXPECT_EQ(PlaceTrackingWindow({10, 10, 20, 20}, window, {0, 0, 50, 50}, 1), CRect(25, 10, 125, 60));
}

}  // namespace
