// A pop-up menu with no items is not shown: the right click goes on to the cell
// as a plain press and release.
#include <gtest/gtest.h>

#include "MenuSheet.h"

namespace {

TEST(EmptyMenu, IsNotShownAndTheReleaseReachesTheCell)
{
    HeadlessScreen screen;
    CWnd* frame = screen.CreateFrame(CRect(0, 0, 420, 320));
    MenuCtrl ctrl;
    ctrl.LogOnly({"RClicked", "MenuStart"});
    CRect rect(0, 0, 400, 300);
    ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 1));
    ctrl.SetNumberCols(6);
    ctrl.SetNumberRows(30);
    ctrl.EnableMenu(TRUE);
    ctrl.items.clear();
    RECT cell{};
    ctrl.GetCellRect(1, 1, &cell);
    CPoint at = screen.ScreenPoint(ctrl.m_grid, CPoint(cell.left + 5, cell.top + 5));
    EXPECT_EQ(ctrl.StartMenu(1, 1, &at, VEK_SECTION_GRID), 3);
    ctrl.calls.clear();
    // Without the check the menu's loop would wait here for a key.
    screen.Click(at.x, at.y, platform::input::Button::Right);
    screen.RunUntilIdle();
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"RClicked 1 1 1 75,20,150,40 0", "MenuStart 1 1 1",
                                                    "RClicked 1 1 0 75,20,150,40 0"}));
}

}  // namespace
