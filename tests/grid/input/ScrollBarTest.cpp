// The grid's scroll bars on the headless host: the row and column mappings, the
// three-position mode, the requests, and real clicks and thumb drags on the bars.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "platform/base/SysMetrics.h"
#include "support/InputSheet.h"

namespace {

// These tests check how scroll bar positions turn into rows and columns and back. Most of them
// send WM_VSCROLL or WM_HSCROLL to the control through VRequest and HRequest, then read the view
// and the bar's range; the last two work the vertical bar with the pointer. Up to a largest top
// row of 1000 a position is the row itself, and above that 0 to 1000 is spread over all rows.
// SetMaxTopRow puts a sheet exactly on either side of that limit.
class ScrollBarTest : public InputTest {
protected:
    // Gives the sheet exactly the largest top row wanted.
    void SetMaxTopRow(long wanted)
    {
        const long rows = ctrl.GetNumberRows();
        // Adds the missing difference to the row count. If 100 rows gave a largest top row of 90,
        // wanting 5000 would set 100 + 5000 - 90 = 5010 rows.
        ctrl.SetNumberRows(rows + wanted - ctrl.m_GI->m_maxTopRow);
        ctrl.RedrawAll();
        RunUntilIdle();
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_EQ(ctrl.m_GI->m_maxTopRow, wanted);
    }
    SCROLLINFO VInfo() { return InfoOf(ctrl.m_vScroll); }
    SCROLLINFO HInfo() { return InfoOf(ctrl.m_hScroll); }
    static SCROLLINFO InfoOf(CScrollBar* bar)
    {
        SCROLLINFO info{};
        bar->GetScrollInfo(&info, SIF_ALL);
        return info;
    }
    void VRequest(UINT code, UINT pos = 0)
    {
        // The code goes in the low word and the position in the high word, so a position has 16
        // bits. SendMessage returns after the handler has run; the idle run then deals with what
        // it left queued.
        ctrl.SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(ctrl.m_vScroll->GetSafeHwnd()));
        RunUntilIdle();
    }
    void HRequest(UINT code, UINT pos = 0)
    {
        ctrl.SendMessage(WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(ctrl.m_hScroll->GetSafeHwnd()));
        RunUntilIdle();
    }
};

TEST_F(ScrollBarTest, AboveAThousandRowsTheBarMapsProportionally)
{
    Create(400, 300, 3, 100);
    SetMaxTopRow(5000);
    const SCROLLINFO info = VInfo();
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 1000);
    EXPECT_EQ(info.nPage, 1u);
    ctrl.SetTopRow(2500);
    RunUntilIdle();
    // 2500 of 5000 rows is half of the 1000 positions.
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 500);
    VRequest(SB_THUMBPOSITION, 1000);
    EXPECT_EQ(ctrl.GetTopRow(), 5000);
    // One position is worth 5000 / 1000 = 5 rows, and row 5 maps back to position 1.
    VRequest(SB_THUMBPOSITION, 1);
    EXPECT_EQ(ctrl.GetTopRow(), 5);
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 1);
    // Both ends stay exact where the factors are not whole numbers.
    SetMaxTopRow(99990);
    // Here a position is worth 99.99 rows; a factor cut to 99 would end at row 99000.
    VRequest(SB_THUMBPOSITION, 1000);
    EXPECT_EQ(ctrl.GetTopRow(), 99990);
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 1000);
}

TEST_F(ScrollBarTest, AThousandRowsOrFewerMapDirectly)
{
    Create(400, 220, 3, 100);  // cell area 200 high: a page of 10 rows
    SetMaxTopRow(1000);
    const SCROLLINFO info = VInfo();
    EXPECT_EQ(info.nMin, 0);
    // A bar with a page stops at nMax - nPage + 1, here 1009 - 10 + 1 = 1000, which is the largest
    // top row.
    EXPECT_EQ(info.nMax, 10 + 1000 - 1);
    EXPECT_EQ(info.nPage, 10u);
    VRequest(SB_THUMBPOSITION, 777);
    EXPECT_EQ(ctrl.GetTopRow(), 777);
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 777);
}

TEST_F(ScrollBarTest, LockedRowsStartTheRange)
{
    Create(400, 220, 3, 50);
    ctrl.LockRows(2);
    ctrl.RedrawAll();
    RunUntilIdle();
    ASSERT_EQ(ctrl.m_GI->m_gridHeight, 200);
    const long maxTop = ctrl.m_GI->m_maxTopRow;
    const SCROLLINFO info = VInfo();
    EXPECT_EQ(info.nPage, 10u);
    // Positions stay plain row numbers with locked rows: the range starts at row 2 instead of
    // being shifted to 0, unlike the horizontal bar with locked columns.
    EXPECT_EQ(info.nMin, 2);
    EXPECT_EQ(info.nMax, 10 + maxTop - 1);
    ctrl.SetTopRow(7);
    RunUntilIdle();
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 7);
    VRequest(SB_THUMBPOSITION, 12);
    EXPECT_EQ(ctrl.GetTopRow(), 12);
}

