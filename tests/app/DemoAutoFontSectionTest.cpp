// The "Auto Size Font" section: its cells as the set-up writes them, a text that
// grows with its column when the column is widened with the mouse, and its
// pictures in the three looks.
#include <gtest/gtest.h>

#include "DemoGridFixture.h"
#include "platform/base/SysColors.h"

namespace {

class AutoFontSection : public DemoGridTest {
protected:
    // Bounding box of the pixels in the cell that are not its background colour.
    CRect Ink(int col, long row, COLORREF back)
    {
        const CRect r = CellRect(col, row);
        CRect box(r.right, r.bottom, r.left, r.top);
        // Leave out the grid lines on the right and bottom.
        for (int y = r.top; y < r.bottom - 1; ++y)
            for (int x = r.left; x < r.right - 1; ++x)
                if (PixelIn(grid.m_grid, x, y) != back) {
                    box.left = std::min<LONG>(box.left, x);
                    box.top = std::min<LONG>(box.top, y);
                    box.right = std::max<LONG>(box.right, x + 1);
                    box.bottom = std::max<LONG>(box.bottom, y + 1);
                }
        return box;
    }
};

TEST_F(AutoFontSection, CellsHoldTheirTextsAndProperties)
{
    EXPECT_STREQ(grid.QuickGetText(-1, 82), "Auto Size Font");
    EXPECT_STREQ(grid.QuickGetText(1, 82), "Basic");
    const struct {
        int col;
        long row;
        const char* text;
        int endCol;
        long endRow;
    } cells[] = {
        {1, 84, "Automatic Font Sizing", 2, 84},
        {1, 85, "Auto-Font", 2, 86},
        {3, 84, "Best-Fit Text", 3, 84},
        {3, 85, "Size Me!", 3, 85},
    };
    for (const auto& c : cells) {
        SCOPED_TRACE(c.text);
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(c.col, c.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_autoFontIndex);
        EXPECT_STREQ(cell.GetText(), c.text);
        int col = c.col, endCol = c.col;
        long row = c.row, endRow = c.row;
        grid.GetJoinRange(&col, &row, &endCol, &endRow);
        EXPECT_EQ(endCol, c.endCol);
        EXPECT_EQ(endRow, c.endRow);
    }
    CVekCell autoFont, sizeMe;
    grid.GetCell(1, 85, &autoFont);
    EXPECT_EQ(autoFont.GetTextColor(), RGB(0, 0, 255));
    EXPECT_EQ(autoFont.GetAlignment(), ALIGN_VCENTER);
    grid.GetCell(3, 85, &sizeMe);
    EXPECT_EQ(sizeMe.GetBorder(), BORDER_RAISED);
    EXPECT_EQ(sizeMe.GetBackColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(sizeMe.GetAlignment(), ALIGN_VCENTER);
    EXPECT_STREQ(grid.m_autoFontType.GetName(), "Auto Font");
}

// "Best-Fit Text" fills its 75-pixel column; widened by 60 pixels with the mouse
// its font grows until the row's height stops it. The two-row "Auto-Font" is
// drawn larger than the one-row cells beside it.
TEST_F(AutoFontSection, TextGrowsWithItsColumnUntilTheRowHeightStopsIt)
{
    ShowRow(82);
    const COLORREF white = RGB(255, 255, 255);
    const CRect narrow = Ink(3, 84, white);
    const CRect cell = CellRect(3, 84);
    ASSERT_GT(narrow.Width(), 0);
    EXPECT_LE(narrow.right, cell.right - 1);
    EXPECT_GT(narrow.Width(), (cell.Width() - 4) * 3 / 4) << "the text fills most of its width";

    DragColumnEdge(3, 60);
    ASSERT_EQ(grid.GetColWidth(3), 135);
    const CRect wide = Ink(3, 84, white);
    EXPECT_GT(wide.Height(), narrow.Height()) << "a taller font";
    EXPECT_GT(wide.Width(), narrow.Width());
    EXPECT_LE(wide.bottom, CellRect(3, 84).bottom - 1) << "within its row";

    const CRect big = Ink(1, 85, white);
    EXPECT_GT(big.Height(), 2 * narrow.Height());
    bool blue = false;
    for (int y = big.top; y < big.bottom && !blue; ++y)
        for (int x = big.left; x < big.right && !blue; ++x)
            blue = PixelIn(grid.m_grid, x, y) == RGB(0, 0, 255);
    EXPECT_TRUE(blue) << "the cell's text colour";
}

TEST_F(AutoFontSection, PicturesInTheThreeLooks)
{
    const auto paths = SaveSectionPictures("autofont", 82);
    ASSERT_EQ(paths.size(), 3u);
    for (const auto& p : paths)
        EXPECT_FALSE(p.empty());
}

} // namespace
