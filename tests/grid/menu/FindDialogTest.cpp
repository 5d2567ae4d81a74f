// The control with the platform's real find and replace dialogs, opened with
// OpenFindDialog and driven by injected clicks and keys: what the searches find,
// what replacing writes, the box for a missing text, and how the dialog and the
// control part.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "MenuSheet.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CFindReplaceDialog.h"
#include "platform/controls/DialogTypes.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/DialogDriver.h"

namespace {

class FindDialogTest : public MenuTest {
protected:
    // Column 0: apple, -, Apple pie, -, pineapple; column 1 row 1: APPLE.
    void SetUp() override
    {
        Create();
        ctrl.QuickSetText(0, 0, "apple");
        ctrl.QuickSetText(0, 2, "Apple pie");
        ctrl.QuickSetText(0, 4, "pineapple");
        ctrl.QuickSetText(1, 1, "APPLE");
    }

    // Opens the dialog and types the search text.
    void Open(bool replace, const char* find, const char* with = nullptr)
    {
        ASSERT_EQ(ctrl.OpenFindDialog(replace), 0);
        ASSERT_NE(ctrl.m_findDialog, nullptr);
        dialog = ctrl.m_findDialog->GetSafeHwnd();
        driver = std::make_unique<testsupport::DialogDriver>(*this, dialog);
        testsupport::PumpWithDialogs();
        ASSERT_TRUE(driver->TypeInto(IDC_FIND_WHAT, find));
        if (with) {
            ASSERT_TRUE(driver->TypeInto(IDC_REPLACE_WITH, with));
        }
    }
    // Answers the next "Item not found" box with Enter, noting its texts and owner.
    void ExpectBox()
    {
        Script([this] {
            HWND box = ::GetActiveWindow();
            char text[64] = {};
            ::GetWindowText(box, text, sizeof text);
            boxCaption = text;
            boxOwner = ::GetWindow(box, GW_OWNER);
            PressKey(VK_RETURN);
        });
    }
    int TopLevelCount(const char* caption)
    {
        int count = 0;
        for (HWND w = ::GetTopWindow(nullptr); w; w = ::GetWindow(w, GW_HWNDNEXT)) {
            char text[64] = {};
            ::GetWindowText(w, text, sizeof text);
            count += std::string(text) == caption && ::IsWindowVisible(w) ? 1 : 0;
        }
        return count;
    }
    std::string Current() { return std::to_string(ctrl.GetCurrentCol()) + "," + std::to_string(ctrl.GetCurrentRow()); }
    std::string Text(int col, long row)
    {
        const char* text = ctrl.QuickGetText(col, row);
        return text ? text : "";
    }

