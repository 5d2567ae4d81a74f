// Message boxes and modal dialogs answered through the headless host: keys and
// clicks reach the box while its modal loop waits for input.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/HeadlessFixture.h"
#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CDialog.h"
#include "platform/controls/EditStyles.h"
#include "platform/controls/MessageBox.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// Each test queues its answers with Script before the modal call, because MessageBox and DoModal
// return only once the box has ended. A queued lambda then runs inside the box's own loop, stores
// the active window in box and acts on it through Box and ClickButton. The handle stays in box
// after the call, so a test can still ask whether that window is gone.
class MessageBoxTest : public HeadlessTest {
protected:
    // The top-level window that is active while the box runs (the box itself).
    HWND box = nullptr;
    CWnd* Box() { return CWnd::FromHandle(box); }

    // Call this from a script, after box has been set. The click goes to the button's centre in
    // screen coordinates, so it tests the button's position as well as its id. ASSERT_NE returns
    // from this helper alone: with a missing button no click is sent, and the calling script goes
    // on.
    void ClickButton(int id)
    {
        CWnd* button = Box() ? Box()->GetDlgItem(id) : nullptr;
        ASSERT_NE(button, nullptr) << "no button " << id;
        CRect r;
        button->GetWindowRect(&r);
        Click(r.CenterPoint().x, r.CenterPoint().y);
    }
};

TEST_F(MessageBoxTest, KeysAndClicksGiveTheButtonIds)
{
    struct Case {
        UINT type;
        const char* action;  // "enter", "esc", "tab-enter", or a button id to click
        int expected;
    };
    // The default button decides what Enter gives: MB_YESNO alone would answer IDYES, with
    // MB_DEFBUTTON2 it answers IDNO. Esc on a plain MB_OK box counts as OK, although there is no
    // Cancel button.
    const Case cases[] = {
        {MB_OK, "enter", IDOK},
        {MB_OK, "esc", IDOK},
        {MB_OKCANCEL, "esc", IDCANCEL},
        {MB_OKCANCEL, "tab-enter", IDCANCEL},
        {MB_YESNO | MB_ICONQUESTION, "enter", IDYES},
        {MB_YESNO | MB_DEFBUTTON2, "enter", IDNO},
        {MB_YESNOCANCEL, "7", IDNO},
        {MB_RETRYCANCEL | MB_ICONERROR, "4", IDRETRY},
        {MB_ABORTRETRYIGNORE | MB_DEFBUTTON3, "enter", IDIGNORE},
        {MB_CANCELTRYCONTINUE, "11", IDCONTINUE},
    };
    CWnd* owner = CreateFrame(CRect(100, 100, 500, 400), WS_POPUP | WS_VISIBLE | WS_CAPTION);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // A std::string, so that == below compares the text; on the const char* it would compare
        // addresses.
        std::string action = c.action;
        // Queued before the call to MessageBox. The captures by reference stay valid because the
        // script runs during that call, within this pass of the for loop.
        Script([&] {
            box = ::GetActiveWindow();
            EXPECT_FALSE(owner->IsWindowEnabled()) << "the owner is disabled while the box runs";
            if (action == "enter") {
                PressKey(VK_RETURN);
            } else if (action == "esc") {
                PressKey(VK_ESCAPE);
            } else if (action == "tab-enter") {
                // Tab moves the focus from OK to Cancel, and Enter then presses the focused
                // button, hence IDCANCEL.
                PressKey(VK_TAB);
                PressKey(VK_RETURN);
            } else {
                // Any other action is a decimal button id: "7" becomes 7, which is IDNO.
                ClickButton(std::stoi(action));
            }
        });
        EXPECT_EQ(MessageBox(owner->GetSafeHwnd(), "Something happened.", "Zorvel", c.type), c.expected);
        EXPECT_TRUE(owner->IsWindowEnabled());
        // box still holds the handle from this pass, since the next script to run is what
        // overwrites it.
        EXPECT_FALSE(::IsWindow(box)) << "the box is gone";
    }
}