TEST_F(ScrollBarTest, ThreePositionModeKeepsTheThumbInTheMiddle)
{
    Create(400, 220, 3, 50);
    ctrl.SetVScrollMode(2);
    RunUntilIdle();
    SCROLLINFO info = VInfo();
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nMax, 2);
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 1);
    VRequest(SB_LINEDOWN);
    EXPECT_EQ(ctrl.GetTopRow(), 1);
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 1);
    VRequest(SB_PAGEDOWN);
    EXPECT_GT(ctrl.GetTopRow(), 5);
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 1);
    // The position is taken as a row number, not as a step: from beyond row 5 the view goes to row
    // 2.
    VRequest(SB_THUMBPOSITION, 2);
    EXPECT_EQ(ctrl.GetTopRow(), 2);
    VRequest(SB_THUMBPOSITION, 0);
    EXPECT_EQ(ctrl.GetTopRow(), 0);
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 1);
    // Above a thousand rows too.
    SetMaxTopRow(3000);
    info = VInfo();
    EXPECT_EQ(info.nMax, 2);
    // Proportional mapping would give 2 * 3000 / 1000 = row 6, so row 2 shows that this mode goes
    // before it.
    VRequest(SB_THUMBPOSITION, 2);
    EXPECT_EQ(ctrl.GetTopRow(), 2);
}

TEST_F(ScrollBarTest, RequestsMoveTheViewAndReportIt)
{
    Create(400, 220, 3, 100);
    struct Case {
        UINT code;
        long top;
    };
    const long maxTop = ctrl.m_GI->m_maxTopRow;
    // The cases run on one sheet and build on each other: 0, 1, 2, 1, the end, 0, and SB_ENDSCROLL
    // leaves the view where it is.
    const Case cases[] = {{SB_LINEDOWN, 1}, {SB_LINEDOWN, 2}, {SB_LINEUP, 1}, {SB_BOTTOM, maxTop}, {SB_TOP, 0},
                          {SB_ENDSCROLL, 0}};
    for (const Case& c : cases) {
        VRequest(c.code);
        EXPECT_EQ(ctrl.GetTopRow(), c.top) << "code " << c.code;
    }
    // Drops the entries of the loop, which made the same kind of move.
    ctrl.calls.clear();
    VRequest(SB_LINEDOWN);
    EXPECT_NE(std::find(ctrl.calls.begin(), ctrl.calls.end(), "ViewMoved 6 0 1"), ctrl.calls.end());
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid);
    EXPECT_EQ(ctrl.m_GI->m_moveType, 0);
}

TEST_F(ScrollBarTest, VerticalRequestsRepaintTheSideHeading)
{
    Create(400, 220, 3, 100);
    // Empties the update region first, so what is found below comes from the request.
    ctrl.m_sideHdg->ValidateRect(nullptr);
    // Sent directly, because VRequest would run until idle and the heading could be painted before
    // the check.
    ctrl.SendMessage(WM_VSCROLL, MAKEWPARAM(SB_ENDSCROLL, 0), 0);
    CRect update;
    EXPECT_TRUE(ctrl.m_sideHdg->GetUpdateRect(&update));
}

TEST_F(ScrollBarTest, TrackingFollowsTheThumbOnlyInModeOne)
{
    Create(400, 220, 3, 100);
    VRequest(SB_THUMBTRACK, 30);
    // In mode 0 tracking only stores the row in m_trackRow; the view waits for the final position.
    EXPECT_EQ(ctrl.GetTopRow(), 0);
    EXPECT_EQ(ctrl.m_vScroll->m_trackRow, 30);
    ctrl.SetVScrollMode(1);
    VRequest(SB_THUMBTRACK, 30);
    EXPECT_EQ(ctrl.GetTopRow(), 30);
}