    HWND dialog = nullptr;
    std::unique_ptr<testsupport::DialogDriver> driver;
    std::string boxCaption;
    HWND boxOwner = nullptr;
};

TEST_F(FindDialogTest, OpeningGivesOneDialogOfTheAskedKind)
{
    ASSERT_EQ(ctrl.OpenFindDialog(FALSE), 0);
    CWnd* first = ctrl.m_findDialog;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(ctrl.m_findDialogOpen, 1);
    EXPECT_EQ(ctrl.OpenFindDialog(FALSE), 0);
    EXPECT_EQ(ctrl.m_findDialog, first) << "the open dialog is brought forward";
    EXPECT_EQ(TopLevelCount("Find"), 1);

    ASSERT_EQ(ctrl.OpenFindDialog(TRUE), 0);
    testsupport::PumpWithDialogs();
    EXPECT_EQ(TopLevelCount("Find"), 0) << "the find dialog made way";
    EXPECT_EQ(TopLevelCount("Replace"), 1);
    EXPECT_EQ(ctrl.m_findDialogOpen, 1);
}

// Every option is a click on the dialog; the search starts at the current cell.
TEST_F(FindDialogTest, FindNextThroughTheDialog)
{
    struct Case {
        std::vector<int> clicks;
        int allColumns;
        const char* found;
    };
    const Case cases[] = {
        {{}, 0, "0,2"},                // any case, part of the text
        {{IDC_MATCH_CASE}, 0, "0,4"},  // case matters
        {{IDC_WHOLE_WORD}, 0, "0,0"},  // whole text only: wraps round to the start
        {{IDC_SEARCH_UP}, 0, "0,4"},   // upwards wraps to the bottom
        {{}, 1, "1,1"},                // row by row over all columns
    };
    for (const Case& c : cases) {
        ctrl.GotoCell(0, 0);
        ctrl.SetFindAllColumns(c.allColumns);
        Open(false, "apple");
        for (int id : c.clicks)
            driver->Click(id);
        driver->Click(IDOK);
        EXPECT_EQ(Current(), c.found) << "all columns " << c.allColumns;
        EXPECT_EQ(::GetActiveWindow(), dialog) << "the dialog stays in front for the next search";
        driver->Click(IDCANCEL);
    }
}

TEST_F(FindDialogTest, EnterFindsAgainFromTheMatch)
{
    ctrl.GotoCell(0, 0);
    Open(false, "apple");
    driver->PressKey(VK_RETURN);
    EXPECT_EQ(Current(), "0,2");
    driver->PressKey(VK_RETURN);
    EXPECT_EQ(Current(), "0,4");
}

// The box stands over the dialog; afterwards the dialog has the focus again.
TEST_F(FindDialogTest, MissingTextShowsTheBoxOverTheDialog)
{
    ctrl.GotoCell(2, 3);
    Open(false, "banana");
    ExpectBox();
    driver->Click(IDOK);
    EXPECT_EQ(boxCaption, "Not Found");
    EXPECT_EQ(boxOwner, dialog);
    HWND focus = ::GetFocus();
    EXPECT_TRUE(focus == dialog || ::IsChild(dialog, focus)) << "the focus went back to the dialog";
    EXPECT_EQ(Current(), "2,3");
}

TEST_F(FindDialogTest, ReplaceWritesAMatchingCurrentCellOnly)
{
    ctrl.GotoCell(0, 3);  // empty: not a match, keeps its text
    ctrl.QuickSetText(0, 3, "kiwi");
    Open(true, "apple", "pear");
    driver->Click(IDC_REPLACE);
    EXPECT_EQ(Text(0, 3), "kiwi");
    EXPECT_EQ(Current(), "0,4") << "the first press finds the next match";
    driver->Click(IDC_REPLACE);
    EXPECT_EQ(Text(0, 4), "pear");
    EXPECT_EQ(Current(), "0,0");
}

// A replacement that matches the search again in another case ends all the same.
TEST_F(FindDialogTest, ReplaceAllWithAReplacementThatMatchesAgainEnds)
{
    ctrl.GotoCell(0, 1);
    Open(true, "apple", "APPLE");
    driver->Click(IDC_REPLACE_ALL);
    for (long row : {0L, 2L, 4L})
        EXPECT_EQ(Text(0, row), "APPLE") << row;
    EXPECT_EQ(Text(0, 1), "");
}

TEST_F(FindDialogTest, CancelForgetsTheDialogAndLaterRequestsAreIgnored)
{
    Open(false, "apple");
    driver->Click(IDCANCEL);
    EXPECT_FALSE(::IsWindow(dialog));
    EXPECT_EQ(ctrl.m_findDialog, nullptr);
    EXPECT_EQ(ctrl.m_findDialogOpen, 0);
    ctrl.GotoCell(0, 0);
    std::string what = "apple";
    FINDREPLACE late;
    late.Flags = FR_FINDNEXT | FR_DOWN;
    late.lpstrFindWhat = what.data();
    EXPECT_EQ(ctrl.SendMessage(::RegisterWindowMessage(FINDMSGSTRING), 0, reinterpret_cast<LPARAM>(&late)), 1);
    EXPECT_EQ(Current(), "0,0");
}

// Texts that could do harm: an empty one (it would match every cell), a very long
// one, bytes that are not UTF-8, and sheets with nothing to search.
TEST_F(FindDialogTest, BadSearchTextsAndEmptySheets)
{
    struct Case {
        const char* name;
        std::string text;
        int cols;
        long rows;
        bool box;
    };
    const Case cases[] = {
        {"10,000 characters", std::string(10000, 'a'), 6, 30, true},
        {"invalid UTF-8", "\xff\xfe" "apple", 6, 30, true},
        {"no rows", "apple", 6, 0, true},
        {"no columns", "apple", 0, 30, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.SetNumberCols(c.cols);
        ctrl.SetNumberRows(c.rows);
        Open(true, "");
        ::SetWindowText(driver->Item(IDC_FIND_WHAT), c.text.c_str());
        boxCaption.clear();
        ExpectBox();
        driver->Click(IDC_REPLACE_ALL);
        EXPECT_EQ(boxCaption, c.box ? "Not Found" : "");
        driver->Click(IDCANCEL);
        ctrl.SetNumberCols(6);
        ctrl.SetNumberRows(30);
        EXPECT_EQ(Text(0, 0), "apple") << "nothing was replaced";
    }
    // An empty text never reaches a search, even sent straight to the control.
    ASSERT_EQ(ctrl.OpenFindDialog(TRUE), 0);
    std::string empty, with = "gone";
    FINDREPLACE request;
    request.Flags = FR_REPLACEALL | FR_DOWN;
    request.lpstrFindWhat = empty.data();
    request.lpstrReplaceWith = with.data();
    ctrl.GotoCell(0, 0);
    EXPECT_EQ(ctrl.SendMessage(::RegisterWindowMessage(FINDMSGSTRING), 0, reinterpret_cast<LPARAM>(&request)), 0);
    EXPECT_EQ(Text(0, 0), "apple");
    EXPECT_EQ(Text(0, 2), "Apple pie");
}

// Without a current cell the search starts at the first cell (upwards, the last).
TEST_F(FindDialogTest, WithoutACurrentCellTheSearchStartsAtTheEdge)
{
    struct Case {
        bool up;
        long found;
    };
    for (const Case& c : {Case{false, 0}, Case{true, 4}}) {
        MenuCtrl fresh;
        CRect rect(0, 0, 300, 200);
        ASSERT_TRUE(fresh.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 2));
        fresh.SetNumberCols(3);
        fresh.SetNumberRows(5);
        fresh.QuickSetText(0, 0, "apple");
        fresh.QuickSetText(0, 4, "apple");
        // The state of a sheet that never had a current cell.
        fresh.m_GI->m_currentCol = fresh.m_GI->m_dragCol = -1;
        fresh.m_GI->m_currentRow = fresh.m_GI->m_dragRow = -1;
        ASSERT_EQ(fresh.OpenFindDialog(FALSE), 0);
        testsupport::DialogDriver find(*this, fresh.m_findDialog->GetSafeHwnd());
        find.TypeInto(IDC_FIND_WHAT, "apple");
        if (c.up)
            find.Click(IDC_SEARCH_UP);
        find.Click(IDOK);
        EXPECT_EQ(fresh.GetCurrentRow(), c.found) << (c.up ? "up" : "down");
        EXPECT_EQ(fresh.GetCurrentCol(), 0);
    }
}

// Destroying the control takes its dialog along, and the dialog's closing
// request reaches the control while it still exists.
TEST_F(FindDialogTest, DestroyingTheControlClosesItsDialog)
{
    auto doomed = std::make_unique<MenuCtrl>();
    CRect rect(0, 0, 300, 200);
    ASSERT_TRUE(doomed->CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 2));
    ASSERT_EQ(doomed->OpenFindDialog(TRUE), 0);
    HWND doomedDialog = doomed->m_findDialog->GetSafeHwnd();
    doomed.reset();
    testsupport::PumpWithDialogs();
    EXPECT_FALSE(::IsWindow(doomedDialog));
    EXPECT_EQ(TopLevelCount("Replace"), 0);
}

// The box runs a loop inside the control's handler; the control may be destroyed
// meanwhile (its document closed), and the handler must not touch it afterwards.
TEST_F(FindDialogTest, ControlDestroyedWhileTheBoxIsUp)
{
    auto doomed = std::make_unique<MenuCtrl>();
    CRect rect(0, 0, 300, 200);
    ASSERT_TRUE(doomed->CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 2));
    doomed->SetNumberCols(2);
    doomed->SetNumberRows(2);
    ASSERT_EQ(doomed->OpenFindDialog(FALSE), 0);
    HWND doomedDialog = doomed->m_findDialog->GetSafeHwnd();
    testsupport::DialogDriver find(*this, doomedDialog);
    find.TypeInto(IDC_FIND_WHAT, "nowhere");
    bool boxShown = false;
    Script([&] {
        boxShown = true;
        doomed.reset();
    });
    find.Click(IDOK);
    EXPECT_TRUE(boxShown);
    EXPECT_FALSE(::IsWindow(doomedDialog));
}

}  // namespace
