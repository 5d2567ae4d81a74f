// The modeless find and replace dialogs driven by injected input: the requests
// they send their owner (texts and option flags), the buttons that wait for a
// text, and the one closing request however the dialog goes. Keys reach a
// modeless dialog through PreTranslateMessage, as the application's loop offers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/base/VirtualKeys.h"
#include "platform/controls/CButton.h"
#include "platform/controls/CFindReplaceDialog.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"
#include "support/DialogDriver.h"
#include "support/HeadlessFixture.h"

namespace {

// Drives the find and replace dialogs with clicks and keys and checks the requests that come back.
// Open creates a dialog, keeps its window handle and points a DialogDriver at it; the tests act
// through that driver. Each request arrives at the owner window as a registered message, and Owner
// copies it into a list which the tests read afterwards, clearing it first where only the next
// request should count. The fixture follows one dialog at a time, so a test that opens several
// destroys each and pumps before the next Open.
struct Request {
    DWORD flags;
    std::string find, replace;
};

// The dialog's owner: keeps every request it receives.
class Owner : public CWnd {
public:
    // The number of a registered message is known only at run time, so it is looked up and
    // compared here; everything else goes on to CWnd.
    LRESULT OnUserMessage(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message != ::RegisterWindowMessage(FINDMSGSTRING))
            return CWnd::OnUserMessage(message, wParam, lParam);
        // The structure belongs to the sender, so flags and texts are copied out at once and stay
        // readable after the dialog has gone. Both text pointers must be non-null, as a
        // std::string is built from each.
        const auto* fr = reinterpret_cast<FINDREPLACE*>(lParam);
        requests.push_back({fr->Flags, fr->lpstrFindWhat, fr->lpstrReplaceWith});
        return 0;
    }
    std::vector<Request> requests;
};

class FindReplaceDialogTest : public HeadlessTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, WhiteWindowClass(), "owner", WS_POPUP | WS_VISIBLE, CRect(0, 0, 600, 400),
                                   nullptr, 0));
    }
    // A test may have destroyed its dialog already, hence the IsWindow check. The dialog goes
    // before its owner, and the last pump handles whatever messages the two left behind.
    void TearDown() override
    {
        if (::IsWindow(dialogWnd))
            ::DestroyWindow(dialogWnd);
        owner.DestroyWindow();
        Pump();
    }

    // Returns null, with the object deleted, when Create fails. On success dialogWnd and driver
    // are replaced, so the helpers below act on the newest dialog. The object is not deleted here
    // once its window exists.
    CFindReplaceDialog* Open(BOOL findOnly, DWORD flags = FR_DOWN, const char* find = "")
    {
        auto* dialog = new CFindReplaceDialog;
        if (!dialog->Create(findOnly, find, "", flags, &owner)) {
            delete dialog;
            return nullptr;
        }
        dialogWnd = dialog->GetSafeHwnd();
        driver = std::make_unique<testsupport::DialogDriver>(*this, dialogWnd);
        Pump();
        return dialog;
    }
    void Pump() { testsupport::PumpWithDialogs(); }
    CWnd* Item(int id) { return CWnd::FromHandle(driver->Item(id)); }
    // A fatal assertion in a helper leaves just the helper: the calling test records the failure
    // and carries on with its next line.
    void ClickItem(int id) { ASSERT_TRUE(driver->Click(id)) << "no item " << id; }
    void TypeInto(int id, const char* text) { ASSERT_TRUE(driver->TypeInto(id, text)); }

    Owner owner;
    HWND dialogWnd = nullptr;
    std::unique_ptr<testsupport::DialogDriver> driver;
};

