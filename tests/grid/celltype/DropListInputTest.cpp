// Drop lists driven through the headless host's input: opening by the button and
// the keys, choosing by mouse and keys, the notifications and what is stored,
// every way of closing without a choice, and where the list appears.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DropListSheet.h"
#include "grid/celltype/VekDropListType.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

using Log = std::vector<std::string>;

// Adds nothing to the fixture. Each test starts with (1, 2) current, the focus in the cells and an
// empty log, so an expected log lists just what the test itself caused.
class DropListInput : public DropListTest {};

TEST_F(DropListInput, ClickOnTheButtonOpensAPopUpAndAClickOnAnItemStoresIt)
{
    ClickButton(1, 2);
    ASSERT_TRUE(ListOpen());
    // A window of its own, owned by the control's top-level window.
    const DWORD style = static_cast<DWORD>(List().GetStyle());
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_FALSE(style & WS_CHILD);
    // The open list takes the focus from the cells, so the arrow keys, Enter and Esc sent by the
    // other tests go to it.
    EXPECT_EQ(::GetFocus(), List().GetSafeHwnd());
    EXPECT_EQ(List().GetCount(), 3);
    // While the list is open the type keeps its cell here. A choice resets both fields to -1; a
    // dismissal leaves -2 in both.
    EXPECT_EQ(Type().m_listCol, 1);
    EXPECT_EQ(Type().m_listRow, 2);

    ClickItem(1);
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(Text(1, 2), "Two");
    // The order matters as much as the entries: the index, then the text, then the confirmation.
    // Indexes count from 0, so item 1 of One, Two, Three is "Two".
    EXPECT_EQ(ctrl.log, (Log{"start 1,2 n=3", "index 1,2 1", "select 1,2 'Two'", "selected 1,2 'Two'"}));
    EXPECT_EQ(::GetFocus(), ctrl.m_grid->GetSafeHwnd());
    EXPECT_EQ(Type().m_listCol, -1);
    EXPECT_EQ(Type().m_listRow, -1);
    EXPECT_EQ(List().m_hasFocus, 0);
    EXPECT_EQ(ctrl.GetCurrentRow(), 2);  // the click on the list reached no cell
}

TEST_F(DropListInput, EnterOpensTheListWithoutReachingTheEditorAndArrowsChoose)
{
    PressKey(VK_RETURN);
    RunUntilIdle();
    ASSERT_TRUE(ListOpen());
    // The Enter character still reaches the control, marked as handled by the type.
    EXPECT_EQ(ctrl.log, (Log{"start 1,2 n=3", "char 13 p1"}));
    EXPECT_EQ(ctrl.m_editInProgress, 0);
    // Dropping the opening entries lets the later comparison cover the choice alone.
    ctrl.log.clear();
    // Three downs end on the last item, index 2, and the up goes back to index 1, "Two".
    for (UINT key : {VK_DOWN, VK_DOWN, VK_DOWN, VK_UP}) {
        PressKey(key);
        RunUntilIdle();
    }
    EXPECT_EQ(List().GetCurSel(), 1);
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(Text(1, 2), "Two");
    EXPECT_EQ(ctrl.log, (Log{"index 1,2 1", "select 1,2 'Two'", "selected 1,2 'Two'"}));
    // The Enter that chooses is used up by the list too; it does not move the current cell.
    EXPECT_EQ(ctrl.GetCurrentRow(), 2);
    EXPECT_EQ(::GetFocus(), ctrl.m_grid->GetSafeHwnd());
}

TEST_F(DropListInput, CtrlDownOpensTheListAndDownAloneMoves)
{
    PressKey(VK_DOWN);
    RunUntilIdle();
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(ctrl.GetCurrentRow(), 3);
    // The plain Down left the drop list for row 3, so the test has to return before it tries
    // Ctrl+Down.
    ctrl.GotoCell(1, 2);
    RunUntilIdle();
    KeyDown(VK_CONTROL);
    PressKey(VK_DOWN);
    KeyUp(VK_CONTROL);
    RunUntilIdle();
    EXPECT_TRUE(ListOpen());
    // Still row 2: with Ctrl held, the same key opens the list instead of moving.
    EXPECT_EQ(ctrl.GetCurrentRow(), 2);
}

