// The find/replace dialog's requests as the control receives them: the registered
// message with the dialog's request block, sent to the control's window.
#include <gtest/gtest.h>

#include <string>

#include "MenuSheet.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

class FindTest : public MenuTest {
protected:
    // Column 0: apple, -, Apple pie, -, pineapple; column 1 row 1: APPLE.
    void SetUp() override
    {
        Create();
        Fill();
        dialog = CreateFrame(CRect(500, 400, 700, 500));
        ctrl.m_findDialog = dialog;
        ctrl.m_findDialogOpen = 1;
    }

    void Fill()
    {
        ctrl.QuickSetText(0, 0, "apple");
        ctrl.QuickSetText(0, 2, "Apple pie");
        ctrl.QuickSetText(0, 4, "pineapple");
        ctrl.QuickSetText(1, 1, "APPLE");
    }

    LRESULT Send(DWORD flags, const char* what, const char* with = nullptr)
    {
        std::string find = what, replace = with ? with : "";
        FINDREPLACE request;
        request.Flags = flags;
        request.lpstrFindWhat = find.data();
        request.lpstrReplaceWith = with ? replace.data() : nullptr;
        const LRESULT result = ctrl.SendMessage(::RegisterWindowMessage(FINDMSGSTRING), 0,
                                                reinterpret_cast<LPARAM>(&request));
        RunUntilIdle();
        return result;
    }

    std::string Current() { return std::to_string(ctrl.GetCurrentCol()) + "," + std::to_string(ctrl.GetCurrentRow()); }
    std::string Text(int col, long row) { return ctrl.QuickGetText(col, row); }

    CWnd* dialog = nullptr;
};

TEST_F(FindTest, FindNextFollowsTheDialogsOptions)
{
    struct Case {
        DWORD flags;
        int allColumns;
        const char* text;
        const char* found;
    };
    const Case cases[] = {
        {FR_FINDNEXT | FR_DOWN, 0, "apple", "0,2"},                  // any case, part of the text
        {FR_FINDNEXT | FR_DOWN | FR_MATCHCASE, 0, "apple", "0,4"},   // case matters
        {FR_FINDNEXT | FR_DOWN | FR_WHOLEWORD, 0, "apple", "0,0"},   // whole text only: wraps to the start
        {FR_FINDNEXT, 0, "apple", "0,4"},                            // upwards wraps to the bottom
        {FR_FINDNEXT | FR_DOWN, 1, "apple", "1,1"},                  // row by row over all columns
    };
    for (const Case& c : cases) {
        ctrl.GotoCell(0, 0);
        ctrl.m_findAllColumns = c.allColumns;
        EXPECT_EQ(Send(c.flags, c.text), 0);
        EXPECT_EQ(Current(), c.found) << "flags " << c.flags << " all columns " << c.allColumns;
    }
}

// The default source searches data columns; the match is shown where its column
// now stands.
TEST_F(FindTest, MatchInAMovedColumnGoesToTheGridColumnShowingIt)
{
    ctrl.MoveColPosition(1, 0, TRUE);  // grid column 0 shows data column 1
    ctrl.m_findAllColumns = 1;
    ctrl.GotoCell(1, 0);
    Send(FR_FINDNEXT | FR_DOWN | FR_MATCHCASE, "APPLE");
    EXPECT_EQ(Current(), "0,1");
}

TEST_F(FindTest, NothingFoundShowsTheMessageOverTheDialog)
{
    std::string caption, body;
    HWND owner = nullptr;
    Script([&] {
        HWND box = ::GetActiveWindow();
        char buffer[64] = {};
        ::GetWindowText(box, buffer, sizeof buffer);
        caption = buffer;
        owner = ::GetWindow(box, GW_OWNER);
        for (HWND child = ::GetWindow(box, GW_CHILD); child; child = ::GetWindow(child, GW_HWNDNEXT)) {
            ::GetWindowText(child, buffer, sizeof buffer);
            if (std::string(buffer) == "Item not found")
                body = buffer;
        }
        PressKey(VK_RETURN);
    });
    ctrl.GotoCell(2, 3);
    EXPECT_EQ(Send(FR_FINDNEXT | FR_DOWN, "banana"), 0);
    EXPECT_EQ(caption, "Not Found");
    EXPECT_EQ(body, "Item not found");
    EXPECT_EQ(owner, dialog->GetSafeHwnd());
    EXPECT_EQ(CWnd::GetFocus(), dialog) << "the focus goes back to the dialog";
    EXPECT_EQ(Current(), "2,3");
}

TEST_F(FindTest, ReplaceWritesTheCurrentCellAndMovesToTheNextMatch)
{
    ctrl.GotoCell(0, 2);
    Send(FR_REPLACE | FR_DOWN, "apple", "pear");
    EXPECT_EQ(Text(0, 2), "pear");
    EXPECT_EQ(Current(), "0,4");
    EXPECT_EQ(Text(0, 4), "pineapple") << "only the current cell is replaced";
}

// Replacements that match again (another case of the text, or containing it)
// are replaced once each and the search ends.
TEST_F(FindTest, ReplaceAllVisitsEveryMatchOnce)
{
    struct Case {
        const char* with;
        const char* col0[3];  // rows 0, 2, 4
    };
    const Case cases[] = {
        {"pear", {"pear", "pear", "pear"}},
        {"APPLE", {"APPLE", "APPLE", "APPLE"}},
        {"apples", {"apples", "apples", "apples"}},
        {"apple", {"apple", "apple", "apple"}},
    };
    for (const Case& c : cases) {
        Fill();
        ctrl.GotoCell(0, 1);  // not a match: stays as it is
        ctrl.QuickSetText(0, 1, "kiwi");
        EXPECT_EQ(Send(FR_REPLACEALL | FR_DOWN, "apple", c.with), 0);
        EXPECT_EQ(Text(0, 0), c.col0[0]) << c.with;
        EXPECT_EQ(Text(0, 2), c.col0[1]) << c.with;
        EXPECT_EQ(Text(0, 4), c.col0[2]) << c.with;
        EXPECT_EQ(Text(0, 1), "kiwi") << c.with;
        EXPECT_EQ(Text(1, 1), "APPLE") << "other columns are not searched";
    }
}

TEST_F(FindTest, ClosingDialogEndsFindingAndNoDialogMeansNothing)
{
    ctrl.m_findRunning = 1;
    EXPECT_EQ(Send(FR_DIALOGTERM, ""), 1);
    EXPECT_EQ(ctrl.m_findDialogOpen, 0);
    EXPECT_EQ(ctrl.m_findRunning, 0);
    EXPECT_EQ(ctrl.m_findDialog, nullptr);

    ctrl.GotoCell(0, 0);
    EXPECT_EQ(Send(FR_FINDNEXT | FR_DOWN, "apple"), 1);
    EXPECT_EQ(Current(), "0,0") << "without a dialog the request is ignored";
}

TEST_F(FindTest, FindNextNeedsAnExistingColumn)
{
    CString text = "apple";
    long row = 0;
    for (int col : {-1, 6}) {
        int c = col;
        EXPECT_EQ(ctrl.FindNext(&text, &c, &row, 1), 1) << col;
    }
}

}  // namespace