TEST_F(MessageBoxTest, EscWithoutCancelButtonDoesNothingAndQuitEndsTheLoop)
{
    Script([&] {
        box = ::GetActiveWindow();
        PressKey(VK_ESCAPE);
    });
    // A separate script, so that it runs at a later wait of the same loop, when Esc has been
    // handled. It relies on the first script having set box.
    Script([&] {
        EXPECT_TRUE(::IsWindow(box)) << "a Yes/No box ignores Esc";
        ::PostQuitMessage(3);
    });
    // No button was chosen, so the result is 0, which is none of the button ids.
    EXPECT_EQ(MessageBox(nullptr, "Really?", "Zorvel", MB_YESNO), 0);
    MSG msg;
    // The box's loop has taken WM_QUIT to end itself, so it must post the message again for the
    // caller's loop. PM_REMOVE also clears it from the queue here.
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT) << "the quit is passed on to the outer loop";
    EXPECT_EQ(msg.wParam, 3u);
}

TEST_F(MessageBoxTest, BoxShowsTextAndFitsOnScreen)
{
    // Spaces at 10, 21, 32 and so on cut the text into words of ten letters, which gives the box
    // places to break the lines. On one line, 600 wide letters would hardly fit a screen.
    std::string longText(600, 'w');
    for (size_t i = 10; i < longText.size(); i += 11)
        longText[i] = ' ';
    CWnd* owner = CreateFrame(CRect(0, 0, 300, 200));
    owner->SetCapture();
    Script([&] {
        box = ::GetActiveWindow();
        EXPECT_EQ(::GetCapture(), nullptr) << "a modal box cancels the capture";
        CRect r;
        Box()->GetWindowRect(&r);
        CRect screen = Host().ScreenRect();
        // PtInRect excludes the right and bottom edges, while a rectangle's own right and bottom
        // lie one past its last pixel. The far corner is therefore compared with <= instead.
        EXPECT_TRUE(screen.PtInRect(r.TopLeft()) && r.right <= screen.right && r.bottom <= screen.bottom);
        CString caption;
        Box()->GetWindowText(caption);
        EXPECT_STREQ(caption, "Caption");
        PressKey(VK_RETURN);
    });
    EXPECT_EQ(MessageBox(owner->GetSafeHwnd(), longText.c_str(), "Caption", MB_OK | MB_ICONWARNING), IDOK);
}

