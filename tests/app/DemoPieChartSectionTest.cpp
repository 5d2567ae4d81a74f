// The "Pie Chart" section of the demonstration: its cells as stored, its pictures
// in the three looks, the slices of the basic chart, and legend values edited
// through their mask redrawing the editable chart.
#include <gtest/gtest.h>

#include <cmath>

#include "DemoGridFixture.h"
#include "grid/celltype/VekPieChartType.h"
#include "grid/model/VekCell.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/EditStyles.h"

namespace {

constexpr long kHeadingRow = 104;
constexpr long kFirstRow = 106;

class PieChartSection : public DemoGridTest {
protected:
    void SetUp() override
    {
        DemoGridTest::SetUp();
        ShowRow(kHeadingRow);
    }
    // The pixel at the angle (degrees, counter-clockwise from three o'clock) and
    // fraction of the radius of the chart at (col, 106): the chart fills the
    // largest square inside its joined cells less the grid line and 2 pixels.
    COLORREF ChartPixel(int col, double degrees, double fraction = 0.6)
    {
        CRect r = CellRect(col, kFirstRow);
        r.DeflateRect(2, 2, 3, 3);
        const int half = (r.Width() - r.Height()) / 2;
        r.DeflateRect(half, 0);
        const double radius = r.Height() / 2.0 * fraction;
        const double a = degrees * 3.14159265 / 180;
        const int x = static_cast<int>(r.left + r.Width() / 2.0 + std::cos(a) * radius);
        const int y = static_cast<int>(r.top + r.Height() / 2.0 - std::sin(a) * radius);
        return PixelIn(grid.m_grid, x, y);
    }
};

TEST_F(PieChartSection, CellsAsTheSetUpWritesThem)
{
    struct Legend {
        int col;
        long row;
        const char* text;
        const char* label;
        long style;
        COLORREF color;
    } const legends[] = {
        {1, 106, "40", nullptr, 0x40, RGB(220, 0, 0)},      {1, 107, "70", nullptr, 0x40, RGB(0, 0, 220)},
        {1, 108, "30", nullptr, 0x40, RGB(0, 220, 0)},      {1, 109, "60", nullptr, 0x40, RGB(0, 220, 220)},
        {5, 106, "200", "Widgets", 0xC8, RGB(200, 200, 0)}, {5, 107, "600", "Stuff", 0xC8, RGB(200, 0, 200)},
        {5, 108, "300", "Things", 0xC8, RGB(0, 50, 240)},   {5, 109, "800", "Gadgets", 0xC8, RGB(0, 220, 220)},
    };
    for (const Legend& e : legends) {
        SCOPED_TRACE(testing::Message() << e.col << "," << e.row);
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(e.col, e.row, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_pieChartIndex);
        EXPECT_STREQ(cell.GetText(), e.text);
        EXPECT_STREQ(cell.GetLabelText(), e.label);
        EXPECT_EQ(cell.GetCellTypeEx(), e.style);
        EXPECT_EQ(cell.GetHBackColor(), e.color);
        const bool editable = e.label != nullptr;
        EXPECT_EQ(CCellTypeDemoGrid::IsEditableCell(&cell), editable);
        EXPECT_STREQ(cell.GetMask(), editable ? "999" : nullptr);
    }
    struct Chart {
        int col;
        const char* range;
    } const charts[] = {{2, "1\n106\n1\n109\n"}, {6, "5\n106\n5\n109\n"}};
    for (const Chart& c : charts) {
        SCOPED_TRACE(c.col);
        CVekCell cell;
        ASSERT_EQ(grid.GetCell(c.col, kFirstRow, &cell), 0);
        EXPECT_EQ(cell.GetCellType(), grid.m_pieChartIndex);
        EXPECT_STREQ(cell.GetText(), c.range);
        int col = c.col + 1, endCol = 0;
        long row = 109, endRow = 0;
        ASSERT_EQ(grid.GetJoinRange(&col, &row, &endCol, &endRow), 0);
        EXPECT_EQ(col, c.col);
        EXPECT_EQ(row, kFirstRow);
        EXPECT_EQ(endCol, c.col + 1);
        EXPECT_EQ(endRow, 109);
    }
}

// 40, 70, 30 and 60 parts: 72, 126, 54 and 108 degrees, probed at each slice's middle.
TEST_F(PieChartSection, BasicChartShowsFourSlicesInTheLegendColours)
{
    struct Probe {
        double degrees;
        COLORREF color;
    } const probes[] = {
        {36, RGB(220, 0, 0)}, {135, RGB(0, 0, 220)}, {225, RGB(0, 220, 0)}, {306, RGB(0, 220, 220)},
        // Near the borders between slices, a degree or two inside each.
        {70, RGB(220, 0, 0)}, {74, RGB(0, 0, 220)}, {196, RGB(0, 0, 220)}, {200, RGB(0, 220, 0)},
    };
    for (const Probe& p : probes)
        EXPECT_EQ(ChartPixel(2, p.degrees, 0.7), p.color) << p.degrees;
    // Outside the circle the cell's own background shows.
    EXPECT_EQ(ChartPixel(2, 45, 1.3), RGB(255, 255, 255));
    // The legend boxes on the right of their cells, in the slice colours.
    EXPECT_EQ(CellPixel(1, 107, -9, 10), RGB(0, 0, 220));
    EXPECT_EQ(CellPixel(5, 108, 8, 10), RGB(0, 50, 240)) << "editable legend boxes sit on the left";
}

// Typing a new value into a legend cell of the editable chart and pressing Enter
// stores it and redraws the chart with the new shares: 200, 100, 300, 800 puts
// 120 degrees into the third slice, where 200, 600, 300, 800 had the second. The
// cell's mask "999" keeps letters and a fourth digit out.
TEST_F(PieChartSection, TypingANewLegendValueRedrawsTheChart)
{
    EXPECT_EQ(ChartPixel(6, 120), RGB(200, 0, 200));
    MakeCurrent(5, 107);
    Type("1");
    RunUntilIdle();
    ASSERT_TRUE(grid.m_editInProgress) << "the legend cell is editable";
    CWnd* editor = grid.m_editCtrlActive;
    ASSERT_EQ(editor, &grid.m_maskedEditCtrl);
    EXPECT_FALSE(editor->GetStyle() & ES_MULTILINE);
    EXPECT_TRUE(grid.m_maskedEditCtrl.m_useMask);
    EXPECT_EQ(grid.m_maskedEditCtrl.GetLimitText(), 3u);
    // The editor leaves the legend box uncovered.
    CRect box;
    editor->GetWindowRect(&box);
    grid.m_grid->ScreenToClient(&box);
    EXPECT_EQ(box.left, CellRect(5, 107).left + grid.m_pieChartType.m_boxWidth);
    char typed[16] = {};
    editor->GetWindowText(typed, sizeof typed);
    EXPECT_STREQ(typed, "1") << "the key that opened the editor replaces the text";
    Type("x0-05");
    RunUntilIdle();
    editor->GetWindowText(typed, sizeof typed);
    EXPECT_STREQ(typed, "100") << "no letter, no sign, no fourth digit";
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_FALSE(grid.m_editInProgress);
    EXPECT_STREQ(grid.QuickGetText(5, 107), "100");
    EXPECT_EQ(ChartPixel(6, 120), RGB(0, 50, 240)) << "the chart shows the stored value";
    EXPECT_EQ(ChartPixel(6, 60), RGB(200, 0, 200));
    EXPECT_EQ(ChartPixel(6, 300), RGB(0, 220, 220));
}

// A letter typed on a legend cell opens the editor but erases nothing: the whole
// value is selected, the mask refuses the key, and Enter stores the value unchanged.
TEST_F(PieChartSection, AKeyTheMaskRefusesKeepsTheLegendValue)
{
    MakeCurrent(5, 108);
    Type("w");
    RunUntilIdle();
    ASSERT_EQ(grid.m_editCtrlActive, &grid.m_maskedEditCtrl);
    ASSERT_TRUE(grid.m_editInProgress);
    char typed[16] = {};
    grid.m_maskedEditCtrl.GetWindowText(typed, sizeof typed);
    EXPECT_STREQ(typed, "300");
    int start = -1, end = -1;
    grid.m_maskedEditCtrl.GetSel(start, end);
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 3) << "still selected";
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_FALSE(grid.m_editInProgress);
    EXPECT_STREQ(grid.QuickGetText(5, 108), "300");
    EXPECT_EQ(ChartPixel(6, 120), RGB(200, 0, 200)) << "the chart is as it was";
}

TEST_F(PieChartSection, Pictures)
{
    for (const std::string& path : SaveSectionPictures("piechart", kHeadingRow))
        EXPECT_FALSE(path.empty());
}

// The masked editor open over a legend value in each look, a digit typed into it.
TEST_F(PieChartSection, EditorPictures)
{
    const char* const looks[] = {"classic", "style1", "style2"};
    for (int look = 0; look < 3; ++look) {
        SCOPED_TRACE(looks[look]);
        UseLook(look);
        MakeCurrent(5, 107);
        Type("4");
        RunUntilIdle();
        Type("5");
        RunUntilIdle();
        ASSERT_EQ(grid.m_editCtrlActive, &grid.m_maskedEditCtrl);
        char typed[16] = {};
        grid.m_maskedEditCtrl.GetWindowText(typed, sizeof typed);
        EXPECT_STREQ(typed, "45");
        EXPECT_FALSE(SaveScreenshot(std::string("section_piechart_editor_") + looks[look]).empty());
        PressKey(VK_ESCAPE);
        RunUntilIdle();
        EXPECT_FALSE(grid.m_editInProgress);
        EXPECT_STREQ(grid.QuickGetText(5, 107), "600") << "Esc stores nothing";
    }
    UseLook(0);
}

} // namespace
