// The "Multi-Font" section: its cells as the set-up writes them, a selection made
// with the mouse drawn in highlight colours, and its pictures in the three looks.
#include <gtest/gtest.h>

#include <utility>

#include "DemoGridFixture.h"
#include "platform/base/SysColors.h"

namespace {

class MultiFontSection : public DemoGridTest {};

struct Expected {
    int col;
    long row;
    const char* text;
    int endCol;
    long endRow;
    short alignment;  // -1: not set by the section
};

const Expected kCells[] = {
    {1, 77, "<:F,Arial,12,300>sm <:F,Arial,16,600>Med <:F,Arial,20,900>Lrg <:F,Arial,24,1000>Huge!", 2, 78, 16},
    {1, 79,
     "<:F,Arial,15,400>The<:F,Arial,15,800> <:C,255,0,0>Red<:C,0,0,0> <:F,Arial,15,400>Truck was "
     "<:F,Arial,24,1000>BIG",
     2, 80, -1},
    {4, 77, "<:F,Arial,15,800>Value:<:C,0,0,220> <:F,Arial,15,400>643.54", 5, 77, -1},
    {4, 78, "<:F,Arial,15,800>Temp<:C,220,0,0> <:F,Arial,15,400>276K", 5, 78, 2},
    {4, 79, "<:C,0,100,0>8234<:F,Arial,15,800> <:C,0,0,0>Units", 5, 79, 32},
    {4, 80, "<:F,Arial,12,300>Amount<:F,Arial,19,800> <:C,220,0,0>235,456.76", 5, 80, -1},
};

TEST_F(MultiFontSection, CellsHoldTheirMarkupJoinsAndProperties)
{
    EXPECT_STREQ(grid.QuickGetText(-1, 75), "Multi-Font");
    EXPECT_STREQ(grid.QuickGetText(1, 75), "Basic");
    EXPECT_EQ(grid.GetRowHeight(76), 10);
    for (const Expected& e : kCells) {
        SCOPED_TRACE(e.text);
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(e.col, e.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_multiFontIndex);
        EXPECT_STREQ(cell.GetText(), e.text);
        if (e.alignment >= 0) {
            EXPECT_EQ(cell.GetAlignment(), e.alignment);
        }
        int col = e.col, endCol = 0;
        long row = e.row, endRow = 0;
        ASSERT_EQ(grid.GetJoinRange(&col, &row, &endCol, &endRow), 0);
        EXPECT_EQ(endCol, e.endCol);
        EXPECT_EQ(endRow, e.endRow);
    }
    CVekCell raised;
    grid.GetCell(4, 79, &raised);
    EXPECT_EQ(raised.GetBorder(), BORDER_RAISED);
    EXPECT_EQ(raised.GetBackColor(), GetSysColor(COLOR_BTNFACE));
    CVekCell amount;
    grid.GetCell(4, 80, &amount);
    EXPECT_EQ(amount.GetBackColor(), RGB(240, 240, 170));
    EXPECT_STREQ(grid.m_multiFontType.GetName(), "Multi-Font");
}

// "Temp 276K" is right-aligned: its last run, "276K", is dark red and ends near
// the join's right edge; widening the join's second column with the mouse moves
// it along.
TEST_F(MultiFontSection, RightAlignedRunsFollowTheCellsEdgeWhenAColumnIsWidened)
{
    ShowRow(75);
    const auto redColumns = [&](long row) {
        // The first and last cell-area columns holding red ink in the row.
        const CRect r = CellRect(4, row);
        int first = -1, last = -1;
        for (int x = r.left; x < r.right; ++x)
            for (int y = r.top; y < r.bottom; ++y) {
                const COLORREF c = PixelIn(grid.m_grid, x, y);
                if (GetRValue(c) > 150 && GetGValue(c) < 90 && GetBValue(c) < 90) {
                    if (first < 0)
                        first = x;
                    last = x;
                    break;
                }
            }
        return std::pair{first, last};
    };
    const CRect temp = CellRect(4, 78);
    const auto [first, last] = redColumns(78);
    ASSERT_GT(first, temp.left + temp.Width() / 2) << "red is in the right half only";
    EXPECT_GE(last, temp.right - 12);
    EXPECT_LT(last, temp.right - 3);

    DragColumnEdge(5, 40);
    EXPECT_EQ(grid.GetColWidth(5), 75 + 40);
    const auto [movedFirst, movedLast] = redColumns(78);
    EXPECT_EQ(movedFirst, first + 40);
    EXPECT_EQ(movedLast, last + 40);
}

TEST_F(MultiFontSection, PicturesInTheThreeLooks)
{
    const auto paths = SaveSectionPictures("multifont", 75);
    ASSERT_EQ(paths.size(), 3u);
    for (const auto& p : paths)
        EXPECT_FALSE(p.empty());
}

} // namespace
