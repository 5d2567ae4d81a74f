// The wheel, the focus and the small window messages of the cell area.
#include <gtest/gtest.h>

#include "platform/controls/ToolTipTypes.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/InputSheet.h"

namespace {

// Adds a screen comparison to the input fixture, so the focus tests can check the pixels shown as
// well as the recorded calls.
class WheelFocusTest : public InputTest {
protected:
    // Pixels of rect in the cell area that differ from those dx to the side.
    int DifferingPixels(const CRect& rect, int dx) const
    {
        // Each unequal pair adds 1; the right and bottom edges are exclusive. The caller picks dx
        // so that x + dx still lies in the grid: -75 needs a cell that has a column to its left.
        int count = 0;
        for (int y = rect.top; y < rect.bottom; ++y)
            for (int x = rect.left; x < rect.right; ++x)
                count += PixelIn(ctrl.m_grid, x, y) != PixelIn(ctrl.m_grid, x + dx, y);
        return count;
    }
};

TEST_F(WheelFocusTest, EachNotchScrollsThreeRows)
{
    Create(400, 300, 5, 200);
    // A notch is 120 and a positive delta scrolls towards the top. From row 30, 240 is two
    // notches, 30 - 6 = 24, and -360 is three the other way, 30 + 9 = 39.
    const std::pair<int, long> notches[] = {{120, 27}, {-120, 33}, {240, 24}, {-360, 39}};
    for (auto [delta, top] : notches) {
        ctrl.SetTopRow(30);
        RunUntilIdle();
        Wheel(delta);
        RunUntilIdle();
        EXPECT_EQ(ctrl.GetTopRow(), top) << "delta " << delta;
    }
    // A high-resolution wheel: parts of a notch add up to one.
    ctrl.SetTopRow(30);
    RunUntilIdle();
    // The control has to carry the remainder from one message to the next. 40 + 40 = 80 moves
    // nothing, and the third 40 completes 120 and gives row 27. Nothing is left over then, so -60
    // alone stays at 27 and the second -60 returns to 30.
    const std::pair<int, long> parts[] = {{40, 30}, {40, 30}, {40, 27}, {-60, 27}, {-60, 30}};
    for (auto [delta, top] : parts) {
        Wheel(delta);
        RunUntilIdle();
        EXPECT_EQ(ctrl.GetTopRow(), top) << "delta " << delta;
    }
    EXPECT_EQ(ctrl.m_GI->m_moveType, 0);
}

TEST_F(WheelFocusTest, WheelRepaintsTheSideHeading)
{
    Create(400, 300, 5, 200);
    // With the pending update region emptied here, a region found below can only come from the
    // wheel. Running the loop before the check would paint the heading and empty it again.
    ctrl.m_sideHdg->ValidateRect(nullptr);
    // The delta travels in the high word of wParam; the cast to WORD keeps the bits of the
    // negative value.
    ctrl.m_grid->SendMessage(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0);
    CRect update;
    EXPECT_TRUE(ctrl.m_sideHdg->GetUpdateRect(&update));
    EXPECT_EQ(ctrl.GetTopRow(), 3);
}

TEST_F(WheelFocusTest, GainingTheFocusPaintsTheFocusRectangleAtOnce)
{
    Create(400, 300, 5, 10);
    ctrl.GotoCell(2, 3);
    CWnd* other = CreateFrame(CRect(600, 0, 700, 100));
    other->SetFocus();
    RunUntilIdle();
    EXPECT_EQ(ctrl.m_grid->m_hasFocus, 0);
    EXPECT_EQ(ctrl.calls, std::vector<std::string>{"KillFocus 1"});
    // Has to leave the call log and the focus rectangles empty, because the checks below expect
    // exactly one new entry in each.
    Settle();
    ctrl.m_grid->SetFocus();  // no loop run: the paint happens inside the handler
    EXPECT_EQ(ctrl.m_grid->m_hasFocus, 1);
    EXPECT_EQ(ctrl.calls, std::vector<std::string>{"SetFocus 1"});
    RECT cell{};
    ctrl.GetCellRect(2, 3, &cell);
    ASSERT_EQ(ctrl.focusRects.size(), 1u);
    // Testing the centre leaves room for a rectangle drawn slightly inside the cell.
    EXPECT_TRUE(CRect(cell).PtInRect(ctrl.focusRects[0].CenterPoint()));
    // The dotted rectangle is on screen: the cell differs from its plain neighbour.
    EXPECT_GT(DifferingPixels(CRect(cell), -75), 10);
    other->SetFocus();  // and leaves with the focus
    // Again no loop has run, so the rectangle must be erased while the focus is leaving. Zero
    // works as the expected count because cell 2,3 and its left neighbour otherwise look the same.
    EXPECT_EQ(DifferingPixels(CRect(cell), -75), 0);
}

TEST_F(WheelFocusTest, InRowHighlightModeTheWholeRowRepaints)
{
    Create(400, 300, 4, 10);
    ctrl.m_GI->m_highlightRowFlag = TRUE;
    ctrl.GotoCell(1, 2);
    CWnd* other = CreateFrame(CRect(600, 0, 700, 100));
    other->SetFocus();
    RunUntilIdle();
    // Drops hints left by the earlier moves, so that repainting the row has to follow from the
    // focus change itself.
    ctrl.m_grid->m_drawHint.ClearHints();
    ctrl.m_grid->SetFocus();
    RECT row{};
    ctrl.GetRangeRect(0, 2, 3, 2, &row);
    ASSERT_FALSE(ctrl.focusRects.empty());
    // Allows the rectangle to be two pixels narrower than columns 0 to 3 of row 2; one drawn round
    // a single cell would fall far short.
    EXPECT_GE(ctrl.focusRects.back().Width(), CRect(row).Width() - 2);
}

TEST_F(WheelFocusTest, ClickTakesTheFocus)
{
    Create(400, 300, 5, 10);
    CWnd* other = CreateFrame(CRect(600, 0, 700, 100));
    other->SetFocus();
    RunUntilIdle();
    const CPoint p = CellCentre(1, 1);
    Click(p.x, p.y);
    RunUntilIdle();
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid);
}

