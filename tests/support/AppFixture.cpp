/*
 * Runs one application per test: StartApp takes ownership of it and initialises it, the helpers
 * read or drive its main frame, and StopApp tears it down. Helpers that go through Frame need a
 * started application whose main window exists. The dialog helpers work on a given or the active
 * window instead, so they also serve during a modal loop.
 */
#include "support/AppFixture.h"

#include "platform/controls/CMenuBarCtrl.h"
#include "platform/controls/DialogTypes.h"
#include "platform/controls/MenuApi.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

void AppFixture::StartApp(std::unique_ptr<CWinApp> made)
{
    app = std::move(made);
    // A failed assertion leaves only this function. The application stays set, so StopApp still
    // calls ExitInstance on it.
    ASSERT_TRUE(app->InitInstance());
    Pump();
}

void AppFixture::StopApp()
{
    // A test may stop the application early; the destructor's call then finds nothing to do.
    if (!app)
        return;
    if (app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->GetSafeHwnd()))
        app->m_pMainWnd->DestroyWindow();
    app->ExitInstance();
    // The main window posted a quit; drop it with anything else left.
    MSG msg;
    // The application must outlive this loop, since dispatched messages can still reach its code.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT)
            ::DispatchMessage(&msg);
    }
    app.reset();
}

void AppFixture::Command(UINT id)
{
    Frame()->SendMessage(WM_COMMAND, id, 0);
    Pump();
}

std::vector<CMDIChildWnd*> AppFixture::Children() const
{
    const auto& list = Frame()->GetClient()->Children();
    return std::vector<CMDIChildWnd*>(list.begin(), list.end());
}

std::vector<std::string> AppFixture::MenuBarItems() const
{
    std::vector<std::string> items;
    HMENU bar = Frame()->GetMenuBar()->GetMenu();
    for (int i = 0; i < ::GetMenuItemCount(bar); ++i) {
        char text[64];
        // The buffer keeps at most 63 characters. An item without text adds an empty string, so
        // indexes here match menu positions.
        int n = ::GetMenuString(bar, static_cast<UINT>(i), text, sizeof text, MF_BYPOSITION);
        items.emplace_back(text, static_cast<size_t>(n));
    }
    return items;
}

HMENU AppFixture::SubMenu(int index, int subIndex) const
{
    HMENU menu = ::GetSubMenu(Frame()->GetMenuBar()->GetMenu(), index);
    return subIndex < 0 ? menu : ::GetSubMenu(menu, subIndex);
}

std::string AppFixture::WindowText(CWnd* wnd)
{
    CString text;
    if (wnd)
        wnd->GetWindowText(text);
    return text.GetString();
}

CWnd* AppFixture::ActiveWindow() { return CWnd::FromHandle(::GetActiveWindow()); }

std::string AppFixture::DialogTexts(CWnd* dialog)
{
    std::string all;
    for (CWnd* child = dialog ? dialog->GetWindow(GW_CHILD) : nullptr; child; child = child->GetWindow(GW_HWNDNEXT))
        all += WindowText(child) + "\n";
    return all;
}

void AppFixture::AnswerBox(std::string* texts)
{
    // The script fills texts later, so the string must live until the box has been answered. OK is
    // posted, not sent, so the script returns before the box handles it.
    Script([texts] {
        HWND box = ::GetActiveWindow();
        *texts = WindowText(CWnd::FromHandle(box)) + "\n" + DialogTexts(CWnd::FromHandle(box));
        ::PostMessage(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
}

void AppFixture::ClickDialogButton(int id)
{
    CWnd* dialog = ActiveWindow();
    CWnd* button = dialog ? dialog->GetDlgItem(id) : nullptr;
    ASSERT_NE(button, nullptr) << "no button " << id;
    CRect r;
    button->GetWindowRect(&r);
    Click(r.CenterPoint().x, r.CenterPoint().y);
}
