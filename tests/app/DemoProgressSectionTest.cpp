// The "Progress Bars" section: its cells and types as set up, the click stepping
// of the demonstration driven through injected input, an advanced bar dragged,
// the gradient and upward bars as drawn, and pictures in the three looks.
#include <gtest/gtest.h>

#include "DemoGridFixture.h"
#include "platform/base/SysColors.h"

namespace {

constexpr long kHeadingRow = 67;
constexpr COLORREF kWhite = RGB(255, 255, 255);

class DemoProgressSection : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        ShowRow(kHeadingRow);
    }
    double NumberAt(int col, long row)
    {
        CVekCell cell;
        grid.GetCell(col, row, &cell);
        return cell.GetNumber();
    }
    void SetNumberAt(int col, long row, double value)
    {
        CVekCell cell;
        grid.GetCell(col, row, &cell);
        cell.SetNumber(value);
        grid.SetCell(col, row, &cell);
        grid.RedrawCell(col, row);
        RunUntilIdle();
    }
    // The cell's rectangle without its right and bottom grid lines.
    CRect Inner(int col, long row)
    {
        CRect r = CellRect(col, row);
        r.right -= 1;
        r.bottom -= 1;
        return r;
    }
    // Pixels of a basic bar's last row in its fill colour, with the focus (and so
    // the focus rectangle) taken away from the cells.
    int Filled(int col, long row, COLORREF fill)
    {
        frame->SetFocus();
        RunUntilIdle();
        const CRect inner = Inner(col, row);
        int n = 0;
        for (int x = inner.left; x < inner.right; ++x)
            n += PixelIn(grid.m_grid, x, inner.bottom - 2) == fill;
        return n;
    }
    void Press(CPoint client, platform::input::Button button = platform::input::Button::Left)
    {
        const CPoint s = ScreenPoint(grid.m_grid, client);
        HeadlessScreen::Press(s.x, s.y, button);
        RunUntilIdle();
    }
    void Release(CPoint client, platform::input::Button button = platform::input::Button::Left)
    {
        const CPoint s = ScreenPoint(grid.m_grid, client);
        HeadlessScreen::Release(s.x, s.y, button);
        RunUntilIdle();
    }
};

TEST_F(DemoProgressSection, CellsAndTypesAsTheSectionGivesThem)
{
    CFont* noFont = nullptr;
    const struct Bar {
        int col;
        long row;
        int type;
        double value;
        long param;
        long style;        // -1: not set
        const char* label;
        short alignment;   // -1: not set
        COLORREF hBack, back, text, hText;  // 0xFFFFFFFF: the default
        CFont* font;
        int endCol;
        long endRow;  // the join's far corner (the cell itself when not joined)
    } bars[] = {
        {1, 69, grid.m_progressIndex, 30, 3, -1, nullptr, -1, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, noFont, 1, 69},
        {1, 70, grid.m_progressIndex, 40, 0, -1, nullptr, 36, RGB(255, 0, 0), 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, noFont,
         1, 70},
        {1, 71, grid.m_progressIndex, 60, 5, 2, "Progress", 34, RGB(0, 220, 0), 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF,
         noFont, 1, 71},
        {1, 72, grid.m_progressIndex, 70, 5, -1, nullptr, 36, RGB(100, 0, 0), RGB(250, 250, 220), RGB(0, 0, 100),
         RGB(250, 220, 250), &grid.m_largeBoldFont, 2, 73},
        {4, 69, grid.m_advProgressIndex1, 30, 3, -1, nullptr, -1, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, noFont,
         5, 70},
        {4, 71, grid.m_advProgressIndex2, 30, 3, -1, nullptr, -1, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, noFont,
         5, 73},
        {6, 69, grid.m_advProgressIndex3, 30, 3, -1, nullptr, -1, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, noFont,
         6, 73},
    };
    for (const Bar& b : bars) {
        SCOPED_TRACE(testing::Message() << "(" << b.col << "," << b.row << ")");
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(b.col, b.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), b.type);
        EXPECT_DOUBLE_EQ(cell.GetNumber(), b.value);
        EXPECT_EQ(cell.GetParam(), b.param);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_CELLTYPEEX) ? cell.GetCellTypeEx() : -1, b.style);
        EXPECT_STREQ(cell.GetLabelText(), b.label);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_ALIGNMENT) ? cell.GetAlignment() : -1, b.alignment);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_HBACKCOLOR) ? cell.GetHBackColor() : 0xFFFFFFFF, b.hBack);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_BACKCOLOR) ? cell.GetBackColor() : 0xFFFFFFFF, b.back);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_TEXTCOLOR) ? cell.GetTextColor() : 0xFFFFFFFF, b.text);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_HTEXTCOLOR) ? cell.GetHTextColor() : 0xFFFFFFFF, b.hText);
        EXPECT_EQ(cell.IsPropertySet(CELLPROP_FONT) ? cell.GetFont() : nullptr, b.font);
        int col = b.col, endCol = b.col;
        long row = b.row, endRow = b.row;
        grid.GetJoinRange(&col, &row, &endCol, &endRow);
        EXPECT_EQ(endCol, b.endCol);
        EXPECT_EQ(endRow, b.endRow);
    }
    // The three advanced types: defaults; a hundred levels from purple to orange;
    // defaults growing upwards.
    EXPECT_EQ(grid.m_advProgressType1.m_levelPercents, (std::vector<int>{50, 90, 100}));
    EXPECT_EQ(grid.m_advProgressType1.m_direction, ADVPROGRESS_LEFTTORIGHT);
    const CVekAdvProgressType& gradient = grid.m_advProgressType2;
    ASSERT_EQ(gradient.m_numLevels, 100);
    for (int j = 0; j < 100; ++j) {
        EXPECT_EQ(gradient.m_levelPercents[static_cast<size_t>(j)], j + 1);
        EXPECT_EQ(gradient.m_levelColors[static_cast<size_t>(j)], RGB(156 + j, 2 + 2 * j, 119 - j)) << j;
    }
    EXPECT_EQ(grid.m_advProgressType3.m_direction, ADVPROGRESS_BOTTOMTOTOP);
    EXPECT_EQ(grid.m_advProgressType3.m_levelPercents, (std::vector<int>{50, 90, 100}));
}