// Each way of closing the list without a choice: nothing is stored, the three
// choice notifications are not sent, and the type learns the list was dismissed.
TEST_F(DropListInput, ClosingWithoutAChoiceStoresNothing)
{
    CWnd* other = CreateFrame(CRect(600, 400, 700, 500));
    struct Case {
        const char* name;
        std::function<void()> close;
        // False only where another window took the focus itself; closing the list must not pull it
        // back to the cells.
        bool focusBackInCells;
    };
    const std::vector<Case> cases = {
        {"Esc", [&] { PressKey(VK_ESCAPE); }, true},
        {"Enter with nothing selected", [&] { PressKey(VK_RETURN); }, true},
        {"focus elsewhere", [&] { other->SetFocus(); }, false},
        {"click on another cell",
         [&] {
             // ButtonPoint works out a point from the cell's rectangle alone, so it also serves
             // for (3, 5), which was never made a drop list.
             const CPoint p = ButtonPoint(3, 5);
             Click(p.x, p.y);
         },
         true},
        {"click on the desktop", [&] { Click(900, 700); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClickButton(1, 2);
        ASSERT_TRUE(ListOpen());
        // Removes the "start" entry, so anything logged from here on comes from the closing.
        ctrl.log.clear();
        c.close();
        RunUntilIdle();
        EXPECT_FALSE(ListOpen());
        EXPECT_EQ(Text(1, 2), "One");
        // The message is evaluated only when the check fails, which means the log has an entry, so
        // front() is not called on an empty log.
        EXPECT_TRUE(ctrl.log.empty()) << ctrl.log.front();
        EXPECT_EQ(Type().m_listCol, -2);
        EXPECT_EQ(Type().m_listRow, -2);
        // Also holds for the click on (3, 5): it closes the list but does not make that cell
        // current.
        EXPECT_EQ(ctrl.GetCurrentCol(), 1);
        EXPECT_EQ(ctrl.GetCurrentRow(), 2);
        EXPECT_EQ(::GetFocus() == ctrl.m_grid->GetSafeHwnd(), c.focusBackInCells);
        // The "focus elsewhere" case leaves the focus in the other window; every case has to begin
        // with it in the cells.
        ctrl.m_grid->SetFocus();
        RunUntilIdle();
    }
}

TEST_F(DropListInput, TheScrollBarScrollsAndAReleaseOnItDismisses)
{
    std::string forty;
    // Forty items are more than the 15 rows a list shows, so it gets a scroll bar.
    for (int i = 0; i < 40; ++i)
        forty += "Item " + std::to_string(i) + "\n";
    SetDropList(1, 2, "One", forty.c_str());
    ClickButton(1, 2);
    ASSERT_TRUE(ListOpen());
    CRect window;
    List().GetWindowRect(&window);
    const CPoint bar(window.right - 4, window.bottom - 6);  // the bar's down arrow
    Click(bar.x, bar.y);
    RunUntilIdle();
    EXPECT_TRUE(ListOpen());
    // One click on the arrow scrolls by one item, so the top index goes from 0 to 1.
    EXPECT_EQ(List().GetTopIndex(), 1);
    EXPECT_TRUE(CWnd::GetCapture() == &List()) << "outside clicks must still reach the list";

    // A press on an item dragged onto the bar chooses nothing.
    const CPoint item = ItemPoint(3);
    Press(item.x, item.y);
    RunUntilIdle();
    // Only x changes, so the pointer ends on the bar beside the pressed item and not on another
    // item.
    MoveMouse(bar.x, item.y);
    RunUntilIdle();
    Release(bar.x, item.y);
    RunUntilIdle();
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(Text(1, 2), "One");
    EXPECT_EQ(Type().m_listCol, -2);
}

TEST_F(DropListInput, AClickOnTheOpenListsButtonClosesIt)
{
    ClickButton(1, 2);
    ASSERT_TRUE(ListOpen());
    ClickButton(1, 2);
    EXPECT_FALSE(ListOpen());
    EXPECT_EQ(ctrl.log, (Log{"start 1,2 n=3"}));  // not opened again

    // The type's own answer to a press on the open list's button.
    ClickButton(1, 2);
    ASSERT_TRUE(ListOpen());
    RECT cell{};
    ctrl.GetCellRect(1, 2, &cell);
    // OnLClicked is called directly here, because a real click would go to the list first, which
    // holds the mouse capture.
    POINT onButton{cell.right - 3, cell.top + 5};
    EXPECT_FALSE(Type().OnLClicked(1, 2, 1, &cell, &onButton));
    RunUntilIdle();
    EXPECT_FALSE(ListOpen());
    // This is -1 and not the -2 of a dismissal, since here the type itself closes the list.
    EXPECT_EQ(Type().m_listCol, -1);
    EXPECT_EQ(::GetFocus(), ctrl.m_grid->GetSafeHwnd());
}

TEST_F(DropListInput, MovingTheCurrentCellClosesTheList)
{
    ClickButton(1, 2);
    ASSERT_TRUE(ListOpen());
    ctrl.GotoCell(2, 2);
    RunUntilIdle();
    EXPECT_FALSE(ListOpen());
    // Moving the current cell from code also resets to -1, and the old text stays.
    EXPECT_EQ(Type().m_listCol, -1);
    EXPECT_EQ(Text(1, 2), "One");
}

TEST_F(DropListInput, WhereTheListAppears)
{
    // A font 12 pixels high fixes the item height, so the expected list heights can be worked out
    // exactly.
    ctrl.SetDefFont(&smallFont);
    struct Case {
        const char* name;
        int col;
        long row;
        int items;
        // Items visible at once: all of them up to 15, and 15 beyond that.
        int rows;
        bool bar;
    };
    const Case cases[] = {
        {"three items", 1, 2, 3, 3, false}, {"forty items", 1, 2, 40, 15, true},
        {"fifteen items", 1, 2, 15, 15, false}, {"no items", 1, 2, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string label;
        for (int i = 0; i < c.items; ++i)
            label += "Item " + std::to_string(i) + "\n";
        SetDropList(c.col, c.row, "x", label.c_str());
        ClickButton(c.col, c.row);
        // Checks only that the window exists; ListOpen() would also require it to be visible.
        ASSERT_TRUE(::IsWindow(List().GetSafeHwnd()));
        RECT cell{};
        ctrl.GetCellRect(c.col, c.row, &cell);
        const CRect r = ListRect();
        const int itemHeight = List().GetItemHeight(0);
        EXPECT_EQ(itemHeight, 12);  // the font's height
        EXPECT_EQ(r.left, cell.left + 10);
        EXPECT_EQ(r.right, cell.right + 10);
        EXPECT_EQ(r.top, cell.bottom);
        // The frame adds 6 pixels to the rows: 3 * 12 + 6 = 42 for three items, 15 * 12 + 6 = 186
        // for forty, and 6 for none.
        EXPECT_EQ(r.Height(), c.rows * itemHeight + 6);
        CRect client;
        List().GetClientRect(&client);
        // A scroll bar takes its width out of the client area; without one the client is at most 2
        // pixels narrower than the window.
        EXPECT_EQ(client.Width() < r.Width() - 2, c.bar) << "scroll bar";
        if (c.items > 0) {
            EXPECT_EQ(client.Height() / itemHeight, c.rows);
        }
        // The next case needs a closed list, because a click on the button of an open one closes
        // it.
        PressKey(VK_ESCAPE);
        RunUntilIdle();
    }
}

TEST_F(DropListInput, NearTheBottomAndRightEdgesTheListStaysInsideTheCells)
{
    CRect area;
    ctrl.m_grid->GetClientRect(&area);
    SetDropList(4, 13, "x", "A\nB\nC\nD\nE\nF\n");  // the last visible row, last column
    // Four columns of 75 and one of 100 make 400, the control's width, so the usual shift of 10 to
    // the right has no room.
    ctrl.SetColWidth(4, 100);
    RunUntilIdle();
    ctrl.GotoCell(4, 13);
    RunUntilIdle();
    ClickButton(4, 13);
    ASSERT_TRUE(ListOpen());
    RECT cell{};
    ctrl.GetCellRect(4, 13, &cell);
    const CRect r = ListRect();
    EXPECT_LE(r.bottom, area.bottom);
    EXPECT_LT(r.top, cell.top) << "opens above the cell's bottom";
    // All six rows are still shown: the list is moved to fit, not cut. The item height is asked
    // for because this test keeps the default font.
    EXPECT_EQ(r.Height(), 6 * List().GetItemHeight(0) + 6);
    EXPECT_LE(r.right, area.right);
}

}  // namespace
