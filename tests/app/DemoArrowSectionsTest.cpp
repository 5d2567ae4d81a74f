// The "Arrow" and "Sort Arrow" sections: their cells as set up, the arrows as
// drawn, clicks on an arrow and on a sort arrow through injected input, and pictures of both sections in the three looks.
#include <gtest/gtest.h>

#include "DemoGridFixture.h"
#include "platform/base/SysColors.h"

namespace {

constexpr long kArrowHeading = 59;
constexpr long kSortHeading = 63;
constexpr COLORREF kDefault = 0xFFFFFFFF;

class DemoArrowSections : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        ShowRow(kArrowHeading);
    }
    static COLORREF Or(CVekCell& cell, long property, COLORREF value)
    {
        return cell.IsPropertySet(property) ? value : kDefault;
    }
};

TEST_F(DemoArrowSections, CellsAsTheSectionsGiveThem)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const struct Arrow {
        int col;
        long style;
        COLORREF back, text;
        short border;  // -1: not set
    } arrows[] = {
        {1, 0x20, kDefault, kDefault, -1},
        {2, 0x10, kDefault, kDefault, -1},
        {3, 0x40, kDefault, kDefault, -1},
        {4, 0x80, kDefault, kDefault, -1},
        {6, 0x20, RGB(220, 220, 255), RGB(100, 100, 100), -1},
        {7, 0x10, face, RGB(255, 255, 255), 0x2000},
        {8, 0x40, RGB(220, 220, 110), kDefault, 0x1000},
    };
    for (const Arrow& a : arrows) {
        SCOPED_TRACE(testing::Message() << "(" << a.col << ",61)");
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(a.col, 61, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), 3);
        EXPECT_EQ(cell.GetCellTypeEx(), a.style);
        EXPECT_EQ(Or(cell, CELLPROP_BACKCOLOR, cell.GetBackColor()), a.back);
        EXPECT_EQ(Or(cell, CELLPROP_TEXTCOLOR, cell.GetTextColor()), a.text);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_BORDER) ? cell.GetBorder() : -1, a.border);
    }
    const struct Sort {
        int col;
        const char* text;
        long style;
        COLORREF back, textColor;
        short border, alignment;  // -1: not set
    } sorts[] = {
        {1, "Sort Up", 0x10, face, kDefault, 0x2000, -1},
        {2, "Sort Down", 0, face, kDefault, 0x2000, -1},
        {4, "Text", 0x10, RGB(0, 0, 220), RGB(255, 255, 255), -1, 4},
        {5, "Text", 0x10, RGB(0, 220, 220), kDefault, 0x1000, 2},
    };
    for (const Sort& s : sorts) {
        SCOPED_TRACE(testing::Message() << "(" << s.col << ",65)");
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(s.col, 65, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_sortArrowIndex);
        EXPECT_STREQ(cell.GetText(), s.text);
        EXPECT_TRUE(cell.IsPropertySet(CELLPROP_CELLTYPEEX));
        EXPECT_EQ(cell.GetCellTypeEx(), s.style);
        EXPECT_EQ(Or(cell, CELLPROP_BACKCOLOR, cell.GetBackColor()), s.back);
        EXPECT_EQ(Or(cell, CELLPROP_TEXTCOLOR, cell.GetTextColor()), s.textColor);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_BORDER) ? cell.GetBorder() : -1, s.border);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_ALIGNMENT) ? cell.GetAlignment() : -1, s.alignment);
    }
    // Nothing else in the two sections' rows.
    for (int col : {0, 5, 9}) {
        CVekCell cell;
        grid.GetCell(col, 61, &cell);
        EXPECT_FALSE(cell.IsPropertySet(CELLPROP_CELLTYPE)) << col;
    }
}

// In a styled look the current cell has a background of its own: clicking an
// arrow cell changes its background, and the arrow stays as it was.
TEST_F(DemoArrowSections, ClickedArrowCellChangesItsBackgroundNotItsArrow)
{
    UseLook(1);
    // The style's cell edge replaces the grid lines: the arrow is centred in the
    // whole cell.
    const CRect cell = CellRect(2, 61);
    const int cx = cell.left + cell.Width() / 2;
    const int cy = cell.top + cell.Height() / 2;
    const auto bottomRows = [&] {
        std::vector<COLORREF> pixels;
        for (int y = cell.bottom - 3; y < cell.bottom; ++y)
            for (int x = cell.left + 4; x < cell.right - 4; ++x)
                pixels.push_back(PixelIn(grid.m_grid, x, y));
        return pixels;
    };
    const std::vector<COLORREF> before = bottomRows();
    ClickCell(2, 61, 8, 8);
    ASSERT_EQ(grid.GetCurrentCol(), 2);
    ASSERT_EQ(grid.GetCurrentRow(), 61);
    EXPECT_NE(bottomRows(), before) << "the current cell's marking";
    // The right arrow: tip at the centre + 2, its 7-pixel column 3 left of the tip.
    EXPECT_EQ(PixelIn(grid.m_grid, cx + 2, cy), RGB(0, 0, 0));
    EXPECT_EQ(PixelIn(grid.m_grid, cx - 1, cy - 3), RGB(0, 0, 0));
    EXPECT_EQ(PixelIn(grid.m_grid, cx - 1, cy + 3), RGB(0, 0, 0));
    EXPECT_NE(PixelIn(grid.m_grid, cx + 3, cy), RGB(0, 0, 0));
    EXPECT_NE(PixelIn(grid.m_grid, cx - 1, cy + 4), RGB(0, 0, 0));
}

// In a styled look the sort arrow is the style's spin button, whose state follows
// the current cell: a click changes how it looks.
TEST_F(DemoArrowSections, ClickOnASortArrowShowsItsCurrentState)
{
    UseLook(1);
    const CRect cell = CellRect(1, 65);
    const CRect arrow(cell.right - 17, cell.top, cell.right - 1, cell.bottom - 1);
    std::vector<COLORREF> before;
    for (int y = arrow.top; y < arrow.bottom; ++y)
        for (int x = arrow.left; x < arrow.right; ++x)
            before.push_back(PixelIn(grid.m_grid, x, y));
    ClickCell(1, 65, 10, 10);
    int changed = 0;
    size_t i = 0;
    for (int y = arrow.top; y < arrow.bottom; ++y)
        for (int x = arrow.left; x < arrow.right; ++x)
            changed += PixelIn(grid.m_grid, x, y) != before[i++];
    EXPECT_GT(changed, 20);
    EXPECT_EQ(grid.GetCurrentCol(), 1);
    EXPECT_EQ(grid.GetCurrentRow(), 65);
}

TEST_F(DemoArrowSections, PicturesInTheThreeLooks)
{
    for (const std::string& path : SaveSectionPictures("arrow", kArrowHeading))
        EXPECT_FALSE(path.empty());
    for (const std::string& path : SaveSectionPictures("sort_arrow", kSortHeading))
        EXPECT_FALSE(path.empty());
}

}  // namespace
