// What the application and the cell's contents do to a drop list: vetoes and
// replaced texts in the notifications, read-only cells, labels that are odd or
// huge, the selection extension on Shift, the repaint before the next message,
// and a control that goes away under an open list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DropListSheet.h"
#include "grid/celltype/VekDropListType.h"
#include "platform/base/CStringList.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

using Log = std::vector<std::string>;

class DropListAnswers : public DropListTest {
protected:
    // The label holds the choices of the list, separated by line feeds, while the cell's text is
    // the chosen one. Comparing both shows whether a choice altered the list it came from.
    std::string Label(int col, long row)
    {
        CVekCell cell;
        ctrl.GetCell(col, row, &cell);
        const char* label = cell.GetLabelText();
        return label ? label : "";
    }

    // Opens (1, 2)'s list with the keyboard, selects item index and presses Enter.
    void Choose(int index)
    {
        // The first Enter opens the list and the second accepts the item set in between. The list
        // must close even if the application then refuses the text. A failed assertion leaves just
        // this helper.
        PressKey(VK_RETURN);
        RunUntilIdle();
        ASSERT_TRUE(ListOpen());
        List().SetCurSel(index);
        PressKey(VK_RETURN);
        RunUntilIdle();
        ASSERT_FALSE(ListOpen());
    }
};

TEST_F(DropListAnswers, TheStartNotificationCanRefuseOrChangeTheChoices)
{
    // An answer of 0 stops the opening before any window exists. The list column stays -1, which
    // means that no cell has an open list.
    ctrl.startAnswer = 0;
    ClickButton(1, 2);
    EXPECT_FALSE(::IsWindow(List().GetSafeHwnd()));
    EXPECT_EQ(Type().m_listCol, -1);
    EXPECT_EQ(ctrl.log, (Log{"start 1,2 n=3"}));

    ctrl.startAnswer = 1;
    ctrl.onStart = [](CStringList* list) {
        // The choices One, Two, Three become Two, Three, Four, so index 2 now selects "Four". The
        // log still says n=3 for the list as it was offered.
        list->RemoveAt(list->Find("One"));
        list->AddTail("Four");
    };
    ctrl.log.clear();
    Choose(2);
    EXPECT_EQ(Text(1, 2), "Four");
    EXPECT_EQ(ctrl.log,
              (Log{"start 1,2 n=3", "char 13 p1", "index 1,2 2", "select 1,2 'Four'", "selected 1,2 'Four'"}));
}