// A press and its release each step the bar by its parameter, wrapping past 100
// to 0 and below 0 to 100.
TEST_F(DemoProgressSection, ClicksStepTheBarOnPressAndOnRelease)
{
    const COLORREF fill = GetSysColor(COLOR_HIGHLIGHT);
    const int width = Inner(1, 69).Width();
    SetNumberAt(1, 69, 98);
    const CPoint inside = CellPoint(1, 69, 20, 10);
    const struct Step {
        const char* what;
        bool press;
        platform::input::Button button;
        double value;
    } steps[] = {
        {"left press: 101 wraps to 0", true, platform::input::Button::Left, 0},
        {"left release", false, platform::input::Button::Left, 3},
        {"a later left press", true, platform::input::Button::Left, 6},
        {"left release", false, platform::input::Button::Left, 9},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.press) {
            Advance(1000);  // not a double click
            Press(inside, s.button);
        } else {
            Release(inside, s.button);
        }
        EXPECT_DOUBLE_EQ(NumberAt(1, 69), s.value);
        EXPECT_EQ(Filled(1, 69, fill), width * static_cast<int>(s.value) / 100);
    }
    SetNumberAt(1, 69, 2);
    Advance(1000);
    Press(inside, platform::input::Button::Right);
    EXPECT_DOUBLE_EQ(NumberAt(1, 69), 100) << "-1 wraps to 100";
    EXPECT_EQ(Filled(1, 69, fill), width);
    Release(inside, platform::input::Button::Right);
    EXPECT_DOUBLE_EQ(NumberAt(1, 69), 97);
    EXPECT_EQ(Filled(1, 69, fill), width * 97 / 100);
    // A bar whose parameter is 0 does not move.
    ClickCell(1, 70, 20, 10);
    EXPECT_DOUBLE_EQ(NumberAt(1, 70), 40);
}

// The advanced bar takes its value from the press and the drag; the
// demonstration adds the step on the press and on the release.
TEST_F(DemoProgressSection, AdvancedBarFollowsAPressAndADrag)
{
    const CRect bar = CellRect(4, 69);  // joined over two columns and two rows
    ASSERT_EQ(bar.Width(), 150);
    const int y = bar.top + 15;
    Press(CPoint(bar.left + 75, y));
    EXPECT_DOUBLE_EQ(NumberAt(4, 69), 53);
    MoveMouseClient(grid.m_grid, CPoint(bar.left + 120, y));
    RunUntilIdle();
    EXPECT_DOUBLE_EQ(NumberAt(4, 69), 80);
    Release(CPoint(bar.left + 120, y));
    EXPECT_DOUBLE_EQ(NumberAt(4, 69), 83);
    const CRect inner = Inner(4, 69);
    const auto at = [&](int percent) {
        return PixelIn(grid.m_grid, inner.left + inner.Width() * percent / 100 + 1, inner.top + 6);
    };
    EXPECT_EQ(at(45), RGB(0, 128, 0));
    EXPECT_EQ(at(72), RGB(200, 200, 0));
    EXPECT_EQ(at(86), kWhite);
}

TEST_F(DemoProgressSection, GradientBarShowsThirtyOnePerCentSegments)
{
    const CRect inner = Inner(4, 71);
    const int y = inner.top + 22;  // below the text, above the tallest tick mark
    for (int j = 0; j < 30; ++j) {
        const int x = inner.left + inner.Width() * j / 100;
        EXPECT_EQ(PixelIn(grid.m_grid, x, y), RGB(156 + j, 2 + 2 * j, 119 - j)) << "segment " << j;
    }
    for (int p : {30, 31, 60, 99})
        EXPECT_EQ(PixelIn(grid.m_grid, inner.left + inner.Width() * p / 100, y), kWhite) << p;
}

TEST_F(DemoProgressSection, ThirdBarGrowsUpwardsInsideItsMargins)
{
    const CRect inner = Inner(6, 69);
    const int filled = inner.Height() * 30 / 100;
    const int middle = inner.left + inner.Width() / 2;
    EXPECT_EQ(PixelIn(grid.m_grid, middle, inner.bottom - 1), RGB(0, 128, 0));
    EXPECT_EQ(PixelIn(grid.m_grid, middle, inner.bottom - filled), RGB(0, 128, 0));
    EXPECT_EQ(PixelIn(grid.m_grid, middle, inner.bottom - filled - 2), kWhite);
    EXPECT_EQ(PixelIn(grid.m_grid, inner.left + 2, inner.bottom - 5), kWhite) << "left margin";
    EXPECT_EQ(PixelIn(grid.m_grid, inner.right - 2, inner.bottom - 5), kWhite) << "right margin";
}

TEST_F(DemoProgressSection, PicturesInTheThreeLooks)
{
    for (const std::string& path : SaveSectionPictures("progress_bars", kHeadingRow))
        EXPECT_FALSE(path.empty());
}

}  // namespace
