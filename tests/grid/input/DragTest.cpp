// The drag loop on the headless host. While the button is held beyond an edge the
// loop makes one pass per wait for input; each scripted step is one such wait, so a
// test counts passes exactly.
#include <gtest/gtest.h>

#include "platform/base/Time.h"
#include "support/InputSheet.h"

namespace {

class DragTest : public InputTest {
protected:
    // Presses on a cell, moves to `to` (screen) and lets the loop make `passes`
    // passes before the release.
    void HoldBeyond(int col, long row, CPoint to, int passes)
    {
        const CPoint from = CellCentre(col, row);
        Press(from.x, from.y);
        RunUntilIdle();
        for (int i = 1; i < passes; ++i)
            Script([] {});
        Script([this, to] { Release(to.x, to.y); });
        MoveMouse(to.x, to.y);
        RunUntilIdle();
    }
};

TEST_F(DragTest, BeyondTheRightEdgeStepsOneColumnPerPass)
{
    Create(400, 300, 50, 10);
    HoldBeyond(1, 1, GridPoint(ctrl.m_GI->m_gridWidth + 30, 30), 6);
    EXPECT_EQ(Col(), 7);
    EXPECT_EQ(Row(), 1);
    EXPECT_GT(ctrl.GetLeftCol(), 0);
    EXPECT_EQ(CWnd::GetCapture(), nullptr);
}

TEST_F(DragTest, AboveTheTopEdgeStepsOneRowPerPass)
{
    Create(400, 300, 5, 100);
    ctrl.SetTopRow(40);
    ctrl.GotoCell(1, 45);
    Settle();
    HoldBeyond(1, 45, GridPoint(50, -10), 4);
    EXPECT_EQ(Row(), 41);
}

TEST_F(DragTest, IntoALockedColumnMovesOneColumnPerPass)
{
    Create(600, 300, 40, 10);
    ctrl.LockColumns(2);
    ctrl.SetLeftCol(10);
    ctrl.GotoCell(11, 2);
    Settle();
    // Column 0 is locked and on screen: a jump there would scroll back at once.
    const CPoint locked = CellCentre(0, 2);
    HoldBeyond(11, 2, locked, 3);
    EXPECT_EQ(Col(), 8);
    EXPECT_EQ(ctrl.GetLeftCol(), 8);
}

TEST_F(DragTest, ExponentGrowsTheStepWithTheDistance)
{
    Create(400, 300, 200, 500);
    ctrl.m_GI->m_dragScrollExp = 2;
    // 160 pixels right of the edge: trunc((160 / 75 + 1)²) = trunc(9.8) = 9 columns.
    HoldBeyond(1, 1, GridPoint(ctrl.m_GI->m_gridWidth + 160, 30), 1);
    EXPECT_EQ(Col(), 10);
    // 50 pixels below: trunc((50 / 20 + 1)²) with integer division = 9 rows.
    ctrl.GotoCell(1, 1);
    Settle();
    HoldBeyond(1, 1, GridPoint(30, ctrl.m_GI->m_gridHeight + 50), 1);
    EXPECT_EQ(Row(), 10);
}

TEST_F(DragTest, StepOfOneWaitsForTheDelay)
{
    Create(400, 300, 200, 50);
    ctrl.m_GI->m_dragScrollExp = 2;
    ctrl.m_GI->m_dragScrollDelay = 200;
    const DWORD before = GetTickCount();
    HoldBeyond(1, 1, GridPoint(ctrl.m_GI->m_gridWidth + 5, 30), 2);
    EXPECT_EQ(Col(), 3);
    EXPECT_GE(GetTickCount() - before, 400u);
}

TEST_F(DragTest, PartialCellsRefusedWhenSwitchedOff)
{
    Create(400, 310, 5, 100);  // the last visible row is cut
    ctrl.m_GI->m_dragIntoPartial = FALSE;
    const long bottom = ctrl.m_GI->m_bottomRow;
    RECT rect{};
    ctrl.GetCellRect(0, bottom, &rect);
    ASSERT_GT(rect.bottom, ctrl.m_GI->m_gridHeight) << "fixture needs a partly shown row";
    // The refused pass leaves the handler at once: no wait, no scrolling.
    const CPoint from = CellCentre(0, 0);
    const CPoint partial = GridPoint(30, rect.top + 2);
    Press(from.x, from.y);
    MoveMouse(partial.x, partial.y);
    RunUntilIdle();
    EXPECT_EQ(Row(), 0);
    EXPECT_EQ(Host().PendingSteps(), 0u);
    Release(partial.x, partial.y);
    RunUntilIdle();
    ctrl.m_GI->m_dragIntoPartial = TRUE;
    Advance(1000);  // the next press is no double click
    HoldBeyond(0, 0, partial, 1);
    EXPECT_GE(Row(), bottom);
    EXPECT_GT(ctrl.GetTopRow(), 0);
}

}  // namespace
