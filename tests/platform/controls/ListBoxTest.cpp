// The list box on the headless host: strings and data, sorting and searching,
// selection by keys, letters and mouse, the top index and its scroll bar, item
// geometry and hit testing, notifications and painting.
#include <gtest/gtest.h>

#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "platform/base/Time.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CListBox.h"
#include "platform/controls/ControlParent.h"
#include "platform/gdi/CFont.h"
#include "platform/window/WindowApi.h"
#include "support/HeadlessFixture.h"

namespace {

// Checks a list box by direct calls and by injected keys and mouse input. Make builds a parent and
// a list 120 pixels wide and 100 high with items 20 high, so five rows fit, and most expected
// indexes and coordinates follow from that arithmetic. Injected input takes effect once
// RunUntilIdle has run, while results of direct calls are read straight away. Notification codes
// gather in parent.codes; Make empties it as its last step, so a test sees only the codes it
// caused.
class ListBoxTest : public HeadlessTest {
protected:
    void Make(DWORD style = LBS_NOTIFY | WS_VSCROLL, int count = 20, CRect rect = CRect(20, 20, 140, 120))
    {
        ASSERT_TRUE(parent.Make());
        ASSERT_TRUE(list.Create(WS_CHILD | WS_VISIBLE | style, rect, &parent, 123));
        list.SetItemHeight(0, 20);   // five whole items in 100 pixels
        for (int i = 0; i < count; ++i) {
            CString s;
            s.Format("item %02d", i);
            list.AddString(s);
        }
        // Key presses go to the focused window, so the list takes the focus before any test types.
        // Pumping before the clear lets codes caused by the set-up arrive first and be dropped.
        list.SetFocus();
        RunUntilIdle();
        parent.codes.clear();
    }
    // The centre of an item in screen coordinates, as the mouse helpers need. The item should be
    // in view: with the top index at 0, item 2 spans 40 to 60, so the point is at y 50 in the
    // list.
    CPoint ItemPoint(int index)
    {
        CRect r;
        list.GetItemRect(index, &r);
        return ScreenPoint(&list, r.CenterPoint());
    }

