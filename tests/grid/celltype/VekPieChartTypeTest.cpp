// The pie chart type: slices from the values of the range its text names (skipped
// zeros, a closed circle, values with no share), range texts that are malformed,
// reversed or beyond the sheet, the pie's square, legend cells, the best size and
// the edit area.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "grid/celltype/VekPieChartType.h"
#include "grid/model/VekCell.h"
#include "platform/window/CClientDC.h"
#include "support/GdiProbe.h"
#include "support/SheetWindow.h"

namespace {

constexpr COLORREF kBack = RGB(255, 255, 255);
constexpr COLORREF kColors[] = {RGB(220, 0, 0),   RGB(0, 0, 220),   RGB(0, 200, 0),  RGB(0, 200, 200),
                                RGB(200, 200, 0), RGB(200, 0, 200), RGB(90, 90, 90), RGB(250, 120, 0)};
constexpr int kChartCol = 5;
constexpr int kDataCol = 0;
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kEmpty = -1e300;  // marks a cell with no value

class PieCtrl : public CVekCtrl {
public:
    PieCtrl() { index = AddCellType(&pie); }
    ~PieCtrl() override
    {
        if (GetSafeHwnd())
            DestroyWindow();
    }
    CVekPieChartType pie;
    int index = -1;
};

class PieChartType : public HeadlessTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(CreateSheetWindow(*this, ctrl, frame, 500, 300, 6, 8));
        ctrl.m_GI->m_showGridLines = FALSE;  // the cell rectangle is the drawn area
    }
    // Values down the data column from row 0, in the colours of kColors.
    void SetValues(const std::vector<double>& values)
    {
        for (long r = 0; r < 8; ++r) {
            CVekCell cell;
            if (r < static_cast<long>(values.size()) && values[r] != kEmpty)
                cell.SetNumber(values[r]);
            cell.SetHBackColor(kColors[r]);
            ctrl.SetCell(kDataCol, r, &cell);
        }
    }
    // The chart cell with the range text drawn into the canvas.
    void DrawChart(gdiprobe::Canvas& canvas, const char* range, long style = 0)
    {
        CVekCell cell;
        cell.SetText(range);
        cell.SetCellType(ctrl.index);
        cell.SetBackColor(kBack);
        cell.SetUseThemes(false);
        if (style)
            cell.SetCellTypeEx(style);
        RECT r{0, 0, canvas.width, canvas.height};
        ctrl.pie.OnDraw(&canvas.dc, &r, kChartCol, 0, &cell, 0, 0);
    }
    // The pixel at an angle (degrees counter-clockwise from three o'clock) and a
    // fraction of the radius of a chart drawn into a square canvas.
    static COLORREF At(const gdiprobe::Canvas& canvas, double degrees, double fraction = 0.7)
    {
        const double c = canvas.width / 2.0;
        const double radius = (canvas.width - 4) / 2.0 * fraction;
        const double a = degrees * 3.14159265358979 / 180;
        return canvas.At(static_cast<int>(c + std::cos(a) * radius), static_cast<int>(c - std::sin(a) * radius));
    }

    CWnd* frame = nullptr;
    PieCtrl ctrl;
};

struct Probe {
    double degrees;
    int slice;  // index into kColors; -1: the background
};

// Rows 0 to 7 of column 0.
constexpr const char* kWholeColumn = "0\n0\n0\n7\n";

