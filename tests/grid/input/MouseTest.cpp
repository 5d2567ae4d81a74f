// Clicks in the cell area on the headless host: current cell, notifications with
// the cell type's answer, misses, capture by a cell type, right clicks.
#include <gtest/gtest.h>

#include "platform/base/VirtualKeys.h"
#include "platform/window/WindowApi.h"
#include "support/InputSheet.h"

namespace {

// Each test injects pointer input on a small sheet, drains the queue with RunUntilIdle, and then
// compares the current cell and the recorded notifications with exact strings. The control's
// entries collect in ctrl.calls and those of the shared cell type in type.log, so a missing, extra
// or reordered call fails the test. Cells are 75 wide and 20 high here, which gives the rectangles
// in the strings. A press that the cell type claims sends the rest of the gesture to that cell,
// while an unclaimed one drags the current cell along.
class MouseTest : public InputTest {};

TEST_F(MouseTest, LeftClickMovesTheCurrentCellAndReportsBothHalves)
{
    Create(400, 300, 5, 10);
    const CPoint p = CellCentre(2, 3);
    Click(p.x, p.y);
    RunUntilIdle();
    EXPECT_EQ(Col(), 2);
    EXPECT_EQ(Row(), 3);
    // After the cell comes 1 for the press and 0 for the release, then the cell's rectangle:
    // column 2 spans 2 * 75 = 150 to 225 and row 3 spans 60 to 80. The last number is the cell
    // type's answer, 0 as nothing claimed the press.
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"LClicked 2 3 1 150,60,225,80 0",
                                                    "LClicked 2 3 0 150,60,225,80 0"}));
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    EXPECT_EQ(ctrl.m_GI->m_dragCol, 2);
    EXPECT_EQ(ctrl.m_GI->m_moveType, 0);
}

TEST_F(MouseTest, ClickBelowTheLastRowReportsNoCell)
{
    Create(400, 300, 3, 4);  // rows end at y = 80, columns at x = 225
    // Starting away from 0,0 makes a current cell that was reset by the miss tell apart from one
    // left alone.
    ctrl.GotoCell(1, 1);
    Settle();
    // The first point lies in column 1 but below the rows, the second in row 1 but right of the
    // columns. One coordinate outside is enough to turn both numbers into -1.
    for (CPoint at : {CPoint(100, 150), CPoint(300, 30)}) {
        const CPoint p = GridPoint(at.x, at.y);
        Click(p.x, p.y);
        RunUntilIdle();
        EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"LClicked -1 -1 1 0,0,0,0 0", "LClicked -1 -1 0 0,0,0,0 0"}));
        EXPECT_EQ(Col(), 1);
        EXPECT_EQ(Row(), 1);
        // The list is compared whole, so the second point needs an empty one.
        ctrl.calls.clear();
    }
}

TEST_F(MouseTest, ClaimingTypeGetsEveryMoveAndTheReleaseOfItsPress)
{
    Create(400, 300, 5, 10);
    const int index = ctrl.AddCellType(&type);
    ctrl.QuickSetCellType(1, 1, index);
    ctrl.LogMoves();
    const CPoint from = CellCentre(1, 1);
    const CPoint over = CellCentre(3, 4);
    Press(from.x, from.y);  // arrives as a hover move, then the press
    RunUntilIdle();
    MoveMouse(over.x, over.y);
    RunUntilIdle();
    MoveMouse(from.x + 1000, from.y);  // beyond the control
    RunUntilIdle();
    Release(over.x, over.y);
    RunUntilIdle();
    // The pointer was over cell 3,4 and then outside the control, yet the moves and the release
    // still name the pressed cell 1,1.
    EXPECT_EQ(type.log, (std::vector<std::string>{"move 1,1", "down 1,1", "move 1,1", "move 1,1", "up 1,1"}));
    // The third number of a MouseMove is 0 for the hover before the press and 1 while the button
    // is held.
    EXPECT_EQ(ctrl.calls,
              (std::vector<std::string>{"MouseMove 1 1 0 1", "LClicked 1 1 1 75,20,150,40 1", "MouseMove 1 1 1 1",
                                        "MouseMove 1 1 1 1", "LClicked 1 1 0 75,20,150,40 1"}));
    // The claimed press does not drag the current cell along.
    EXPECT_EQ(Col(), 1);
    EXPECT_EQ(Row(), 1);
    EXPECT_EQ(ctrl.m_grid->m_cellTypeCapture, 0);
}