TEST_F(ScrollBarTest, HorizontalPositionsCountFromTheFirstScrolledColumn)
{
    Create(400, 300, 40, 10);
    ctrl.LockColumns(3);
    ctrl.RedrawAll();
    RunUntilIdle();
    const CVekGridInfo* gi = ctrl.m_GI;
    const int page = (gi->m_gridWidth - gi->m_lockColWidth) / gi->m_defColWidth;
    SCROLLINFO info = HInfo();
    EXPECT_EQ(info.nMin, 0);
    EXPECT_EQ(info.nPage, static_cast<UINT>(page));
    // The largest reachable position is nMax - page + 1 = m_maxLeftCol - 3, which stands for
    // column m_maxLeftCol once the 3 locked columns are added back.
    EXPECT_EQ(info.nMax, gi->m_maxLeftCol + page - 3 - 1);
    EXPECT_EQ(ctrl.m_hScroll->GetScrollPos(), 0);
    EXPECT_EQ(ctrl.GetLeftCol(), 3);
    HRequest(SB_THUMBPOSITION, 4);
    // Position 4 plus the 3 locked columns is column 7.
    EXPECT_EQ(ctrl.GetLeftCol(), 7);
    EXPECT_EQ(ctrl.m_hScroll->GetScrollPos(), 4);
    HRequest(SB_LINERIGHT);
    EXPECT_EQ(ctrl.GetLeftCol(), 8);
    HRequest(SB_LEFT);
    EXPECT_EQ(ctrl.GetLeftCol(), 3);
    HRequest(SB_THUMBTRACK, 9);
    EXPECT_EQ(ctrl.m_hScroll->m_trackCol, 12);
    EXPECT_EQ(ctrl.GetLeftCol(), 3);
}

TEST_F(ScrollBarTest, ZeroColumnWidthDoesNotDivideByZero)
{
    Create(400, 300, 40, 10);
    // The default column width is the divisor when the page is worked out.
    ctrl.m_GI->m_defColWidth = 0;
    // No real largest left column is -1, so Update sees a change and computes the range again.
    ctrl.m_hScroll->m_lastMaxLeftCol = -1;  // force a new range
    ctrl.m_hScroll->Update();
    const SCROLLINFO info = HInfo();
    EXPECT_GE(info.nMax, info.nMin);
}

// Real input on the bars: the arrow, the track and the thumb.
TEST_F(ScrollBarTest, ClicksAndThumbDragsOnTheVerticalBar)
{
    Create(400, 300, 3, 100000);
    CRect bar;
    ctrl.m_vScroll->GetWindowRect(&bar);
    ASSERT_GT(bar.Width(), 0);
    const int arrow = GetSystemMetrics(SM_CYVSCROLL);
    // Half an arrow height above the bottom edge is the middle of the down arrow.
    Click(bar.CenterPoint().x, bar.bottom - arrow / 2);
    RunUntilIdle();
    EXPECT_EQ(ctrl.GetTopRow(), 1);
    // Drag the thumb from the top to the end of the track.
    const int thumbY = bar.top + arrow + 3;
    // Top row 1 of about 100000 still maps to position 0, so the thumb starts right below the
    // upper arrow and 3 pixels further down hits it.
    Press(bar.CenterPoint().x, thumbY);
    RunUntilIdle();
    for (int y = thumbY; y < bar.bottom; y += 40) {
        MoveMouse(bar.CenterPoint().x, y);
        RunUntilIdle();
    }
    // Going past the bar pins the thumb to its end, whatever the steps of 40 left over.
    MoveMouse(bar.CenterPoint().x, bar.bottom + 50);
    RunUntilIdle();
    Release(bar.CenterPoint().x, bar.bottom + 50);
    RunUntilIdle();
    EXPECT_EQ(ctrl.GetTopRow(), ctrl.m_GI->m_maxTopRow);
    EXPECT_EQ(ctrl.m_vScroll->GetScrollPos(), 1000);
}

TEST_F(ScrollBarTest, DraggingTheThumbShowsTheRowInTheHint)
{
    Create(400, 300, 3, 5000);
    ctrl.m_GI->m_enableVScrollHints = TRUE;
    CRect bar;
    ctrl.m_vScroll->GetWindowRect(&bar);
    const int x = bar.CenterPoint().x;
    const int thumbY = bar.top + GetSystemMetrics(SM_CYVSCROLL) + 3;
    Press(x, thumbY);
    RunUntilIdle();
    MoveMouse(x, bar.CenterPoint().y);
    RunUntilIdle();
    CVekHint* hint = ctrl.m_hint;
    ASSERT_TRUE(hint->IsWindowVisible());
    // The row depends on the thumb's pixel geometry, so it is read from the bar and then compared
    // with the hint and with the top row after the release.
    const long row = ctrl.m_vScroll->m_trackRow;
    EXPECT_GT(row, 0);
    EXPECT_STREQ(hint->m_text, std::to_string(row).c_str());
    EXPECT_EQ(ctrl.GetTopRow(), 0) << "mode 0 scrolls only on release";
    // Right-aligned to the bar's left edge, centred on the pointer.
    CRect tip;
    hint->GetWindowRect(&tip);
    EXPECT_EQ(tip.right, bar.left - 1);
    // One pixel of tolerance covers the halving of odd heights.
    EXPECT_LE(std::abs(tip.CenterPoint().y - bar.CenterPoint().y), 1);
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid) << "the hint takes no focus";
    Release(x, bar.CenterPoint().y);
    RunUntilIdle();
    EXPECT_FALSE(hint->IsWindowVisible());
    EXPECT_EQ(ctrl.GetTopRow(), row);
}

}  // namespace
