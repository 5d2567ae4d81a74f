// The advanced progress type: its configuration rules, the levels, rest, margins
// and tick marks it paints, and the value set by pressing and dragging with the
// mouse through the cell area.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "BarArrowSheet.h"

namespace {

constexpr COLORREF kBack = RGB(250, 250, 250);
constexpr COLORREF kInk = RGB(0, 0, 0);
constexpr COLORREF kGreen = RGB(0, 128, 0);
constexpr COLORREF kYellow = RGB(200, 200, 0);
constexpr COLORREF kRed = RGB(255, 0, 0);

class AdvProgressType : public BarArrowTest {
protected:
    // An advanced bar at (1,1), 100 x 30 pixels inside its grid lines, with no text
    // (the label style without a label) unless withText.
    void SetBar(const char* value, bool withText = false)
    {
        ctrl.SetColWidth(1, 101);
        ctrl.SetRowHeight(1, 31);
        CVekCell cell;
        cell.SetCellType(ctrl.advIndex);
        cell.SetBackColor(kBack);
        cell.SetTextColor(kInk);
        if (!withText)
            cell.SetCellTypeEx(ADVPROGRESS_LABELTEXT);
        if (value)
            cell.SetText(value);
        ctrl.SetCell(1, 1, &cell);
        Repaint();
    }
    // The pixel p per cent along a horizontal bar, in the bar's upper part.
    COLORREF At(int percent)
    {
        const CRect inner = Inner(1, 1);
        return Pixel(inner.left + percent, inner.top + ctrl.adv.m_margin + 2);
    }
};

TEST_F(AdvProgressType, ConfigurationRefusesWhatItCannotHoldAndChangesNothing)
{
    CVekAdvProgressType& t = ctrl.adv;
    ASSERT_EQ(t.SetLevelPercent(0, 50), 0);
    EXPECT_EQ(t.SetLevelPercent(1, 40), 1) << "below the level under it";
    EXPECT_EQ(t.SetLevelPercent(1, 50), 1) << "equal to the level under it";
    EXPECT_EQ(t.SetLevelPercent(1, 51), 0);
    EXPECT_EQ(t.SetLevelPercent(2, 101), 1);
    EXPECT_EQ(t.SetLevelPercent(2, -1), 1);
    EXPECT_EQ(t.SetLevelPercent(3, 100), 1) << "no such level";
    EXPECT_EQ(t.SetLevelPercent(-1, 10), 1);
    EXPECT_EQ(t.SetLevelColor(3, kRed), 1);
    EXPECT_EQ(t.SetLevelColor(-1, kRed), 1);
    EXPECT_EQ(t.m_levelPercents, (std::vector<int>{50, 51, 100}));

    for (int count : {101, 0, -1, -100}) {
        SCOPED_TRACE(count);
        EXPECT_EQ(t.SetNumberLevels(count), 1);
        EXPECT_EQ(t.m_numLevels, 3);
        EXPECT_EQ(t.m_levelPercents.size(), 3u);
    }
    for (int direction : {0, 5, -1}) {
        EXPECT_EQ(t.SetDirection(direction), 1);
        EXPECT_EQ(t.m_direction, ADVPROGRESS_LEFTTORIGHT);
    }
    EXPECT_EQ(t.SetDirection(ADVPROGRESS_BOTTOMTOTOP), 0);
    EXPECT_EQ(t.m_direction, ADVPROGRESS_BOTTOMTOTOP);
}

TEST_F(AdvProgressType, DefaultsAndEvenlySpreadLevelsInShadesOfRed)
{
    const CVekAdvProgressType fresh;
    EXPECT_EQ(fresh.m_levelPercents, (std::vector<int>{50, 90, 100}));
    EXPECT_EQ(fresh.m_levelColors, (std::vector<COLORREF>{kGreen, kYellow, kRed}));
    EXPECT_EQ(fresh.m_canTextEdit, FALSE);

    CVekAdvProgressType t;
    ASSERT_EQ(t.SetNumberLevels(4), 0);
    EXPECT_EQ(t.m_levelPercents, (std::vector<int>{0, 25, 50, 75}));
    EXPECT_EQ(t.m_levelColors,
              (std::vector<COLORREF>{RGB(255, 0, 0), RGB(205, 0, 0), RGB(155, 0, 0), RGB(105, 0, 0)}));
    ASSERT_EQ(t.SetNumberLevels(100), 0);
    EXPECT_EQ(t.m_levelPercents[99], 99);
    EXPECT_EQ(t.m_levelColors[99], RGB(255 - 198, 0, 0));
    ASSERT_EQ(t.SetNumberLevels(1), 0);
    EXPECT_EQ(t.m_levelPercents, (std::vector<int>{0}));
}

TEST_F(AdvProgressType, LevelsFillUpToTheValueAndTheRestTakesTheBackColour)
{
    ctrl.adv.m_tickStep = 0;
    const struct Case {
        const char* value;
        struct Probe {
            int percent;
            COLORREF color;
        } probes[6];
    } cases[] = {
        {"70", {{5, kGreen}, {49, kGreen}, {51, kYellow}, {69, kYellow}, {71, kBack}, {99, kBack}}},
        {"100", {{5, kGreen}, {49, kGreen}, {51, kYellow}, {89, kYellow}, {91, kRed}, {99, kRed}}},
        {"0", {{0, kBack}, {5, kBack}, {49, kBack}, {51, kBack}, {91, kBack}, {99, kBack}}},
        {"250", {{5, kGreen}, {49, kGreen}, {51, kYellow}, {89, kYellow}, {91, kRed}, {99, kRed}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        SetBar(c.value);
        for (const auto& probe : c.probes)
            EXPECT_EQ(At(probe.percent), probe.color) << probe.percent << " %";
        // The margins along the bar stay in the back colour.
        const CRect inner = Inner(1, 1);
        EXPECT_EQ(CountOf(CRect(inner.left, inner.top, inner.right, inner.top + 4), kBack), 4 * inner.Width());
        EXPECT_EQ(CountOf(CRect(inner.left, inner.bottom - 4, inner.right, inner.bottom), kBack), 4 * inner.Width());
    }
}

// The text is written over each segment in the highlight text colour and over the
// rest in the text colour, so both parts show their share.
TEST_F(AdvProgressType, TextIsSplitBetweenTheLevelsAndTheRest)
{
    ctrl.adv.m_tickStep = 0;
    SetBar("5", true);
    const CRect inner = Inner(1, 1);
    const CRect text(inner.left, inner.top, inner.left + 40, inner.top + 20);
    EXPECT_GT(CountNear(text, RGB(255, 255, 255), 30), 0) << "highlight text over the green";
    EXPECT_GT(CountNear(text, kInk, 60), 0) << "plain text over the rest";
}

// Levels the checks let out of order, and a top level below 100, leave no part
// of the bar unpainted.
TEST_F(AdvProgressType, OutOfOrderLevelsAndALowTopLevelLeaveNoGap)
{
    ctrl.adv.m_tickStep = 0;
    ASSERT_EQ(ctrl.adv.SetNumberLevels(4), 0);  // 0, 25, 50, 75: nothing reaches 100
    SetBar("100");
    EXPECT_EQ(At(40), RGB(155, 0, 0));
    EXPECT_EQ(At(60), RGB(105, 0, 0));
    EXPECT_EQ(At(80), kBack);
    EXPECT_EQ(At(99), kBack);

    ASSERT_EQ(ctrl.adv.SetNumberLevels(3), 0);
    ctrl.adv.SetLevelPercent(0, 50);
    ctrl.adv.SetLevelPercent(1, 60);
    ctrl.adv.SetLevelPercent(2, 100);
    ASSERT_EQ(ctrl.adv.SetLevelPercent(0, 80), 0);  // now above the level after it
    const COLORREF colors[] = {kGreen, kYellow, kRed};
    for (int i = 0; i < 3; ++i)
        ctrl.adv.SetLevelColor(i, colors[i]);
    SetBar("100");
    EXPECT_EQ(At(70), kGreen);
    EXPECT_EQ(At(90), kRed);
    EXPECT_EQ(CountOf(Inner(1, 1), kYellow), 0) << "the level left behind stays empty";
}

TEST_F(AdvProgressType, TickMarksAlongTheBottomOfAHorizontalBarOnly)
{
    const struct Case {
        int direction;
        int step;
        bool ticks;
    } cases[] = {
        {ADVPROGRESS_LEFTTORIGHT, 10, true},
        {ADVPROGRESS_RIGHTTOLEFT, 10, true},
        {ADVPROGRESS_TOPTOBOTTOM, 10, false},
        {ADVPROGRESS_BOTTOMTOTOP, 10, false},
        {ADVPROGRESS_LEFTTORIGHT, 0, false},
        {ADVPROGRESS_LEFTTORIGHT, -5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "direction " << c.direction << " step " << c.step);
        ctrl.adv.SetDirection(c.direction);
        ctrl.adv.m_tickStep = c.step;
        SetBar("0");
        const CRect inner = Inner(1, 1);
        if (!c.ticks) {
            EXPECT_EQ(CountOf(inner, kBack), inner.Width() * inner.Height());
            continue;
        }
        // Bar 100 wide, 22 high (30 less two margins): marks 5 pixels tall, drawn
        // from the bar's bottom edge (in the margin) upwards.
        const int bottom = inner.bottom - 4;
        for (int m = 0; m < 100; m += 10) {
            const int x = c.direction == ADVPROGRESS_LEFTTORIGHT ? inner.left + m : inner.right - m;
            SCOPED_TRACE(m);
            if (x >= inner.right)
                continue;  // the mark at 0 per cent of a right-to-left bar lies on the grid line
            EXPECT_EQ(CountOf(CRect(x, bottom - 4, x + 1, bottom + 1), kInk), 5);
            EXPECT_EQ(Pixel(x, bottom - 5), kBack);
            EXPECT_EQ(Pixel(x + 3, bottom), kBack) << "nothing between the marks";
        }
        EXPECT_EQ(CountOf(inner, kInk), c.direction == ADVPROGRESS_LEFTTORIGHT ? 50 : 45);
    }
}

TEST_F(AdvProgressType, DefaultStepMarksHalvesAndQuartersTaller)
{
    SetBar("0");
    const CRect inner = Inner(1, 1);
    const int bottom = inner.bottom - 4;
    const int height = 22;
    const auto markHeight = [&](int x) { return CountOf(CRect(x, inner.top, x + 1, bottom + 1), kInk); };
    EXPECT_EQ(markHeight(inner.left + 50 - 1), height / 2);
    EXPECT_EQ(markHeight(inner.left + 50), height / 2);
    EXPECT_EQ(markHeight(inner.left + 50 + 1), height / 2);
    EXPECT_EQ(markHeight(inner.left + 25), height / 3);
    EXPECT_EQ(markHeight(inner.left + 25 + 1), height / 3);
    EXPECT_EQ(markHeight(inner.left + 75), height / 3);
    EXPECT_EQ(markHeight(inner.left + 5), height / 4);
    EXPECT_EQ(markHeight(inner.left + 95), height / 4);
    EXPECT_EQ(markHeight(inner.left + 96), 0);
}

// The press is measured on the cell's rectangle (100 pixels wide with its grid
// line): the ends snap to 0 and 100, the drag that follows does not.
TEST_F(AdvProgressType, PressSnapsNearTheEndsAndTheDragFollowsThePointerWithin)
{
    SetBar("30");
    ctrl.SetColWidth(1, 100);
    Repaint();
    const CRect cell = CellRect(1, 1);
    const int y = cell.top + 10;
    const struct Step {
        const char* what;
        int action;  // 0 press, 1 move, 2 release
        int x;
        double value;
    } steps[] = {
        {"press at 99 %", 0, cell.left + 99, 100},  {"release", 2, cell.left + 99, 100},
        {"press at 1 %", 0, cell.left + 1, 0},      {"drag to 99 %", 1, cell.left + 99, 99},
        {"drag to 1 %", 1, cell.left + 1, 1},       {"drag to 37 %", 1, cell.left + 37, 37},
        {"beyond the right", 1, cell.right + 60, 100}, {"beyond the left", 1, cell.left - 25, 0},
        {"release outside", 2, cell.left - 25, 0},  {"hover after the release", 1, cell.left + 50, 0},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (s.action == 0)
            PressAt(CPoint(s.x, y));
        else if (s.action == 1)
            MoveTo(CPoint(s.x, y));
        else
            ReleaseAt(CPoint(s.x, y));
        EXPECT_DOUBLE_EQ(NumberAt(1, 1), s.value);
    }
    EXPECT_FALSE(ctrl.adv.m_dragging);
    // What the mouse set is what the bar shows.
    PressAt(CPoint(cell.left + 60, y));
    ReleaseAt(CPoint(cell.left + 60, y));
    EXPECT_EQ(At(55), kYellow);
    EXPECT_EQ(At(65), kBack);
}

TEST_F(AdvProgressType, EachDirectionMeasuresThePressAlongItsOwnAxis)
{
    ctrl.SetColWidth(1, 100);
    ctrl.SetRowHeight(1, 100);
    const struct Case {
        int direction;
        int dx, dy;  // from the cell's top-left
    } cases[] = {
        {ADVPROGRESS_LEFTTORIGHT, 25, 50},
        {ADVPROGRESS_RIGHTTOLEFT, 75, 50},
        {ADVPROGRESS_TOPTOBOTTOM, 50, 25},
        {ADVPROGRESS_BOTTOMTOTOP, 50, 75},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.direction);
        ctrl.adv.SetDirection(c.direction);
        SetTypedCell(1, 1, ctrl.advIndex, "0");
        ctrl.SetColWidth(1, 100);
        ctrl.SetRowHeight(1, 100);
        Repaint();
        const CRect cell = CellRect(1, 1);
        PressAt(CPoint(cell.left + c.dx, cell.top + c.dy));
        ReleaseAt(CPoint(cell.left + c.dx, cell.top + c.dy));
        EXPECT_DOUBLE_EQ(NumberAt(1, 1), 25);
    }
}

// An unclaimed press starts the cell area's selection drag, whose loop takes the
// following moves itself: each scripted step below is one wait of that loop.
TEST_F(AdvProgressType, OnlyAClaimedPressMovesTheBar)
{
    SetBar("30");
    const CRect bar = CellRect(1, 1);
    const auto screen = [&](int dx) { return ScreenPoint(ctrl.m_grid, CPoint(bar.left + dx, bar.top + 10)); };
    const auto dragAcross = [&](CPoint from) {
        PressAt(from);
        const CPoint second = screen(10);
        Script([this, second] { MoveMouse(second.x, second.y); });
        Script([this, second] { Release(second.x, second.y); });
        const CPoint first = screen(80);
        MoveMouse(first.x, first.y);
        RunUntilIdle();
    };
    // A selection drag from another cell across the bar.
    dragAcross(CellRect(3, 1).CenterPoint());
    EXPECT_DOUBLE_EQ(NumberAt(1, 1), 30);
    EXPECT_EQ(ctrl.GetCurrentCol(), 1) << "the drag reached the bar";
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    // Hovering with no button down.
    MoveTo(CPoint(bar.left + 70, bar.top + 10));
    EXPECT_DOUBLE_EQ(NumberAt(1, 1), 30);
    // A type switched to no adjusting leaves the press unclaimed.
    ctrl.adv.m_canAdjust = FALSE;
    dragAcross(CPoint(bar.left + 70, bar.top + 10));
    EXPECT_DOUBLE_EQ(NumberAt(1, 1), 30);
}

}  // namespace
