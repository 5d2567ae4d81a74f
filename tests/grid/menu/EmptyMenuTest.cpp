// A pop-up menu with no items is not shown: the right click goes on to the cell
// as a plain press and release.
#include <gtest/gtest.h>

#include "MenuSheet.h"

namespace {

class ReleaseLog : public MenuCtrl {
public:
    void OnRClicked(int col, long row, int updn, RECT*, POINT*, int) override
    {
        log.push_back("right " + std::to_string(col) + "," + std::to_string(row) + "," + std::to_string(updn));
    }
};

TEST(EmptyMenu, IsNotShownAndTheReleaseReachesTheCell)
{
    HeadlessScreen screen;
    CWnd* frame = screen.CreateFrame(CRect(0, 0, 420, 320));
    ReleaseLog ctrl;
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
    ctrl.log.clear();
    // Without the check the menu's loop would wait here for a key.
    screen.Click(at.x, at.y, platform::input::Button::Right);
    screen.RunUntilIdle();
    EXPECT_EQ(ctrl.log, (std::vector<std::string>{"right 1,1,1", "start 1,1,1", "right 1,1,0"}));
}

}  // namespace