TEST_F(FindReplaceDialogTest, FindAndReplaceDialogsShowTheirItems)
{
    // The items that must exist with their exact captions, and the ids that must be missing from
    // that kind of dialog.
    struct Case {
        BOOL findOnly;
        const char* caption;
        std::vector<std::pair<int, const char*>> items;
        std::vector<int> absent;
    };
    const Case cases[] = {
        {TRUE,
         "Find",
         {{IDC_WHOLE_WORD, "Match &whole word only"},
          {IDC_MATCH_CASE, "Match &case"},
          {IDC_SEARCH_UP, "&Up"},
          {IDC_SEARCH_DOWN, "&Down"},
          {IDOK, "&Find Next"},
          {IDCANCEL, "Cancel"}},
         {IDC_REPLACE_WITH, IDC_REPLACE, IDC_REPLACE_ALL}},
        {FALSE,
         "Replace",
         {{IDC_REPLACE, "&Replace"}, {IDC_REPLACE_ALL, "Replace &All"}, {IDOK, "&Find Next"}, {IDCANCEL, "Cancel"}},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption);
        CFindReplaceDialog* dialog = Open(c.findOnly);
        ASSERT_NE(dialog, nullptr);
        CString caption;
        dialog->GetWindowText(caption);
        EXPECT_STREQ(caption, c.caption);
        EXPECT_TRUE(dialog->IsWindowVisible());
        EXPECT_EQ(::GetWindow(dialogWnd, GW_OWNER), owner.GetSafeHwnd());
        EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialogWnd, IDC_FIND_WHAT)) << "typing goes to Find what";
        for (const auto& item : c.items)
            EXPECT_EQ(driver->Text(item.first), item.second);
        for (int id : c.absent)
            EXPECT_EQ(Item(id), nullptr) << id;
        // Follows from the FR_DOWN that Open passes by default.
        EXPECT_TRUE(driver->IsChecked(IDC_SEARCH_DOWN));
        ::DestroyWindow(dialogWnd);
        Pump();
    }
}

// Each option is a click on the real item; the request carries them all.
TEST_F(FindReplaceDialogTest, FindNextCarriesTheTextAndTheOptions)
{
    struct Case {
        std::vector<int> clicks;
        DWORD flags;
    };
    // Flags are compared whole, so an extra bit fails too. Searching up has no flag of its own: it
    // is the absence of FR_DOWN. The last row clicks Up then Down and Match case twice, so it must
    // end where the first row starts.
    const Case cases[] = {
        {{}, FR_FINDNEXT | FR_DOWN},
        {{IDC_MATCH_CASE}, FR_FINDNEXT | FR_DOWN | FR_MATCHCASE},
        {{IDC_WHOLE_WORD}, FR_FINDNEXT | FR_DOWN | FR_WHOLEWORD},
        {{IDC_SEARCH_UP}, FR_FINDNEXT},
        {{IDC_SEARCH_UP, IDC_SEARCH_DOWN, IDC_MATCH_CASE, IDC_MATCH_CASE}, FR_FINDNEXT | FR_DOWN},
    };
    for (const Case& c : cases) {
        ASSERT_NE(Open(TRUE), nullptr);
        TypeInto(IDC_FIND_WHAT, "pear tree");
        for (int id : c.clicks)
            ClickItem(id);
        EXPECT_NE(driver->IsChecked(IDC_SEARCH_UP), driver->IsChecked(IDC_SEARCH_DOWN)) << "one direction at a time";
        // Drops anything sent while the options were being set, so the count below belongs to the
        // click on Find Next.
        owner.requests.clear();
        ClickItem(IDOK);
        ASSERT_EQ(owner.requests.size(), 1u);
        EXPECT_EQ(owner.requests[0].flags, c.flags);
        EXPECT_EQ(owner.requests[0].find, "pear tree");
        ::DestroyWindow(dialogWnd);
        Pump();
    }
}

TEST_F(FindReplaceDialogTest, EnterFindsAndTheReplaceButtonsCarryTheReplacement)
{
    ASSERT_NE(Open(FALSE), nullptr);
    TypeInto(IDC_FIND_WHAT, "apple");
    TypeInto(IDC_REPLACE_WITH, "pear");
    // Typing the replacement moved the focus to the other box. Clicking here brings it back, so
    // Enter is pressed in Find what and not on a button.
    ClickItem(IDC_FIND_WHAT);
    PressKey(VK_RETURN);
    Pump();
    ClickItem(IDC_REPLACE);
    ClickItem(IDC_REPLACE_ALL);
    ASSERT_EQ(owner.requests.size(), 3u);
    // In the order of the three actions above. Each request carries its own action flag alone,
    // joined with the direction from Open.
    const DWORD actions[] = {FR_FINDNEXT, FR_REPLACE, FR_REPLACEALL};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(owner.requests[i].flags, actions[i] | FR_DOWN) << i;
        EXPECT_EQ(owner.requests[i].find, "apple");
        EXPECT_EQ(owner.requests[i].replace, "pear");
    }
}

