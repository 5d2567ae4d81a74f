/*
 * Drives a real grid control on the headless screen and reads back what it did. Create builds the
 * control once per test; the input helpers then turn cell area points into screen points and run
 * the message loop until idle, so a test can check values, pixels and logs straight after. The
 * control's overrides fill those logs, and Settle empties them between setup and the input under
 * test.
 */
#include "CellTypeSheet.h"

#include "grid/themes/VekThemes.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/CClientDC.h"
#include "support/SheetWindow.h"

int NotifyCtrl::OnCellTypeNotify(long typeId, int col, long row, long msg, long param)
{
    notes.push_back({typeId, col, row, msg, param});
    return 1;
}

void NotifyCtrl::OnSetCell(int, long, CVekCell*) { ++stores; }

std::string LookName(int look)
{
    static const char* const kNames[] = {"classic", "Style1", "Style2"};
    return look >= 0 && look < 3 ? kNames[look] : "look ?";
}

void CellTypeTest::SetUp()
{
    // The theme settings are static, so each test starts from the classic look whatever ran
    // before.
    CVekThemes::SetThemeStyle(0);
    CVekThemes::SetUseThemes(false);
}

void CellTypeTest::TearDown()
{
    CVekThemes::SetThemeStyle(0);
    CVekThemes::SetUseThemes(false);
    CVekThemes::ReleaseThemes();
}

void CellTypeTest::Create()
{
    // A failure here returns from Create only; the calling test carries on.
    ASSERT_TRUE(CreateSheetWindow(*this, ctrl, frame, 8 * kColWidth + 40, 12 * kRowHeight + 40, 8, 12));
    font.CreateFont(14, 0, 0, 0, 500, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, "Arial");
    // font is declared before ctrl, so it is destroyed after the control that uses it.
    ctrl.SetDefFont(&font);
    radioIndex = ctrl.AddCellType(&radio);
    ctrl.SetSH_Width(30);
    for (int c = 0; c < 8; ++c)
        ctrl.SetColWidth(c, kColWidth);
    for (long r = 0; r < 12; ++r)
        ctrl.SetRowHeight(r, kRowHeight);
    ctrl.GotoCell(0, 0);
    ctrl.m_grid->SetFocus();
    ctrl.RedrawAll();
    Settle();
}

void CellTypeTest::UseLook(int look)
{
    CVekThemes::SetUseThemes(look != 0);
    // Looks 1 and 2 map to theme styles 0 and 1; the classic look leaves the style number alone.
    if (look != 0)
        CVekThemes::SetThemeStyle(look - 1);
    ctrl.RedrawAll();
    RunUntilIdle();
}

void CellTypeTest::Settle()
{
    // Pending messages run first, so what they log is cleared too.
    RunUntilIdle();
    ctrl.notes.clear();
    ctrl.stores = 0;
}

CRect CellTypeTest::CellRect(int col, long row)
{
    RECT r{};
    EXPECT_EQ(ctrl.GetCellRect(col, row, &r), 0) << "cell " << col << "," << row << " is not visible";
    return CRect(r);
}

CRect CellTypeTest::Inner(int col, long row)
{
    CRect r = CellRect(col, row);
    // The grid line takes the last column and row: a 100 × 24 cell leaves 99 × 23.
    r.right -= 1;
    r.bottom -= 1;
    return r;
}

COLORREF CellTypeTest::Pixel(int x, int y) const
{
    CClientDC dc(ctrl.m_grid);
    return dc.GetPixel(x, y);
}

std::vector<COLORREF> CellTypeTest::Snap(const CRect& r) const
{
    std::vector<COLORREF> pixels;
    CClientDC dc(ctrl.m_grid);
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            pixels.push_back(dc.GetPixel(x, y));
    return pixels;
}

int CellTypeTest::InkIn(const CRect& r, COLORREF background) const
{
    CClientDC dc(ctrl.m_grid);
    int ink = 0;
    for (int y = r.top; y < r.bottom; ++y)
        for (int x = r.left; x < r.right; ++x)
            ink += dc.GetPixel(x, y) != background ? 1 : 0;
    return ink;
}

void CellTypeTest::Press(CPoint client)
{
    const CPoint p = ScreenPoint(ctrl.m_grid, client);
    HeadlessScreen::Press(p.x, p.y);
    RunUntilIdle();
}

void CellTypeTest::Release(CPoint client)
{
    const CPoint p = ScreenPoint(ctrl.m_grid, client);
    HeadlessScreen::Release(p.x, p.y);
    RunUntilIdle();
}

void CellTypeTest::ClickAt(CPoint client)
{
    ClickClient(ctrl.m_grid, client);
    RunUntilIdle();
}

void CellTypeTest::DoubleClickAt(CPoint client)
{
    DoubleClickClient(ctrl.m_grid, client);
    RunUntilIdle();
}

void CellTypeTest::PressSpace()
{
    Type(" ");
    RunUntilIdle();
}

// Queues moves 2 to steps and the release first, then makes move 1 directly, so the rest is
// waiting once a drag loop starts. Multiplying before dividing makes the last move land exactly on
// the end point: over 60 pixels in 12 steps, i = 2 gives 10 and i = 12 gives 60. steps must be at
// least 1.
void CellTypeTest::DragThrough(CPoint from, CPoint to, int steps)
{
    const CPoint a = ScreenPoint(ctrl.m_grid, from);
    const CPoint b = ScreenPoint(ctrl.m_grid, to);
    HeadlessScreen::Press(a.x, a.y);
    RunUntilIdle();
    for (int i = 2; i <= steps; ++i)
        Script([this, a, b, i, steps] { MoveMouse(a.x + (b.x - a.x) * i / steps, a.y + (b.y - a.y) * i / steps); });
    Script([this, b] { HeadlessScreen::Release(b.x, b.y); });
    MoveMouse(a.x + (b.x - a.x) / steps, a.y + (b.y - a.y) / steps);
    RunUntilIdle();
}

double CellTypeTest::Value(int col, long row)
{
    CVekCell cell;
    ctrl.GetCell(col, row, &cell);
    return cell.GetNumber();
}
