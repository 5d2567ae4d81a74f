// The check box pop-up menu on a real X server (Xvfb) through the SDL host: a real
// right click on the "Fonts" box opens the menu window, a real left click on its
// item disables the box, and the next menu offers to enable it again. The pointer
// is moved while the menu's own message loop runs, from a timer. Skipped only when
// Xvfb or the X test extension is missing.
#include <gtest/gtest.h>

#include <string>

#include "app/AppResources.h"
#include "app/CCellTypeDemoGrid.h"
#include "grid/themes/VekThemes.h"
#include "platform/controls/MenuTracker.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/RealScreen.h"

namespace {

constexpr UINT_PTR kPickTimer = 77;

// What the timer needs while the menu tracks: the screen and where to click.
struct MenuPick {
    RealScreen* screen = nullptr;
    CPoint item;
    bool done = false;
    std::string seen;  // the first item's text while the menu was open
    CCellTypeDemoGrid* grid = nullptr;
};
MenuPick g_pick;

// Runs inside the menu's loop: once the menu tracks, click its first item.
void PickFirstItem(HWND hwnd, UINT, UINT_PTR id, DWORD)
{
    if (g_pick.done || !platform::IsTrackingMenu())
        return;
    CString text;
    g_pick.grid->m_menu.GetMenuString(0, text, MF_BYPOSITION);
    g_pick.seen = static_cast<const char*>(text);
    g_pick.screen->MovePointer(g_pick.item.x, g_pick.item.y);
    g_pick.screen->Button(1, true);
    g_pick.screen->Button(1, false);
    g_pick.done = true;
    KillTimer(hwnd, id);
}

template <class Cond>
bool PumpUntil(RealScreen& screen, Cond cond, int tries = 60)
{
    for (int i = 0; i < tries && !cond(); ++i)
        screen.Pump(50);
    return cond();
}

long StyleOf(CCellTypeDemoGrid& grid, int col, long row)
{
    CVekCell cell;
    grid.GetCell(col, row, &cell);
    return cell.GetCellTypeEx();
}

// Right-clicks at `at` (screen) and lets the timer choose the menu's first item.
void RightClickAndPick(RealScreen& screen, CWnd& frame, CCellTypeDemoGrid& grid, CPoint at)
{
    g_pick = MenuPick{&screen, at + CPoint(30, 12), false, "", &grid};
    frame.SetTimer(kPickTimer, 100, PickFirstItem);
    screen.MovePointer(at.x, at.y);
    screen.Pump(100);
    screen.Button(3, true);
    screen.Button(3, false);
    PumpUntil(screen, [] { return g_pick.done; });
    screen.Pump(200);
}

TEST(CheckboxMenuRealWindow, RealClicksDisableAndEnableTheBox)
{
    RealScreen screen;
    if (!screen.Start())
        GTEST_SKIP() << "this real-window test needs Xvfb and the X test extension: " << screen.error;
    RegisterZorvelResources();
    CVekThemes::SetUseThemes(false);
    {
        CWnd frame;
        ASSERT_TRUE(frame.CreateEx(0, nullptr, "checkbox menu", WS_POPUP | WS_VISIBLE, CRect(50, 50, 1050, 750),
                                   nullptr, 0));
        CCellTypeDemoGrid grid;
        RECT rect{0, 0, 1000, 700};
        ASSERT_TRUE(grid.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, &frame, 1));
        grid.SetTopRow(16);
        screen.Pump(300);
        RECT cell{};
        ASSERT_EQ(grid.GetCellRect(6, 19, &cell), 0);
        CPoint box(cell.left + 9, cell.top + 9);
        grid.m_grid->ClientToScreen(&box);

        RightClickAndPick(screen, frame, grid, box);
        EXPECT_EQ(g_pick.seen, "Disable checkbox");
        ASSERT_TRUE(PumpUntil(screen, [&] { return (StyleOf(grid, 6, 19) & EXSTYLE_DISABLED) != 0; }))
            << "the menu's command disabled the box";
        EXPECT_EQ(StyleOf(grid, 6, 19), 0x100 | EXSTYLE_DISABLED);
        EXPECT_EQ(StyleOf(grid, 2, 19), 0) << "and no other";

        screen.Pump(600);  // no double click with the last press
        RightClickAndPick(screen, frame, grid, box);
        EXPECT_EQ(g_pick.seen, "Enable checkbox");
        EXPECT_TRUE(PumpUntil(screen, [&] { return StyleOf(grid, 6, 19) == 0x100; }));
    }
    CVekThemes::ReleaseThemes();
}

} // namespace