TEST_F(PieChartType, SlicesFollowTheValues)
{
    struct Case {
        const char* name;
        std::vector<double> values;
        std::vector<Probe> probes;
        const char* range = kWholeColumn;
    } const cases[] = {
        {"four equal values: quarters", {1, 1, 1, 1}, {{45, 0}, {135, 1}, {225, 2}, {315, 3}}},
        {"zeros are skipped", {1, 0, 1, 0}, {{5, 0}, {175, 0}, {185, 2}, {355, 2}}},
        {"all zero: background only", {0, 0, 0, 0}, {{45, -1}, {225, -1}}},
        {"no values at all", {}, {{45, -1}}},
        {"thirds", {1, 1, 1}, {{118, 0}, {122, 1}, {238, 1}, {242, 2}, {359, 2}}},
        // Seven sweeps of 51 leave 3 degrees: the last slice closes the circle,
        // also when the range ends in zeros.
        {"truncation", {1, 1, 1, 1, 1, 1, 1}, {{49, 0}, {53, 1}, {300, 5}, {308, 6}, {358.5, 6}}, "0\n0\n0\n6\n"},
        {"truncation before final zeros", {1, 1, 1, 1, 1, 1, 1, 0}, {{358.5, 6}}},
        {"one value: the whole circle", {kEmpty, 5}, {{10, 1}, {90, 1}, {180, 1}, {350, 1}}},
        {"not a number has no share", {kNaN, 1, 1, 1}, {{60, 1}, {180, 2}, {300, 3}}},
        {"infinity has no share", {kInf, 1, 1}, {{90, 1}, {270, 2}}},
        {"negative values have no share", {-3, 1, 1}, {{90, 1}, {270, 2}}},
        {"huge values do not overflow the total", {1e308, 1e308}, {{90, 0}, {270, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetValues(c.values);
        gdiprobe::Canvas canvas(204, 204, kBack);
        DrawChart(canvas, c.range);
        for (const Probe& p : c.probes)
            EXPECT_EQ(At(canvas, p.degrees), p.slice < 0 ? kBack : kColors[p.slice]) << p.degrees;
        if (c.probes.front().slice < 0) {
            EXPECT_EQ(canvas.CountNot(RECT{0, 0, 204, 204}, kBack), 0) << canvas.Dump();
        }
    }
}

// The range text: four numbers, each ended by a newline, read as the C library
// reads a long; reversed ranges draw nothing, ranges are cut to the sheet.
TEST_F(PieChartType, RangeTextsAreReadClampedToTheSheet)
{
    SetValues({1, 1, 1, 1});
    const std::vector<Probe> quarters = {{45, 0}, {135, 1}, {225, 2}, {315, 3}};
    const std::vector<Probe> nothing = {{45, -1}, {225, -1}};
    struct Case {
        const char* text;
        const std::vector<Probe>* probes;
    } const cases[] = {
        {"0\n0\n0\n3\n", &quarters},
        {"0\n0\n0\n3\nanything after the fourth number", &quarters},
        {" 0\n+0\n0 \n3xyz\n", &quarters},
        {"0\n-5\n0\n1000000000\n", &quarters},                // rows cut to 0..7
        {"-99999999999999999999\n0\n0\n3\n", &quarters},      // saturates, then cut
        {"0\n0\n0\n99999999999999999999999\n", &quarters},
        {"", &nothing},
        {"0\n0\n0\n3", &nothing},                              // the fourth has no newline
        {"0\n0\n0\n", &nothing},
        {"1\n0\n0\n3\n", &nothing},                            // columns reversed
        {"0\n3\n0\n0\n", &nothing},                            // rows reversed
        {"6\n0\n9\n3\n", &nothing},                            // right of the last column
        {"0\n100\n0\n1000000000\n", &nothing},                 // below the last row
        {"-9\n-9\n-1\n-1\n", &nothing},                        // above and left of the sheet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
        gdiprobe::Canvas canvas(204, 204, kBack);
        DrawChart(canvas, c.text);
        for (const Probe& p : *c.probes)
            EXPECT_EQ(At(canvas, p.degrees), p.slice < 0 ? kBack : kColors[p.slice]) << p.degrees;
    }
    // A text that is not a number reads as 0: the single cell (0,0).
    gdiprobe::Canvas canvas(204, 204, kBack);
    DrawChart(canvas, "a\nb\nc\nd\n");
    EXPECT_EQ(At(canvas, 200), kColors[0]);
}

// Inset by 2 on every side (plus the slice offset), then made square in the middle.
TEST_F(PieChartType, ThePieFillsACentredSquare)
{
    SetValues({1, 1, 1, 1});
    struct Case {
        int width, height;
        int keepCircular;
        RECT ink;
    } const cases[] = {
        {60, 20, 1, {22, 2, 38, 18}},
        {20, 60, 1, {2, 22, 18, 38}},
        {60, 20, 0, {2, 2, 58, 18}},
        {4, 4, 1, {0, 0, 0, 0}},  // nothing left inside the inset
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " keep " << c.keepCircular);
        ctrl.pie.m_keepCircular = c.keepCircular;
        gdiprobe::Canvas canvas(c.width, c.height, kBack);
        DrawChart(canvas, kWholeColumn);
        const RECT ink = canvas.InkBox(kBack);
        EXPECT_EQ(ink.left, c.ink.left);
        EXPECT_EQ(ink.top, c.ink.top);
        EXPECT_EQ(ink.right, c.ink.right);
        EXPECT_EQ(ink.bottom, c.ink.bottom);
    }
}

// Exploded slices (style 0x10) move 3 pixels out along their middles: the
// centre of the chart shows the background.
TEST_F(PieChartType, ExplodedSlicesLeaveTheCentreFree)
{
    SetValues({1, 1, 1, 1});
    gdiprobe::Canvas whole(100, 100, kBack), exploded(100, 100, kBack);
    DrawChart(whole, kWholeColumn);
    DrawChart(exploded, kWholeColumn, PIECHART_EXPLODED);
    EXPECT_NE(whole.At(51, 49), kBack);
    EXPECT_EQ(exploded.At(50, 50), kBack);
    EXPECT_EQ(At(exploded, 45), kColors[0]);
    EXPECT_EQ(At(exploded, 225), kColors[2]);
}

class PieLegend : public PieChartType {
protected:
    void DrawLegend(gdiprobe::Canvas& canvas, long style, const char* text, const char* label = nullptr)
    {
        CVekCell cell;
        cell.SetText(text);
        if (label)
            cell.SetLabelText(label);
        cell.SetCellType(ctrl.index);
        cell.SetCellTypeEx(style);
        cell.SetBackColor(kBack);
        cell.SetHBackColor(kColors[1]);
        cell.SetTextColor(RGB(0, 0, 0));
        cell.SetUseThemes(false);
        RECT r{0, 0, canvas.width, canvas.height};
        ctrl.pie.OnDraw(&canvas.dc, &r, 1, 1, &cell, 0, 0);
    }
    static int InkColumns(const gdiprobe::Canvas& canvas, int from, int to)
    {
        int n = 0;
        for (int x = from; x < to; ++x)
            n += canvas.CountNot(RECT{x, 0, x + 1, canvas.height}, kBack) > 0;
        return n;
    }
};

// The box takes the strip of m_boxWidth pixels at one side: 2 pixels in from its
// sides, (height - width) / 2 + 1 from top and bottom; the text uses the rest.
TEST_F(PieLegend, BoxOnItsSideAndTextBesideIt)
{
    ctrl.pie.m_boxWidth = 16;
    struct Case {
        long style;
        int boxLeft;
        int textFrom, textTo;
    } const cases[] = {{PIECHART_LEGEND, 84 + 2, 0, 84}, {PIECHART_LEGEND | PIECHART_LEGENDLEFT, 2, 16, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        gdiprobe::Canvas canvas(100, 20, RGB(1, 2, 3));
        DrawLegend(canvas, c.style, "Abc");
        const RECT box{c.boxLeft, 3, c.boxLeft + 12, 17};
        EXPECT_EQ(canvas.CountOf(box, kColors[1]), 12 * 14) << canvas.Dump();
        EXPECT_EQ(canvas.At(c.boxLeft - 1, 10), kBack) << "the strip's own back colour";
        EXPECT_EQ(canvas.At(c.boxLeft, 2), kBack);
        EXPECT_EQ(canvas.CountOf(RECT{0, 0, 100, 20}, kColors[1]), 12 * 14) << "nothing else in the box colour";
        EXPECT_GT(InkColumns(canvas, c.textFrom, c.textTo), 0) << "the text";
    }
    // The label-text bit shows the label instead.
    gdiprobe::Canvas text(100, 20), label(100, 20);
    DrawLegend(text, 0xC8, "1", "Widgets");
    DrawLegend(label, 0xC0, "1", "Widgets");
    EXPECT_GT(InkColumns(text, 16, 100), InkColumns(label, 16, 100) + 10);
}

// A legend wants its box's width more than its text (its label with the label
// bit); measuring leaves the caller's record as it was.
TEST_F(PieLegend, BestSizeAddsTheBoxAndMeasuresACopy)
{
    CVekCellType standard;
    struct Case {
        const char* name;
        long style;
        const char* measuredAs;  // what the standard type measures for the same width
        int extra;
    } const cases[] = {
        {"chart cell", 0, "200", 0},
        {"legend", PIECHART_LEGEND, "200", 17},
        {"legend showing its label", PIECHART_LEGEND | PIECHART_LEGENDLEFT | EXSTYLE_LABELTEXT, "Gadgets and widgets",
         17},
    };
    ctrl.pie.m_boxWidth = 17;
    CClientDC dc(ctrl.m_grid);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CVekCell cell;
        cell.SetText("200");
        cell.SetLabelText("Gadgets and widgets");
        if (c.style)
            cell.SetCellTypeEx(c.style);
        const long flags = cell.GetPropertyFlags();
        SIZE size{75, 20};
        ctrl.pie.GetBestSize(&dc, &size, &cell);
        CVekCell plain;
        plain.SetText(c.measuredAs);
        if (c.style)
            plain.SetCellTypeEx(c.style);
        SIZE expected{75, 20};
        standard.GetBestSize(&dc, &expected, &plain);
        EXPECT_EQ(size.cx, expected.cx + c.extra);
        EXPECT_EQ(size.cy, expected.cy);
        EXPECT_STREQ(cell.GetText(), "200") << "the caller's record is untouched";
        EXPECT_EQ(cell.GetPropertyFlags(), flags);
    }
}

TEST_F(PieLegend, EditAreaLeavesTheBoxFree)
{
    ctrl.pie.m_boxWidth = 17;
    struct Case {
        long style;
        RECT expected;
    } const cases[] = {
        {PIECHART_LEGEND, {10, 5, 83, 25}},
        {PIECHART_LEGEND | PIECHART_LEGENDLEFT, {27, 5, 100, 25}},
        {0, {10, 5, 83, 25}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.style);
        ctrl.QuickSetCellType(2, 2, ctrl.index);
        ctrl.QuickSetCellTypeEx(2, 2, c.style);
        ctrl.GotoCell(2, 2);
        RECT r{10, 5, 100, 25};
        EXPECT_TRUE(ctrl.pie.GetEditArea(&r));
        EXPECT_EQ(r.left, c.expected.left);
        EXPECT_EQ(r.right, c.expected.right);
        EXPECT_EQ(r.top, c.expected.top);
        EXPECT_EQ(r.bottom, c.expected.bottom);
    }
}

} // namespace