// When the box ends, the owner is active again and the keyboard is back with the
// window of the owner that had it, not with the owner itself.
TEST_F(MessageBoxTest, TheOwnersFocusedWindowHasTheKeyboardAgainAfterTheBox)
{
    CWnd* owner = CreateFrame(CRect(100, 100, 500, 400), WS_POPUP | WS_VISIBLE | WS_CAPTION);
    // The focus goes to the second child, so handing the keyboard to the owner or to its first
    // child would not pass.
    CWnd first, second;
    ASSERT_TRUE(first.Create(WhiteWindowClass(), "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 100, 50), owner, 1));
    ASSERT_TRUE(second.Create(WhiteWindowClass(), "", WS_CHILD | WS_VISIBLE, CRect(0, 60, 100, 110), owner, 2));
    DialogTemplate t;
    t.caption = "Question";
    t.rect = CRect(0, 0, 200, 60);
    t.Button(IDOK, "OK", CRect(140, 40, 190, 54), true);
    for (bool template_ : {false, true}) {
        SCOPED_TRACE(template_ ? "dialog" : "message box");
        // Set again in each pass, so the dialog case does not depend on what the message box left
        // behind.
        second.SetFocus();
        RunUntilIdle();
        Script([&] {
            box = ::GetActiveWindow();
            EXPECT_NE(::GetFocus(), second.GetSafeHwnd());
            PressKey(VK_RETURN);
        });
        if (template_) {
            CDialog dialog(t, owner);
            EXPECT_EQ(dialog.DoModal(), IDOK);
        } else {
            EXPECT_EQ(MessageBox(owner->GetSafeHwnd(), "Go on?", "Zorvel", MB_OKCANCEL), IDOK);
        }
        EXPECT_EQ(::GetActiveWindow(), owner->GetSafeHwnd());
        EXPECT_EQ(::GetFocus(), second.GetSafeHwnd());
    }
}

// A dialog's edit box (the print dialog's path field) keeps its text off its
// edge, and its caret off the text: the caret at the start is drawn in columns
// where the text has no ink, with white room before it.
TEST_F(MessageBoxTest, ADialogEditBoxHasRoomBetweenItsEdgeCaretAndText)
{
    DialogTemplate t;
    t.caption = "Print";
    t.rect = CRect(0, 0, 200, 40);
    t.Edit(101, "MMMM", CRect(10, 10, 190, 23), ES_AUTOHSCROLL);
    CDialog dialog(t, nullptr);
    // For each of the first columns of the client area: whether it has ink.
    auto inked = [&](CWnd* edit) {
        CRect r;
        edit->GetClientRect(&r);
        std::vector<bool> columns;
        // A column counts as inked as soon as one pixel over the full client height differs from
        // the window colour.
        for (int x = 0; x < 10; ++x) {
            bool ink = false;
            for (int y = 0; y < r.bottom; ++y)
                ink = ink || PixelIn(edit, x, y) != ::GetSysColor(COLOR_WINDOW);
            columns.push_back(ink);
        }
        return columns;
    };
    std::vector<bool> withCaret, textOnly;
    Script([&] {
        // This local CWnd pointer hides the fixture's handle of the same name inside the script.
        CWnd* box = CWnd::FromHandle(::GetActiveWindow());
        CWnd* edit = box->GetDlgItem(101);
        ASSERT_NE(edit, nullptr);
        edit->SetFocus();
        // An empty selection at 0 puts the caret before the first letter and leaves no highlight
        // that would count as ink.
        edit->SendMessage(EM_SETSEL, 0, 0);
        RunUntilIdle();
        withCaret = inked(edit);
        // Moving the focus away removes the caret and leaves the text, so the two pictures differ
        // by the caret alone. RunUntilIdle lets the painting finish before the pixels are read.
        box->SetFocus();
        RunUntilIdle();
        textOnly = inked(edit);
        PressKey(VK_ESCAPE);
    });
    dialog.DoModal();
    ASSERT_EQ(withCaret.size(), textOnly.size());
    // With the caret in column 2 and text from column 4 on, the loop gives caretColumns 1 and
    // firstInk 4. If the ten columns hold no text ink, firstInk stays -1 and fails the check for
    // at least 3.
    int caretColumns = 0, firstInk = -1;
    for (size_t x = 0; x < textOnly.size(); ++x) {
        if (firstInk < 0 && textOnly[x])
            firstInk = static_cast<int>(x);
        if (withCaret[x] && !textOnly[x])
            ++caretColumns;
        // Text ink must still be there when the caret is shown; the caret may add ink but not wipe
        // any out.
        EXPECT_FALSE(textOnly[x] && !withCaret[x]) << "column " << x;
    }
    EXPECT_EQ(caretColumns, 1) << "the caret sits on the first character";
    EXPECT_GE(firstInk, 3) << "the text touches the edge";
    for (int x = 0; x < 2; ++x)
        EXPECT_FALSE(withCaret[static_cast<size_t>(x)]) << "no room before the caret";
}

// A dialog from a template in code: items exist with their text, OK ends it.
TEST_F(MessageBoxTest, TemplateDialogCreatesItemsAndEnds)
{
    DialogTemplate t;
    t.caption = "About Zorvel";
    t.rect = CRect(0, 0, 200, 60);
    t.Static(101, "Zorvel Version 1.0", CRect(40, 10, 190, 20)).Button(IDOK, "OK", CRect(140, 40, 190, 54), true);
    CDialog dialog(t, nullptr);
    Script([&] {
        box = ::GetActiveWindow();
        CWnd* text = Box()->GetDlgItem(101);
        ASSERT_NE(text, nullptr);
        CString s;
        text->GetWindowText(s);
        EXPECT_STREQ(s, "Zorvel Version 1.0");
        CRect r;
        text->GetClientRect(&r);
        // The item is 190 - 40 = 150 dialog units wide, so its width in pixels must come out above
        // 150.
        EXPECT_GT(r.Width(), 150) << "dialog units are wider than pixels";
        ClickButton(IDOK);
    });
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The window is gone once DoModal returns, although the dialog object still exists.
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr);
    // No template has this id, so DoModal fails without running a loop and returns -1, which
    // cannot be mistaken for a button id.
    CDialog missing(4711);
    EXPECT_EQ(missing.DoModal(), -1) << "no such template";
}

} // namespace