TEST_F(MouseTest, UnclaimedDragMovesTheCurrentCellButWorksNoCellType)
{
    Create(400, 300, 5, 10);
    type.claim = FALSE;
    const int index = ctrl.AddCellType(&type);
    // The type sits on a cell the drag passes, not on the pressed one, so an entry in its log
    // could only come from a move.
    ctrl.QuickSetCellType(2, 2, index);
    const CPoint from = CellCentre(0, 0);
    const CPoint passing = CellCentre(2, 2);
    const CPoint to = CellCentre(3, 3);
    Press(from.x, from.y);
    RunUntilIdle();
    // While the button is held the drag loop waits for input: the next steps run
    // from inside it.
    CPoint seen(-1, -1);
    // Both steps must be queued before the move that starts the drag, because RunUntilIdle comes
    // back only after the release. They capture locals by reference, which works as they run while
    // this body is still active.
    Script([&] {
        seen = CPoint(Col(), static_cast<int>(Row()));
        MoveMouse(to.x, to.y);
    });
    Script([&] { Release(to.x, to.y); });
    MoveMouse(passing.x, passing.y);
    RunUntilIdle();
    EXPECT_EQ(seen, CPoint(2, 2));
    EXPECT_EQ(Col(), 3);
    EXPECT_EQ(Row(), 3);
    EXPECT_EQ(type.log, std::vector<std::string>{}) << "a drag passing over must not work the type";
    // Hovering without a button does reach the type.
    MoveMouse(passing.x, passing.y);
    RunUntilIdle();
    EXPECT_EQ(type.log, std::vector<std::string>{"move 2,2"});
}

TEST_F(MouseTest, RightClickMovesWithoutFocusOrCapture)
{
    Create(400, 300, 5, 10);
    // Focus is parked in a window outside the control, so a right click that took it would show.
    CWnd* other = CreateFrame(CRect(600, 0, 700, 100));
    other->SetFocus();
    RunUntilIdle();
    ctrl.calls.clear();
    const CPoint p = CellCentre(3, 2);
    Press(p.x, p.y, platform::input::Button::Right);
    RunUntilIdle();
    // Checked while the button is still down, as after the release a capture could already be
    // gone.
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
    Release(p.x, p.y, platform::input::Button::Right);
    RunUntilIdle();
    EXPECT_EQ(Col(), 3);
    EXPECT_EQ(Row(), 2);
    EXPECT_NE(CWnd::GetFocus(), ctrl.m_grid);
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"RClicked 3 2 1 225,40,300,60 0",
                                                    "RClicked 3 2 0 225,40,300,60 0"}));
}

TEST_F(MouseTest, DoubleClickReportsTheCell)
{
    Create(400, 300, 5, 10);
    const CPoint p = CellCentre(1, 2);
    DoubleClick(p.x, p.y);
    RunUntilIdle();
    ASSERT_FALSE(ctrl.calls.empty());
    // A search instead of a whole comparison, so entries from the clicks that make up the double
    // click do not matter.
    EXPECT_NE(std::find(ctrl.calls.begin(), ctrl.calls.end(), "DClicked 1 2 75,40,150,60 0"), ctrl.calls.end());
}

TEST_F(MouseTest, PressesAndMovesAreIgnoredWhileEditing)
{
    Create(400, 300, 5, 10);
    ctrl.m_editInProgress = 1;
    const CPoint p = CellCentre(2, 2);
    Click(p.x, p.y);
    Press(p.x, p.y, platform::input::Button::Right);
    Release(p.x, p.y, platform::input::Button::Right);
    Wheel(-120);
    RunUntilIdle();
    // The flag may be cleared only after the queue is drained, or input still waiting would be
    // handled as if no edit were running.
    ctrl.m_editInProgress = 0;
    EXPECT_EQ(Col(), 0);
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(ctrl.GetTopRow(), 0);
    EXPECT_EQ(ctrl.calls, std::vector<std::string>{});
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(MouseTest, AnEmptySheetTakesEveryKindOfInput)
{
    Create(400, 300, 0, 0);
    CWnd* other = CreateFrame(CRect(600, 0, 700, 100));
    const CPoint p = GridPoint(50, 50);
    Click(p.x, p.y);
    DoubleClick(p.x, p.y);
    Press(p.x, p.y, platform::input::Button::Right);
    Release(p.x, p.y, platform::input::Button::Right);
    for (UINT key : {VK_DOWN, VK_RIGHT, VK_UP, VK_LEFT, VK_NEXT, VK_END, VK_HOME})
        PressKey(key);
    Wheel(-120);
    // Taking the focus away and giving it back runs the focus changes with no current cell, which
    // is what -1,-1 below stands for.
    other->SetFocus();
    ctrl.m_grid->SetFocus();
    RunUntilIdle();
    EXPECT_EQ(Col(), -1);
    EXPECT_EQ(Row(), -1);
    EXPECT_EQ(ctrl.GetTopRow(), 0);
}

}  // namespace
