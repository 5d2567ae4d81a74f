/*
 * Drives the application inside the test process: builds it and takes it down, sends it commands,
 * and reads back titles, menus and dialog texts. The helpers that go through Main() work only
 * between StartApp() and StopApp(). AnswerBox() has to come before the command that opens a modal
 * box, since Command() waits for that box to close.
 */
#include "ZorvelFixture.h"

#include "platform/controls/CMenuBarCtrl.h"
#include "platform/controls/DialogTypes.h"
#include "platform/controls/MenuApi.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

void ZorvelTest::StartApp()
{
    app = std::make_unique<CZorvelApp>();
    ASSERT_TRUE(app->InitInstance());
    Pump();
}

void ZorvelTest::StopApp()
{
    if (!app)
        return;
    if (app->m_pMainWnd && ::IsWindow(app->m_pMainWnd->GetSafeHwnd()))
        app->m_pMainWnd->DestroyWindow();
    app->ExitInstance();
    // The main window posted a quit; drop it with anything else left.
    MSG msg;
    // A quit left in the queue could end the next test's message loop at once. The other messages
    // are still dispatched, so the application object is freed only after this loop.
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        if (msg.message != WM_QUIT)
            ::DispatchMessage(&msg);
    }
    app.reset();
}

void ZorvelTest::Command(UINT id)
{
    Main()->SendMessage(WM_COMMAND, id, 0);
    Pump();
}

std::vector<CMDIChildWnd*> ZorvelTest::Children() const
{
    // The result is a copy: it does not follow later openings and closings, so ask again after
    // either.
    const auto& list = Main()->GetClient()->Children();
    return std::vector<CMDIChildWnd*>(list.begin(), list.end());
}

CZorvelView* ZorvelTest::ViewOf(CMDIChildWnd* child)
{
    return child ? dynamic_cast<CZorvelView*>(child->GetActiveView()) : nullptr;
}

std::vector<std::string> ZorvelTest::MenuBarItems() const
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

HMENU ZorvelTest::SubMenu(int index, int subIndex) const
{
    HMENU menu = ::GetSubMenu(Main()->GetMenuBar()->GetMenu(), index);
    return subIndex < 0 ? menu : ::GetSubMenu(menu, subIndex);
}

std::string ZorvelTest::WindowText(CWnd* wnd)
{
    CString text;
    if (wnd)
        wnd->GetWindowText(text);
    return text.GetString();
}

std::string ZorvelTest::DialogTexts(CWnd* dialog)
{
    std::string all;
    for (CWnd* child = dialog ? dialog->GetWindow(GW_CHILD) : nullptr; child; child = child->GetWindow(GW_HWNDNEXT))
        all += WindowText(child) + "\n";
    return all;
}

void ZorvelTest::AnswerBox(std::string* texts)
{
    Script([texts] {
        // The texts are read before OK is posted. Posted rather than sent, the click is handled
        // after this step has returned.
        HWND box = ::GetActiveWindow();
        *texts = WindowText(CWnd::FromHandle(box)) + "\n" + DialogTexts(CWnd::FromHandle(box));
        ::PostMessage(box, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
}