TEST_F(DropListAnswers, TheSelectNotificationCanVetoOrReplaceTheText)
{
    struct Case {
        const char* name;
        int answer;
        // Edits the text through the pointer during the select notification. The entry for
        // "select" shows the text as proposed, and the one for "selected" the text after the
        // change: 'Two', then 'Deux'.
        std::function<void(CString*)> change;
        std::string stored;
        Log log;
    };
    const std::vector<Case> cases = {
        {"veto", 0, nullptr, "One", {"index 1,2 1", "select 1,2 'Two'"}},
        {"replaced", 1, [](CString* t) { *t = "Deux"; }, "Deux",
         {"index 1,2 1", "select 1,2 'Two'", "selected 1,2 'Deux'"}},
        // A null text is an empty one: the cell is emptied, nothing else changes.
        {"replaced by null", 1, [](CString* t) { *t = static_cast<const char*>(nullptr); }, "",
         {"index 1,2 1", "select 1,2 'Two'", "selected 1,2 ''"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.QuickSetText(1, 2, "One");
        ctrl.selectAnswer = c.answer;
        ctrl.onSelect = c.change;
        ctrl.log.clear();
        Choose(1);
        EXPECT_EQ(Text(1, 2), c.stored);
        EXPECT_EQ(Label(1, 2), "One\nTwo\nThree\n");
        Log log(ctrl.log.begin() + 2, ctrl.log.end());  // after "start" and the Enter character
        EXPECT_EQ(log, c.log);
        EXPECT_EQ(Type().m_listCol, -1) << "a choice was made, even if refused";
        EXPECT_EQ(::GetFocus(), ctrl.m_grid->GetSafeHwnd());
    }
}

TEST_F(DropListAnswers, AReadOnlyCellDoesNotOpen)
{
    CVekCell cell;
    ctrl.GetCell(1, 2, &cell);
    cell.SetReadOnly(1);
    ctrl.SetCell(1, 2, &cell);
    ClickButton(1, 2);
    EXPECT_FALSE(::IsWindow(List().GetSafeHwnd()));
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_FALSE(::IsWindow(List().GetSafeHwnd()));
    // The Enter key still arrives as a character, but there is no "start" entry: the application
    // is not even asked about a read-only cell.
    EXPECT_EQ(ctrl.log, (Log{"char 13 p1"}));
    EXPECT_EQ(Type().m_listCol, -1);
    EXPECT_EQ(Type().m_btnDown, FALSE);
}

TEST_F(DropListAnswers, OddLabelsGiveClearChoices)
{
    const std::string longItem(2000, 'x');
    struct Case {
        const char* name;
        std::string label;
        int count;
        int choose;
        std::string stored;
    };
    // An item counts once its line feed is there, so "One\nTwo" offers just "One", while empty
    // lines are items of their own. Each invalid byte becomes one replacement character, EF BF BD
    // in UTF-8. The literal is split before B, which would otherwise be read as part of the hex
    // escape.
    const std::vector<Case> cases = {
        {"no final line feed", "One\nTwo", 1, 0, "One"},
        {"empty lines", "\n\nLast\n", 3, 2, "Last"},
        {"invalid UTF-8", "A\xff\xfe" "B\n", 1, 0, "A\xEF\xBF\xBD\xEF\xBF\xBD" "B"},
        {"an item of 2000 bytes", longItem + "\n", 1, 0, longItem},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDropList(1, 2, "Before", c.label.c_str());
        PressKey(VK_RETURN);
        RunUntilIdle();
        ASSERT_TRUE(ListOpen());
        EXPECT_EQ(List().GetCount(), c.count);
        List().SetCurSel(c.choose);
        PressKey(VK_RETURN);
        RunUntilIdle();
        EXPECT_EQ(Text(1, 2), c.stored);
        EXPECT_EQ(Label(1, 2), c.label) << "the label is kept";
    }
}

TEST_F(DropListAnswers, TenThousandItemsScrollToTheEndAndChooseTheLast)
{
    std::string label;
    for (int i = 0; i < 10000; ++i)
        label += "Item " + std::to_string(i) + "\n";
    SetDropList(1, 2, "x", label.c_str());
    PressKey(VK_RETURN);
    RunUntilIdle();
    ASSERT_TRUE(ListOpen());
    EXPECT_EQ(List().GetCount(), 10000);
    PressKey(VK_END);
    RunUntilIdle();
    // The list shows 15 rows at a time, so with the last item at the bottom the top one is 9985.
    EXPECT_EQ(List().GetTopIndex(), 10000 - 15);
    PressKey(VK_RETURN);
    RunUntilIdle();
    EXPECT_EQ(Text(1, 2), "Item 9999");
}

TEST_F(DropListAnswers, ShiftOnTheButtonOnlyExtendsAMultipleSelection)
{
    // With multiple selection on, a click with Shift held belongs to the selection and not to the
    // button, so the list stays closed and nothing is logged.
    ctrl.m_GI->m_multiSelectFlag = TRUE;
    KeyDown(VK_SHIFT);
    ClickButton(1, 2);
    KeyUp(VK_SHIFT);
    RunUntilIdle();
    EXPECT_FALSE(::IsWindow(List().GetSafeHwnd()));
    EXPECT_TRUE(ctrl.log.empty());
}

// The chosen text shows, and the cells under the list are the cells' own, as soon
// as the release that chose it has been handled: no further message is needed.
TEST_F(DropListAnswers, TheCellIsRepaintedBeforeTheNextMessage)
{
    RECT cell{};
    ctrl.GetCellRect(1, 2, &cell);
    // Samples a strip 28 pixels wide at the left of the cell, clear of its borders and of the
    // button, so a difference comes from the text.
    auto textPixels = [&] {
        std::vector<COLORREF> pixels;
        for (int y = cell.top + 2; y < cell.bottom - 2; ++y)
            for (int x = cell.left + 2; x < cell.left + 30; ++x)
                pixels.push_back(PixelIn(ctrl.m_grid, x, y));
        return pixels;
    };
    const std::vector<COLORREF> before = textPixels();
    // A point 8 pixels below the cell, where the list will lie. It is read from the screen because
    // the list is a window of its own and does not show in the grid's pixels.
    const CPoint under = GridScreenPoint(CPoint(cell.left + 40, cell.bottom + 8));
    const COLORREF cellsOwn = ScreenPixel(under.x, under.y);
    ClickButton(1, 2);
    ASSERT_TRUE(ListOpen());
    EXPECT_NE(ScreenPixel(under.x, under.y), cellsOwn) << "the list covers the point";
    const CPoint item = ItemPoint(1);
    Press(item.x, item.y);
    RunUntilIdle();
    Release(item.x, item.y);
    MSG msg{};
    // Messages are dispatched by hand up to the release and no further, so a paint message still
    // waiting in the queue cannot repaint the cell before it is checked.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
        if (msg.message == WM_LBUTTONUP)
            break;
    }
    // The message starts out zeroed and the loop also ends on an empty queue; this makes sure it
    // ended on the release.
    ASSERT_EQ(msg.message, static_cast<UINT>(WM_LBUTTONUP));
    EXPECT_FALSE(::IsWindow(List().GetSafeHwnd()));
    const std::vector<COLORREF> chosen = textPixels();
    EXPECT_NE(chosen, before);
    EXPECT_EQ(ScreenPixel(under.x, under.y), cellsOwn);
    RunUntilIdle();
    EXPECT_EQ(textPixels(), chosen);
    EXPECT_EQ(Text(1, 2), "Two");
}

TEST_F(DropListAnswers, TheControlGoingAwayClosesTheList)
{
    ClickButton(1, 2);
    ASSERT_TRUE(ListOpen());
    // The window goes while the list is open, but the control object and its cell type remain, so
    // the type's state can still be read below.
    ctrl.DestroyWindow();
    RunUntilIdle();
    EXPECT_FALSE(::IsWindow(List().GetSafeHwnd()));
    EXPECT_EQ(Type().m_listCol, -1);
}

}  // namespace
