/*
 * Drives a live grid control and reads back what it painted, so that tests can check cell drawing
 * pixel by pixel. Helpers that store a cell or switch the look repaint before they return, so the
 * probes read settled pixels. Probes and mouse helpers take points in the grid window's own
 * coordinates; the mouse ones convert them to screen points before sending input.
 */
#include "BarArrowSheet.h"

#include <cstdlib>

#include "grid/themes/VekThemes.h"
#include "platform/window/CClientDC.h"
#include "support/SheetWindow.h"
#include "support/ZoomPicture.h"

BarArrowCtrl::BarArrowCtrl()
{
    progressIndex = AddCellType(&progress);
    advIndex = AddCellType(&adv);
    sortArrowIndex = AddCellType(&sortArrow);
}

// Members are destroyed before the base class destructor runs, so leaving the window to the base
// would be too late.
BarArrowCtrl::~BarArrowCtrl()
{
    if (GetSafeHwnd())
        DestroyWindow();
}

void BarArrowTest::SetUp()
{
    CVekThemes::SetThemeStyle(0);
    CVekThemes::SetUseThemes(false);
    ASSERT_TRUE(CreateSheetWindow(*this, ctrl, frame, 640, 320, 6, 8));
    Repaint();
}

// The look is static state that outlives the fixture, so a test that switched it must not pass it
// on.
void BarArrowTest::TearDown()
{
    CVekThemes::SetThemeStyle(0);
    CVekThemes::SetUseThemes(false);
    CVekThemes::ReleaseThemes();
}

// Starts from the stored cell, so properties not set here survive. A negative style writes none,
// while 0 is written.
void BarArrowTest::SetTypedCell(int col, long row, int typeIndex, const char* text, long style)
{
    CVekCell cell;
    ctrl.GetCell(col, row, &cell);
    cell.SetCellType(typeIndex);
    cell.SetText(text);
    if (style >= 0)
        cell.SetCellTypeEx(style);
    ctrl.SetCell(col, row, &cell);
    Repaint();
}

void BarArrowTest::Repaint()
{
    ctrl.RedrawAll();
    RunUntilIdle();
}

void BarArrowTest::UseLook(int look)
{
    CVekThemes::SetUseThemes(look != 0);
    // Looks count from 1 and theme styles from 0: look 2 sets style 1.
    if (look != 0)
        CVekThemes::SetThemeStyle(look - 1);
    Repaint();
}

CRect BarArrowTest::CellRect(int col, long row)
{
    RECT r{};
    EXPECT_EQ(ctrl.GetCellRect(col, row, &r), 0) << "cell (" << col << "," << row << ") is not visible";
    return CRect(r);
}

CRect BarArrowTest::Inner(int col, long row)
{
    CRect r = CellRect(col, row);
    r.right -= 1;
    r.bottom -= 1;
    return r;
}

COLORREF BarArrowTest::Pixel(int x, int y) const
{
    CClientDC dc(ctrl.m_grid);
    return dc.GetPixel(x, y);
}

int BarArrowTest::CountOf(const CRect& r, COLORREF color) const
{
    return CountNear(r, color, 0);
}

int BarArrowTest::CountNear(const CRect& r, COLORREF color, int tolerance) const
{
    CClientDC dc(ctrl.m_grid);
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y) {
        for (int x = r.left; x < r.right; ++x) {
            const COLORREF c = dc.GetPixel(x, y);
            // Adds 1 only when all three channels match: with tolerance 2, a channel of 100
            // accepts 98 to 102.
            n += std::abs(GetRValue(c) - GetRValue(color)) <= tolerance &&
                 std::abs(GetGValue(c) - GetGValue(color)) <= tolerance &&
                 std::abs(GetBValue(c) - GetBValue(color)) <= tolerance;
        }
    }
    return n;
}

int BarArrowTest::FirstNot(const CRect& r, int y, COLORREF color) const
{
    CClientDC dc(ctrl.m_grid);
    for (int x = r.left; x < r.right; ++x) {
        if (dc.GetPixel(x, y) != color)
            return x;
    }
    return r.right;
}

void BarArrowTest::PressAt(CPoint p)
{
    const CPoint s = ScreenPoint(ctrl.m_grid, p);
    Press(s.x, s.y);
    RunUntilIdle();
}

void BarArrowTest::MoveTo(CPoint p)
{
    const CPoint s = ScreenPoint(ctrl.m_grid, p);
    MoveMouse(s.x, s.y);
    RunUntilIdle();
}

void BarArrowTest::ReleaseAt(CPoint p)
{
    const CPoint s = ScreenPoint(ctrl.m_grid, p);
    Release(s.x, s.y);
    RunUntilIdle();
}

double BarArrowTest::NumberAt(int col, long row)
{
    CVekCell cell;
    ctrl.GetCell(col, row, &cell);
    return cell.GetNumber();
}

std::string BarArrowTest::Zoom(const CRect& r, const std::string& name)
{
    return SaveZoomedPicture(ctrl.m_grid, r, 4, name);
}
