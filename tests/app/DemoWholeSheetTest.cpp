// The demonstration's sheet as a whole, in the real program on the headless host:
// a second document shows the same sheet as the first (its date cells show their
// own day), and View > Reset after interactions gives the default sizes back while
// the cells keep what they hold.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "ZorvelFixture.h"
#include "app/AppIds.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/FrameworkIds.h"

namespace {

using DemoWholeSheet = ZorvelTest;

// Everything a cell record says about a cell, with its font and bitmap as the
// grid's own member they are (the two grids hold different objects).
std::string Describe(CCellTypeDemoGrid& grid, int col, long row)
{
    CVekCell cell;
    if (grid.GetCell(col, row, &cell) != 0)
        return "-";
    std::ostringstream out;
    const char* text = cell.GetText();
    const char* label = cell.GetLabelText();
    const char* mask = cell.GetMask();
    out << "text=" << (text ? text : "") << " label=" << (label ? label : "") << " mask=" << (mask ? mask : "")
        << " type=" << cell.GetCellType() << " ex=" << cell.GetCellTypeEx() << " param=" << cell.GetParam()
        << " align=" << cell.GetAlignment() << " fg=" << cell.GetTextColor() << " bg=" << cell.GetBackColor()
        << " border=" << cell.GetBorder() << " flags=" << std::hex << cell.GetPropertyFlags() << std::dec;
    const CFont* font = cell.GetFont();
    const CFont* fonts[] = {&grid.m_arialFont, &grid.m_boldFont, &grid.m_largeFont, &grid.m_largeBoldFont,
                            &grid.m_timesFont};
    int fontIndex = font ? 99 : -1;
    for (int i = 0; i < 5; ++i)
        fontIndex = font == fonts[i] ? i : fontIndex;
    const CBitmap* bitmap = cell.GetBitmap();
    out << " font=" << fontIndex << " bitmap="
        << (bitmap == &grid.m_listBitmap ? "list" : bitmap == &grid.m_cellBitmap ? "cell" : bitmap ? "other" : "none");
    BOOL origin = FALSE;
    int joinCol = 0;
    long joinRow = 0;
    if (cell.GetJoinInfo(&origin, &joinCol, &joinRow) == 0)
        out << " join=" << origin << "," << joinCol << "," << joinRow;
    return out.str();
}

TEST_F(DemoWholeSheet, ASecondDocumentShowsTheSameSheet)
{
    StartApp();
    Command(ID_FILE_NEW);
    ASSERT_EQ(Children().size(), 2u);
    CCellTypeDemoGrid& first = ViewOf(Children()[0])->m_grid;
    CCellTypeDemoGrid& second = ViewOf(Children()[1])->m_grid;
    ASSERT_EQ(first.GetNumberRows(), 111);
    ASSERT_EQ(second.GetNumberRows(), first.GetNumberRows());
    ASSERT_EQ(second.GetNumberCols(), first.GetNumberCols());
    int dateCells = 0;
    for (long row = 0; row < first.GetNumberRows(); ++row) {
        EXPECT_EQ(second.GetRowHeight(row), first.GetRowHeight(row)) << "row " << row;
        for (int col = -1; col < first.GetNumberCols(); ++col) {
            CVekCell cell;
            const bool date = first.GetCell(col, row, &cell) == 0 && cell.GetCellType() == first.m_dateTimeIndex;
            dateCells += date ? 1 : 0;
            if (!date) {
                EXPECT_EQ(Describe(second, col, row), Describe(first, col, row)) << "(" << col << "," << row << ")";
            }
        }
    }
    for (int col = 0; col < first.GetNumberCols(); ++col)
        EXPECT_EQ(second.GetColWidth(col), first.GetColWidth(col)) << "column " << col;
    EXPECT_EQ(dateCells, 6) << "the six date cells carry the day of their own creation";
}

// The control keeps no reset copies here: Reset gives every column and row the
// default size back and leaves the cells as the user left them.
TEST_F(DemoWholeSheet, ResetAfterInteractionsGivesDefaultSizesAndKeepsTheCells)
{
    StartApp();
    CCellTypeDemoGrid& grid = ViewOf(Children()[0])->m_grid;
    grid.SetColWidth(3, 160);
    grid.SetRowHeight(5, 44);
    grid.QuickSetText(1, 3, "Typed");
    Command(ID_VIEW_RESET);
    for (int col = 0; col < grid.GetNumberCols(); ++col)
        EXPECT_EQ(grid.GetColWidth(col), 75) << "column " << col;
    for (long row = 0; row < grid.GetNumberRows(); ++row)
        EXPECT_EQ(grid.GetRowHeight(row), 20) << "row " << row;
    EXPECT_STREQ(grid.QuickGetText(1, 3), "Typed");
    EXPECT_STREQ(grid.QuickGetText(-1, 104), "Pie Chart");
}

} // namespace