TEST_F(WheelFocusTest, DialogCodeCursorAndHelp)
{
    Create(400, 300, 5, 10);
    const UINT code = static_cast<UINT>(ctrl.m_grid->SendMessage(WM_GETDLGCODE));
    // Masking lets other bits be set but demands both of these. Without them a dialog would keep
    // keys such as the arrows for its own navigation.
    EXPECT_EQ(code & (DLGC_WANTARROWS | DLGC_WANTALLKEYS), DLGC_WANTARROWS | DLGC_WANTALLKEYS);
    // Starts from a different cursor, so the arrow found below must have been set by the handler.
    SetCursor(LoadCursor(nullptr, IDC_WAIT));
    EXPECT_TRUE(ctrl.m_grid->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(ctrl.m_grid->GetSafeHwnd()),
                                         MAKELPARAM(HTCLIENT, WM_MOUSEMOVE)));
    EXPECT_EQ(GetCursor(), ctrl.m_GI->m_arrowCursor);
    RECT cell{};
    ctrl.GetCellRect(3, 2, &cell);
    const LPARAM at = MAKELPARAM(cell.left + 5, cell.top + 5);
    // The answer packs section, column and row into one number: section 1, column 3 and row 2 give
    // 1003002. The vertical bar answers with section 6 and zeros for the cell.
    EXPECT_EQ(ctrl.m_grid->SendMessage(0x0366, 0, at), 1 * 1000000 + 3 * 1000 + 2);
    EXPECT_EQ(ctrl.m_vScroll->SendMessage(0x0366, 0, 0), 6 * 1000000);
}

TEST_F(WheelFocusTest, ScrollMessagesAreForwardedToTheControl)
{
    Create(400, 300, 5, 200);
    ctrl.m_grid->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0), 0);
    // Only a lower bound, since the size of a page depends on how many rows fit the window.
    EXPECT_GT(ctrl.GetTopRow(), 5);
    ctrl.m_grid->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_TOP, 0), 0);
    EXPECT_EQ(ctrl.GetTopRow(), 0);
}

TEST_F(WheelFocusTest, ToolTipNamesTheCellOnceThePointerRests)
{
    Create(400, 300, 5, 10);
    RECT cell{};
    ctrl.GetCellRect(2, 1, &cell);
    const CPoint inCell(cell.left + 5, cell.top + 5);
    TOOLINFO info{};
    EXPECT_EQ(ctrl.m_grid->OnToolHitTest(CPoint(5, 250), &info), -1);  // below the rows
    EXPECT_EQ(ctrl.m_grid->OnToolHitTest(inCell, &info), -1);           // a new cell
    EXPECT_EQ(ctrl.m_grid->OnToolHitTest(inCell, &info), 1);            // resting on it
    // The hit test supplies no text itself: this value makes the tip ask for it later with
    // TTN_NEEDTEXT, which is played by hand below.
    EXPECT_EQ(info.lpszText, LPSTR_TEXTCALLBACK);
    EXPECT_TRUE(info.uFlags & TTF_IDISHWND);

    // The text request carries no position, so the pointer must really stand over cell 2,1 before
    // it is sent.
    const CPoint screen = GridPoint(inCell.x, inCell.y);
    MoveMouse(screen.x, screen.y);
    RunUntilIdle();
    NMTTDISPINFO request{};
    request.hdr.code = TTN_NEEDTEXT;
    // The handler may fill this buffer or point lpszText elsewhere; the check reads through the
    // pointer and accepts both.
    request.lpszText = request.szText;
    ctrl.m_grid->SendMessage(WM_NOTIFY, 0, reinterpret_cast<LPARAM>(&request));
    EXPECT_STREQ(request.lpszText, "tip 2,1");
}

}  // namespace