// With nothing to look for, the searching buttons are off and Enter does nothing;
// a typed letter turns them on, deleting it turns them off again.
TEST_F(FindReplaceDialogTest, SearchingWaitsForAText)
{
    ASSERT_NE(Open(FALSE), nullptr);
    for (int id : {IDOK, IDC_REPLACE, IDC_REPLACE_ALL})
        EXPECT_FALSE(driver->IsEnabled(id)) << id;
    PressKey(VK_RETURN);
    // The click itself must succeed on the disabled button, since ClickItem asserts that; the
    // empty request list is what shows that nothing came of it.
    ClickItem(IDC_REPLACE_ALL);
    Pump();
    EXPECT_TRUE(owner.requests.empty());
    TypeInto(IDC_FIND_WHAT, "x");
    for (int id : {IDOK, IDC_REPLACE, IDC_REPLACE_ALL})
        EXPECT_TRUE(driver->IsEnabled(id)) << id;
    // The focus is still in the box after typing, so one Backspace removes the single letter and
    // leaves it empty.
    PressKey(VK_BACK);
    Pump();
    EXPECT_FALSE(driver->IsEnabled(IDOK));
}

TEST_F(FindReplaceDialogTest, EveryWayOfClosingSendsOneClosingRequest)
{
    const std::vector<std::string> ways = {"cancel", "esc", "close box", "destroy", "owner goes"};
    for (const std::string& way : ways) {
        SCOPED_TRACE(way);
        // Opened with a text and an extra option, so that the closing request can be seen to carry
        // the dialog's state and not just defaults.
        ASSERT_NE(Open(TRUE, FR_DOWN | FR_MATCHCASE, "kept"), nullptr);
        owner.requests.clear();
        if (way == "cancel") {
            ClickItem(IDCANCEL);
        } else if (way == "esc") {
            // Puts the focus inside the dialog, so that the Esc key is aimed at it.
            ClickItem(IDC_FIND_WHAT);
            PressKey(VK_ESCAPE);
        } else if (way == "close box") {
            ::SendMessage(dialogWnd, WM_CLOSE, 0, 0);
        } else if (way == "destroy") {
            ::DestroyWindow(dialogWnd);
        } else {
            owner.DestroyWindow();
        }
        Pump();
        EXPECT_FALSE(::IsWindow(dialogWnd));
        if (way == "owner goes") {
            // Owned windows go first, while the owner still takes the request.
            ASSERT_EQ(owner.requests.size(), 1u);
            // The Owner object outlives its window, so its list is still intact. A new window is
            // made for TearDown and for any way added after this one.
            ASSERT_TRUE(owner.CreateEx(0, WhiteWindowClass(), "owner", WS_POPUP | WS_VISIBLE,
                                       CRect(0, 0, 600, 400), nullptr, 0));
        }
        ASSERT_EQ(owner.requests.size(), 1u);
        // The opening flags plus FR_DIALOGTERM; an action flag such as FR_FINDNEXT would make the
        // comparison fail.
        EXPECT_EQ(owner.requests[0].flags, FR_DIALOGTERM | FR_DOWN | FR_MATCHCASE);
        EXPECT_EQ(owner.requests[0].find, "kept");
    }
}

TEST_F(FindReplaceDialogTest, NoOwnerWindowNoDialog)
{
    auto* dialog = new CFindReplaceDialog;
    EXPECT_FALSE(dialog->Create(TRUE, "x", nullptr, FR_DOWN, nullptr));
    // A CWnd object without a window must be refused just like a null owner.
    CWnd unmade;
    EXPECT_FALSE(dialog->Create(TRUE, "x", nullptr, FR_DOWN, &unmade));
    EXPECT_EQ(dialog->GetSafeHwnd(), nullptr);
    delete dialog;  // a dialog that was never made stays the caller's
}

} // namespace
