// Sizes and navigation on a control window of the headless host: the layout that
// follows the largest top row, a Shift move with the selection set on, the tracking
// window and measuring text for the best width.
#include <gtest/gtest.h>

#include "platform/base/SysMetrics.h"
#include "platform/base/VirtualKeys.h"
#include "support/HeadlessFixture.h"
#include "support/NavigationSheet.h"

namespace {

class NavWindow : public HeadlessTest {
protected:
    void SetUp() override { parent = CreateFrame(CRect(0, 0, 640, 480)); }

    // A control of 300 × 200 with cols × rows.
    void Create(int cols, long rows)
    {
        CRect rect(10, 10, 310, 210);
        ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, parent, 77));
        ctrl.SetNumberCols(cols, TRUE);
        ctrl.SetNumberRows(rows, TRUE);
        RunUntilIdle();
    }

    CWnd* parent = nullptr;
    NavCtrl ctrl;
};

TEST_F(NavWindow, TheVerticalScrollBarFollowsTheRowCount)
{
    Create(3, 5);
    const int vScroll = GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(ctrl.m_GI->m_gridWidth, 260);
    EXPECT_EQ(ctrl.m_GI->m_maxTopRow, 0);
    // More rows than fit: the largest top row leaves 0 and the layout makes room
    // for the scroll bar.
    ASSERT_EQ(ctrl.SetNumberRows(50, TRUE), 0);
    EXPECT_EQ(ctrl.m_GI->m_gridWidth, 260 - vScroll);
    EXPECT_GT(ctrl.m_GI->m_maxTopRow, 0);
    CRect bar;
    ctrl.m_vScroll->GetWindowRect(&bar);
    EXPECT_EQ(bar.Width(), vScroll);
    ASSERT_EQ(ctrl.SetTopRow(40), 0);
    // Back to a few rows: the bar goes and the view returns to the top.
    ASSERT_EQ(ctrl.SetNumberRows(4, TRUE), 0);
    EXPECT_EQ(ctrl.m_GI->m_gridWidth, 260);
    EXPECT_EQ(ctrl.GetTopRow(), 0);
    EXPECT_EQ(ctrl.GetCurrentRow(), 0);
}

TEST_F(NavWindow, ShiftMovesExtendTheSelectionFromTheAnchor)
{
    Create(5, 20);
    ctrl.m_GI->m_multiSelectFlag = TRUE;
    ctrl.m_GI->m_moveType = 0;
    ASSERT_EQ(ctrl.GotoCell(1, 2), 0);
    KeyDown(VK_SHIFT);
    RunUntilIdle();
    ASSERT_EQ(ctrl.MoveCurrentRow(1), 0);
    ASSERT_EQ(ctrl.MoveCurrentCol(1), 0);
    KeyUp(VK_SHIFT);
    RunUntilIdle();
    EXPECT_EQ(ctrl.GetCurrentCol(), 1);
    EXPECT_EQ(ctrl.GetCurrentRow(), 2);
    EXPECT_EQ(ctrl.m_GI->m_dragCol, 2);
    EXPECT_EQ(ctrl.m_GI->m_dragRow, 3);
    int left = 0, right = 0;
    long top = 0, bottom = 0;
    ASSERT_EQ(ctrl.m_GI->m_multiSelect->GetCurrentBlock(&left, &top, &right, &bottom), 0);
    EXPECT_EQ(CRect(left, static_cast<int>(top), right, static_cast<int>(bottom)), CRect(1, 2, 2, 3));

    // Clearing the selection brings the drag position back to the current cell.
    ASSERT_EQ(ctrl.ClearSelections(), 0);
    EXPECT_EQ(ctrl.m_GI->m_multiSelect->GetNumberBlocks(), 0);
    EXPECT_EQ(ctrl.m_GI->m_dragCol, 1);
    EXPECT_EQ(ctrl.m_GI->m_dragRow, 2);

    // A plain move starts a new block at the target, which becomes current.
    ASSERT_EQ(ctrl.MoveCurrentRow(1), 0);
    EXPECT_EQ(ctrl.GetCurrentRow(), 3);
    EXPECT_EQ(ctrl.GetCurrentCol(), 1);
    EXPECT_EQ(ctrl.m_GI->m_multiSelect->GetNumberBlocks(), 1);
}

TEST_F(NavWindow, TheTrackingWindowKeepsBesideTheCurrentCell)
{
    Create(5, 20);
    CWnd* tracker = CreateFrame(CRect(0, 0, 80, 40));
    ctrl.m_trackingWnd = tracker;
    ctrl.m_GI->m_trackingWndMode = 1;
    ASSERT_EQ(ctrl.GotoCell(1, 3), 0);
    CRect cell;
    ctrl.GetCellRect(1, 3, &cell);
    ctrl.m_grid->ClientToScreen(&cell);
    CRect placed;
    tracker->GetWindowRect(&placed);
    EXPECT_EQ(placed, CRect(cell.right + 30, cell.top, cell.right + 110, cell.top + 40));
    ctrl.m_trackingWnd = nullptr;
}

TEST_F(NavWindow, BestFitMeasuresText)
{
    Create(3, 3);
    ctrl.QuickSetText(0, 0, "Hi");
    ctrl.QuickSetText(1, 1, "A much longer text than that");
    ASSERT_EQ(ctrl.BestFit(0, 2, 20, 0), 0);
    const int shortText = ctrl.GetColWidth(0);
    const int longText = ctrl.GetColWidth(1);
    EXPECT_GT(shortText, 8);
    EXPECT_GT(longText, 2 * shortText);
    EXPECT_EQ(ctrl.GetColWidth(2), 8);  // an empty column: the margin of 6, plus 2
}

}  // namespace