    ControlParent parent;
    CListBox list;
};

TEST_F(ListBoxTest, StringsDataSortingAndSearch)
{
    // Starts empty, so the order comes from LBS_SORT alone: Apple, apricot, banana, pear.
    Make(LBS_SORT, 0);
    for (const char* s : {"pear", "Apple", "banana", "apricot"})
        list.AddString(s);
    CString text;
    list.GetText(0, text);
    EXPECT_EQ(text, "Apple");
    list.GetText(3, text);
    EXPECT_EQ(text, "pear");
    // The list is now Apple, zz, apricot, banana, pear, which gives the indexes expected below:
    // the "ap" matches are 0 and 2, and banana is 3.
    EXPECT_EQ(list.InsertString(1, "zz"), 1);   // inserting keeps the given place
    EXPECT_EQ(list.GetCount(), 5);
    EXPECT_EQ(list.GetTextLen(1), 2);
    EXPECT_EQ(list.SetItemData(2, 42), LB_OKAY);
    EXPECT_EQ(list.GetItemData(2), 42u);
    EXPECT_EQ(list.FindString(-1, "ap"), 0);
    EXPECT_EQ(list.FindString(0, "ap"), 2);      // searching after the first match
    EXPECT_EQ(list.FindString(2, "ap"), 0);      // and round to the start
    EXPECT_EQ(list.FindStringExact(-1, "BANANA"), 3);
    // A prefix is enough for FindString but not for the exact search, which still ignores case.
    EXPECT_EQ(list.FindStringExact(-1, "ban"), LB_ERR);
    EXPECT_EQ(list.DeleteString(9), LB_ERR);
    EXPECT_EQ(list.GetTextLen(9), LB_ERR);
    // A successful delete returns the number of items left, here 5 - 1 = 4.
    EXPECT_EQ(list.DeleteString(1), 4);
    list.ResetContent();
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
}

TEST_F(ListBoxTest, SelectionFollowsDeletesAndInsertsAbove)
{
    Make(0, 5);
    // The selection stays with its item, not its index: 3 becomes 4 when a row is inserted above
    // and 3 again when that row goes. Deleting the selected item itself leaves no selection.
    list.SetCurSel(3);
    list.InsertString(0, "new");
    EXPECT_EQ(list.GetCurSel(), 4);
    list.DeleteString(0);
    EXPECT_EQ(list.GetCurSel(), 3);
    list.DeleteString(3);
    EXPECT_EQ(list.GetCurSel(), LB_ERR);
    // Clearing the selection with -1 returns LB_ERR as well, so the result alone does not tell it
    // from a bad index such as 99.
    EXPECT_EQ(list.SetCurSel(-1), LB_ERR);
    EXPECT_EQ(list.SetCurSel(99), LB_ERR);
    EXPECT_TRUE(parent.codes.empty());   // programs changing the selection are not told
}

TEST_F(ListBoxTest, KeysAndLettersMoveTheSelectionAndKeepItInView)
{
    Make();
    struct Case {
        UINT key;
        // Rows run in sequence, each from the state the last one left, starting with no selection.
        // A page key moves four rows, one less than fit: Page Down goes from 1 to 5, and the top
        // moves to 1 so that 5 is the bottom row. End shows rows 15 to 19, and Page Up from 18
        // lands on 14, which becomes the top.
        int selected, top;
    } cases[] = {{VK_DOWN, 0, 0}, {VK_DOWN, 1, 0}, {VK_NEXT, 5, 1},  {VK_END, 19, 15},
                 {VK_UP, 18, 15}, {VK_PRIOR, 14, 14}, {VK_HOME, 0, 0}, {VK_UP, 0, 0}};
    for (const Case& c : cases) {
        PressKey(c.key);
        RunUntilIdle();
        EXPECT_EQ(list.GetCurSel(), c.selected) << "key " << c.key;
        EXPECT_EQ(list.GetTopIndex(), c.top) << "key " << c.key;
    }
    const size_t changes = std::count(parent.codes.begin(), parent.codes.end(), LBN_SELCHANGE);
    EXPECT_EQ(changes, 7u);   // every key but Up at the top changed the selection
    list.ResetContent();
    for (const char* s : {"red", "green", "grey", "blue", "gold"})
        list.AddString(s);
    list.SetCurSel(0);
    // Without LBS_SORT the items keep the order they were added in: green is 1, grey 2 and gold 4.
    // Each letter starts a fresh search after the selection, so the last two presses go to 4 and
    // then round to 1.
    Type("g");
    RunUntilIdle();
    EXPECT_EQ(list.GetCurSel(), 1);
    Type("g");
    RunUntilIdle();
    EXPECT_EQ(list.GetCurSel(), 2);   // the next item with that letter
    Type("g");
    Type("g");
    RunUntilIdle();
    EXPECT_EQ(list.GetCurSel(), 1);   // round again
}

TEST_F(ListBoxTest, MouseSelectsTracksAndReportsDoubleClicks)
{
    Make();
    const CPoint second = ItemPoint(2);
    Click(second.x, second.y);
    RunUntilIdle();
    EXPECT_EQ(list.GetCurSel(), 2);
    EXPECT_EQ(parent.codes, (std::vector<UINT>{LBN_SELCHANGE}));

    parent.codes.clear();
    platform::AdvanceClock(1000);   // not a double click
    const CPoint fourth = ItemPoint(4);
    // Item 2 is already selected, so the press changes nothing. The drag to item 4 makes the one
    // selection change expected for the whole gesture, and the list holds the capture until the
    // button is released.
    Press(second.x, second.y);
    MoveMouse(fourth.x, fourth.y);
    RunUntilIdle();
    EXPECT_EQ(list.GetCurSel(), 4);
    EXPECT_EQ(::GetCapture(), list.m_hWnd);
    Release(fourth.x, fourth.y);
    RunUntilIdle();
    EXPECT_EQ(::GetCapture(), nullptr);
    EXPECT_EQ(parent.codes, (std::vector<UINT>{LBN_SELCHANGE}));

    parent.codes.clear();
    platform::AdvanceClock(1000);
    // Item 4 is selected beforehand, so no selection change mixes with the double-click code.
    DoubleClick(fourth.x, fourth.y);
    RunUntilIdle();
    EXPECT_EQ(parent.codes, (std::vector<UINT>{LBN_DBLCLK}));

    // Without LBS_NOTIFY the parent hears nothing.
    list.ModifyStyle(LBS_NOTIFY, 0);
    parent.codes.clear();
    platform::AdvanceClock(1000);
    Click(second.x, second.y);
    PressKey(VK_DOWN);
    RunUntilIdle();
    // The click selected 2 and Down moved to 3: the list still works when it does not notify.
    EXPECT_EQ(list.GetCurSel(), 3);
    EXPECT_TRUE(parent.codes.empty());
}

TEST_F(ListBoxTest, ItemRectsAndItemFromPoint)
{
    Make();
    list.SetTopIndex(3);
    CRect r;
    EXPECT_NE(list.GetItemRect(4, &r), LB_ERR);
    const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    // With item 3 at the top, item 4 is the second row, 20 to 40, and its width stops at the
    // scroll bar.
    EXPECT_EQ(r, CRect(0, 20, 120 - barWidth, 40));
    EXPECT_EQ(list.GetItemRect(20, &r), LB_ERR);
    struct Case {
        CPoint point;
        UINT index;
        BOOL outside;
    } cases[] = {
        {CPoint(10, 5), 3, FALSE},  {CPoint(10, 45), 5, FALSE},
        {CPoint(120 - barWidth / 2, 45), 5, TRUE},   // on the scroll bar
        {CPoint(10, 150), 7, TRUE},                  // below the box
    };
    for (const Case& c : cases) {
        // Neither TRUE nor FALSE, so the check fails unless the call writes a value.
        BOOL outside = -1;
        EXPECT_EQ(list.ItemFromPoint(c.point, outside), c.index) << c.point.x << "," << c.point.y;
        EXPECT_EQ(outside, c.outside) << c.point.x << "," << c.point.y;
    }
    list.ResetContent();
    list.AddString("only");
    BOOL outside = FALSE;
    EXPECT_EQ(list.ItemFromPoint(CPoint(10, 60), outside), 0u);
    EXPECT_TRUE(outside);   // past the last item
}

TEST_F(ListBoxTest, ScrollBarAppearsWhenNeededAndScrollsTheList)
{
    Make(LBS_NOTIFY | WS_VSCROLL, 3);
    CRect client;
    list.GetClientRect(&client);
    EXPECT_EQ(client.Width(), 120);   // three items fit: no bar
    for (int i = 3; i < 20; ++i)
        list.AddString("more");
    list.GetClientRect(&client);
    const int barWidth = ::GetSystemMetrics(SM_CXVSCROLL);
    EXPECT_EQ(client.Width(), 120 - barWidth);
    SCROLLINFO info{sizeof info, SIF_ALL, 0, 0, 0, 0, 0};
    ASSERT_TRUE(list.GetScrollInfo(SB_VERT, &info));
    // The range holds item indexes, so its maximum is the last index, 19, and a page is the five
    // rows that fit.
    EXPECT_EQ(info.nMax, 19);
    EXPECT_EQ(info.nPage, 5u);

    // The bar's lower arrow and the track below its thumb, in screen coordinates.
    const CPoint down = ScreenPoint(&list, CPoint(120 - barWidth / 2, 100 - 4));
    const CPoint page = ScreenPoint(&list, CPoint(120 - barWidth / 2, 100 - 24));
    // The release is a scripted step, so it comes after the press has been handled and the bar has
    // had time to react to the held button.
    auto clickBar = [&](CPoint p) {
        Press(p.x, p.y);
        Script([this, p] { Release(p.x, p.y); });
        RunUntilIdle();
    };
    clickBar(down);
    EXPECT_EQ(list.GetTopIndex(), 1);
    EXPECT_EQ(list.GetScrollPos(SB_VERT), 1);
    clickBar(page);
    // A click in the track moves one page of five rows, from 1 to 6.
    EXPECT_EQ(list.GetTopIndex(), 6);
    EXPECT_EQ(list.SetTopIndex(99), LB_ERR);
    list.SetTopIndex(19);
    EXPECT_EQ(list.GetTopIndex(), 15);   // the last page
    Wheel(120);
    RunUntilIdle();
    // One wheel notch up scrolls three rows, 15 - 3 = 12.
    EXPECT_EQ(list.GetTopIndex(), 12);

    // A list holding the capture (as a drop-down list does) still scrolls by its bar.
    list.SetCurSel(13);
    list.SetCapture();
    clickBar(down);
    // One row down from 12. The arrow lies at y 96, level with the fifth row, item 16, so a press
    // mistaken for an item click would have moved the selection there.
    EXPECT_EQ(list.GetTopIndex(), 13);
    EXPECT_EQ(list.GetCurSel(), 13);   // the press chose nothing
}

TEST_F(ListBoxTest, TheFontSetsTheItemHeight)
{
    Make(0, 3);
    CFont big;
    // A negative height asks for characters 30 pixels high without the internal leading, so a row
    // can't be lower than 30.
    ASSERT_TRUE(big.CreateFont(-30, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    list.SetFont(&big);
    EXPECT_GE(list.GetItemHeight(0), 30);
    EXPECT_LT(list.GetItemHeight(0), 45);
    CRect r;
    list.GetItemRect(1, &r);
    EXPECT_EQ(r.top, list.GetItemHeight(0));
    list.SetFont(nullptr);   // back to the default font before the font goes
}

TEST_F(ListBoxTest, PaintsItemsAndTheSelection)
{
    Make(0, 3);
    list.SetCurSel(1);
    RunUntilIdle();
    // Item 1 fills y 20 to 40. The point at x 100 lies to the right of its short text, so it shows
    // the plain highlight colour.
    EXPECT_EQ(PixelIn(&list, 100, 30), ::GetSysColor(COLOR_HIGHLIGHT));
    EXPECT_EQ(PixelIn(&list, 100, 10), ::GetSysColor(COLOR_WINDOW));
    // Counts pixels in the first row that differ from the window colour. That row is not selected,
    // so what differs is text; the low limit leaves the glyph shapes open.
    int ink = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 2; x < 60; ++x)
            ink += PixelIn(&list, x, y) != ::GetSysColor(COLOR_WINDOW);
    EXPECT_GT(ink, 10);   // the first item's text
}

} // namespace
