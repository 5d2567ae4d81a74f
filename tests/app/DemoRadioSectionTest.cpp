// The "Radio Button" section of the demonstration: its cells as set up, choosing
// an option with a click and the space bar, and pictures in the three looks.
#include <gtest/gtest.h>

#include <string>

#include "DemoGridFixture.h"
#include "platform/window/CClientDC.h"

namespace {

constexpr long kHeadingRow = 26;

class RadioSection : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        ShowRow(kHeadingRow);
    }
    double Value(int col, long row)
    {
        CVekCell cell;
        grid.GetCell(col, row, &cell);
        return cell.GetNumber();
    }
    int LineHeight(CFont* font)
    {
        CClientDC dc(grid.m_grid);
        dc.SelectObject(font);
        return dc.GetTextExtent("X", 1).cy;
    }
};

TEST_F(RadioSection, CellsAreTheSectionsTable)
{
    EXPECT_STREQ(grid.m_radioType.GetName(), "Radio Button");
    struct Radio {
        int col;
        long row;
        const char* label;
        short alignment;  // -1: not set
        CFont* font;
        COLORREF back;    // CLR_INVALID: not set
        COLORREF text;
    };
    const Radio cells[] = {
        {1, 28, "One\nTwo\nThree\n", -1, nullptr, CLR_INVALID, CLR_INVALID},
        {1, 29, "Mr.\nMrs.\nMs.\nDr.\n", 4, nullptr, CLR_INVALID, CLR_INVALID},
        {2, 28, "Apple\nOrange\n", 2, &grid.m_timesFont, CLR_INVALID, CLR_INVALID},
        {2, 29, "Toronto\nNew York\nLosAngles\nSeatle\n", 2, nullptr, RGB(222, 222, 222), RGB(0, 0, 222)},
    };
    CVekCell defaults;
    for (const Radio& r : cells) {
        SCOPED_TRACE(std::to_string(r.col) + "," + std::to_string(r.row));
        CVekCell cell;
        grid.GetCell(r.col, r.row, &cell);
        EXPECT_EQ(cell.GetCellType(), grid.m_radioIndex);
        EXPECT_STREQ(cell.GetText(), "1");
        EXPECT_STREQ(cell.GetLabelText(), r.label);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_ALIGNMENT) ? cell.GetAlignment() : -1, r.alignment);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_FONT) ? cell.GetFont() : nullptr, r.font);
        EXPECT_EQ(cell.GetBackColor(), r.back == CLR_INVALID ? defaults.GetBackColor() : r.back);
        EXPECT_EQ(cell.GetTextColor(), r.text == CLR_INVALID ? defaults.GetTextColor() : r.text);
    }
    EXPECT_EQ(grid.GetRowHeight(28), 48);
    EXPECT_EQ(grid.GetRowHeight(29), 63);
}

// A click on the third line of (1,28) chooses "Three": the dot moves there. The
// space bar then wraps to "One".
TEST_F(RadioSection, ClickAndSpaceMoveTheDot)
{
    const int h = LineHeight(&grid.m_arialFont);
    ASSERT_GT(h, 8);
    // The middle of option i's button: lines start 1 pixel in, 3 from the left.
    auto dot = [&](int i) {
        const CRect r = CellRect(1, 28);
        return PixelIn(grid.m_grid, r.left + 3 + (h - 3) / 2, r.top + 1 + i * h + h / 2);
    };
    const COLORREF kBlack = RGB(0, 0, 0);
    const COLORREF kWhite = RGB(255, 255, 255);
    EXPECT_EQ(dot(1), kBlack);
    EXPECT_EQ(dot(2), kWhite);
    ClickCell(1, 28, 40, 2 * h + h / 2);
    EXPECT_EQ(Value(1, 28), 2);
    EXPECT_EQ(dot(1), kWhite);
    EXPECT_EQ(dot(2), kBlack);
    Type(" ");
    RunUntilIdle();
    EXPECT_EQ(Value(1, 28), 0);
    EXPECT_EQ(dot(0), kBlack);
    EXPECT_EQ(dot(2), kWhite);
}

TEST_F(RadioSection, Pictures)
{
    for (const std::string& path : SaveSectionPictures("radio", kHeadingRow))
        EXPECT_FALSE(path.empty());
}

} // namespace
