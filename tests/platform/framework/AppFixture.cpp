/*
 * Starts and stops a TestApp for each test and turns its windows, menus and dialogs into strings
 * and vectors that a test can compare. StartApp, or a test that fills app itself, has to come
 * before the helpers that go through Main() or Pump(), since they use app directly. Commands and
 * clicks take the same message path as a user's, so their effects show once the queue has been
 * pumped.
 */
#include "AppFixture.h"

#include "platform/controls/CMenuBarCtrl.h"
#include "platform/controls/MenuApi.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

void AppTest::StartApp()
{
    app = std::make_unique<TestApp>();
    ASSERT_TRUE(app->InitInstance());
    Pump();
}

void AppTest::StopApp()
{
    // The destructor calls this too, so app is already null here after a test that stopped it
    // itself or never started it.
    if (!app)
        return;
    if (app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->GetSafeHwnd()))
        app->m_pMainWnd->DestroyWindow();
    app->ExitInstance();
    // Drop the quit the main window posted.
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT)
            ::DispatchMessage(&msg);
    }
    app.reset();
}

void AppTest::Command(UINT id)
{
    // SendMessage returns after the handler has run; the Pump then deals with whatever the handler
    // posted.
    Main()->SendMessage(WM_COMMAND, id, 0);
    Pump();
}

std::vector<CMDIChildWnd*> AppTest::Children() const
{
    const auto& list = Main()->GetClient()->Children();
    // A copy, so a later command that reorders or closes windows leaves the caller's vector as it
    // was.
    return std::vector<CMDIChildWnd*>(list.begin(), list.end());
}

std::vector<std::string> AppTest::MenuBarItems() const
{
    std::vector<std::string> items;
    HMENU bar = Main()->GetMenuBar()->GetMenu();
    for (int i = 0; i < ::GetMenuItemCount(bar); ++i) {
        char text[64];
        int n = ::GetMenuString(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.emplace_back(text, static_cast<size_t>(n));
    }
    return items;
}

std::string AppTest::PaneText(int index) const
{
    return Main()->m_wndStatusBar.GetPaneText(index).GetString();
}

std::string AppTest::WindowText(CWnd* wnd) const
{
    CString text;
    if (wnd)
        wnd->GetWindowText(text);
    return text.GetString();
}

CWnd* AppTest::ActiveWindow() { return CWnd::FromHandle(::GetActiveWindow()); }

std::string AppTest::DialogTexts(CWnd* dialog)
{
    std::string all;
    if (!dialog)
        return all;
    // Reads each direct child, buttons included; one without text still adds an empty line.
    for (CWnd* child = dialog->GetWindow(GW_CHILD); child; child = child->GetWindow(GW_HWNDNEXT)) {
        CString text;
        child->GetWindowText(text);
        all += std::string(text.GetString()) + "\n";
    }
    return all;
}

void AppTest::ClickDialogButton(int id)
{
    // Looked up at the time of the click, so call this while the dialog is up, from a script run
    // inside its modal loop.
    CWnd* dialog = ActiveWindow();
    CWnd* button = dialog ? dialog->GetDlgItem(id) : nullptr;
    ASSERT_NE(button, nullptr) << "no button " << id;
    CRect r;
    button->GetWindowRect(&r);
    Click(r.CenterPoint().x, r.CenterPoint().y);
}
