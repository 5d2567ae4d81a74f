// The test application on the headless host: start-up, menus switching with the
// active document, accelerators, the Window menu's arrangements, the tool bar and
// status bar, and the About box.
#include <gtest/gtest.h>

#include "TestAppFixture.h"
#include "platform/framework/AppGlobals.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/CMenuBarCtrl.h"
#include "platform/controls/MenuApi.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/framework/MdiLayout.h"
#include "platform/base/SysMetrics.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

const std::vector<std::string> kNoDocumentMenus = {"&File", "&View", "&Help"};
const std::vector<std::string> kDocumentMenus = {"&File", "&Edit", "&View", "&Window", "&Help"};

TEST_F(AppTest, StartsWithOneMaximisedDocumentAndItsMenus)
{
    StartApp();
    ASSERT_NE(Main(), nullptr);
    EXPECT_TRUE(Main()->IsWindowVisible());
    ASSERT_EQ(Children().size(), 1u);
    CMDIChildWnd* child = Children()[0];
    EXPECT_TRUE(child->IsZoomedChild());
    // Maximised: the child's client area is exactly the MDI client's.
    CRect clientArea;
    Main()->GetClient()->GetClientRect(&clientArea);
    Main()->GetClient()->ClientToScreen(&clientArea);
    CRect childClient;
    child->GetClientRect(&childClient);
    child->ClientToScreen(&childClient);
    EXPECT_EQ(childClient, clientArea);
    CView* view = child->GetActiveView();
    ASSERT_NE(view, nullptr);
    CRect viewRect;
    view->GetWindowRect(&viewRect);
    EXPECT_EQ(viewRect, clientArea) << "the view fills its frame";

    EXPECT_EQ(MenuBarItems(), kDocumentMenus);
    EXPECT_EQ(WindowText(Main()), "Zorvel - Zorvel1");
    EXPECT_EQ(PaneText(0), "Ready");
    EXPECT_EQ(Main()->m_wndStatusBar.GetCount(), 4);
    EXPECT_EQ(PaneText(1), "CAP");
    EXPECT_EQ(Main()->m_wndToolBar.GetCount(), 11);
}

TEST_F(AppTest, MenusSwitchWithTheActiveDocumentAndCtrlNOpensAnother)
{
    StartApp();
    Command(ID_FILE_CLOSE);
    EXPECT_TRUE(Children().empty());
    EXPECT_EQ(MenuBarItems(), kNoDocumentMenus);
    EXPECT_EQ(WindowText(Main()), "Zorvel");

    // Ctrl+N through the accelerator table, as typed.
    KeyDown(VK_CONTROL);
    PressKey('N');
    KeyUp(VK_CONTROL);
    Pump();
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_EQ(MenuBarItems(), kDocumentMenus);
    EXPECT_EQ(WindowText(Main()), "Zorvel - Zorvel2");

    KeyDown(VK_CONTROL);
    PressKey('N');
    KeyUp(VK_CONTROL);
    Pump();
    ASSERT_EQ(Children().size(), 2u);
    EXPECT_TRUE(Children()[0]->IsZoomedChild()) << "new windows open maximised";
    EXPECT_EQ(WindowText(Main()), "Zorvel - Zorvel3");
    // Closing the active one shows the other with the document menus still.
    Command(ID_FILE_CLOSE);
    ASSERT_EQ(Children().size(), 1u);
    EXPECT_EQ(WindowText(Main()), "Zorvel - Zorvel2");
    EXPECT_EQ(MenuBarItems(), kDocumentMenus);
}

TEST_F(AppTest, MenuItemsAreUpdatedWhenTheirMenuOpens)
{
    StartApp();
    CMenuBarCtrl* bar = Main()->GetMenuBar();
    HMENU view = ::GetSubMenu(bar->GetMenu(), 2);
    HMENU styles = ::GetSubMenu(view, 2);
    HMENU edit = ::GetSubMenu(bar->GetMenu(), 1);
    HMENU window = ::GetSubMenu(bar->GetMenu(), 3);
    // Open View > Styles from the keyboard and look at the items while it is open.
    Script([&] {
        PressKey(VK_DOWN);
        PressKey(VK_DOWN);
        PressKey(VK_RIGHT);
    });
    Script([&] {
        EXPECT_EQ(::GetMenuState(view, ID_VIEW_TOOLBAR, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
        EXPECT_EQ(::GetMenuState(styles, ID_STYLE_ONE, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
        EXPECT_EQ(::GetMenuState(styles, ID_STYLE_TWO, MF_BYCOMMAND) & MF_CHECKED, 0u);
        PressKey(VK_DOWN);
        PressKey(VK_RETURN);
    });
    Main()->GetMenuBar()->OpenItem(2, true);
    Pump();
    EXPECT_EQ(TestView::s_style, 1) << "Style2 was chosen";
    // Commands without a handler are greyed when their menu opens.
    Main()->UpdateMenuItems(CMenu::FromHandle(edit));
    EXPECT_EQ(::GetMenuState(edit, ID_EDIT_COPY, MF_BYCOMMAND) & MF_GRAYED, MF_GRAYED);
    Main()->UpdateMenuItems(CMenu::FromHandle(styles));
    EXPECT_EQ(::GetMenuState(styles, ID_STYLE_TWO, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
    // The Window menu lists the open windows, the active one checked.
    Command(ID_WINDOW_NEW);
    Main()->SendMessage(WM_INITMENUPOPUP, reinterpret_cast<WPARAM>(window), 3);
    int count = ::GetMenuItemCount(window);
    char text[64];
    ::GetMenuString(window, static_cast<UINT>(count - 1), text, sizeof text, MF_BYPOSITION);
    EXPECT_STREQ(text, "&2 Zorvel1:2");
    EXPECT_EQ(::GetMenuState(window, static_cast<UINT>(count - 1), MF_BYPOSITION) & MF_CHECKED, MF_CHECKED);
    // Choosing the first entry activates the window opened first.
    Command(AFX_IDM_FIRST_MDICHILD);
    EXPECT_EQ(WindowText(Main()->MDIGetActive()), "Zorvel1:1");
    TestView::s_style = 0;
}

TEST_F(AppTest, NewWindowCascadeAndTileArrangeTheChildren)
{
    StartApp();
    Command(ID_FILE_NEW);
    Command(ID_WINDOW_NEW);
    ASSERT_EQ(Children().size(), 3u);
    EXPECT_EQ(WindowText(Children()[0]), "Zorvel2:2") << "a second window of one document is numbered";
    EXPECT_EQ(WindowText(Children()[1]), "Zorvel2:1");

    CRect client;
    Main()->GetClient()->GetClientRect(&client);
    auto placed = [&](CMDIChildWnd* c) {
        CRect r;
        c->GetWindowRect(&r);
        Main()->GetClient()->ScreenToClient(&r);
        return r;
    };
    Command(ID_WINDOW_CASCADE);
    std::vector<CRect> cascade = CascadeRects(client, 3, GetSystemMetrics(SM_CYCAPTION) + GetSystemMetrics(SM_CYFRAME));
    // Oldest first; the active window ends at the front, last step.
    EXPECT_EQ(placed(Children()[2]), cascade[0]);
    EXPECT_EQ(placed(Children()[1]), cascade[1]);
    EXPECT_EQ(placed(Children()[0]), cascade[2]);
    EXPECT_FALSE(Children()[0]->IsZoomedChild());

    Command(ID_WINDOW_TILE_HORZ);
    std::vector<CRect> tiles = TileRects(client, 3, true);
    EXPECT_EQ(placed(Children()[0]), tiles[0]) << "the active window takes the first cell";
    EXPECT_EQ(placed(Children()[1]), tiles[1]);
    EXPECT_EQ(placed(Children()[2]), tiles[2]);

    // Ctrl+F6 and Ctrl+Shift+F6 step through the windows.
    CMDIChildWnd* active = Children()[0];
    KeyDown(VK_CONTROL);
    PressKey(VK_F6);
    Pump();
    EXPECT_NE(Main()->MDIGetActive(), active);
    KeyDown(VK_SHIFT);
    PressKey(VK_F6);
    KeyUp(VK_SHIFT);
    KeyUp(VK_CONTROL);
    Pump();
    EXPECT_EQ(Main()->MDIGetActive(), active);

    // Clicking a tiled window's view activates that window and its document.
    CMDIChildWnd* third = Children()[2];
    ClickClient(third->GetActiveView(), CPoint(10, 10));
    Pump();
    EXPECT_EQ(Main()->MDIGetActive(), third);
    EXPECT_EQ(WindowText(Main()), "Zorvel - Zorvel1");
}

TEST_F(AppTest, ToolbarButtonsTipsFlyByAndUpdates)
{
    StartApp();
    CToolBar& bar = Main()->m_wndToolBar;
    CRect newButton;
    bar.GetItemRect(bar.CommandToIndex(ID_FILE_NEW), &newButton);
    MoveMouseClient(&bar, newButton.CenterPoint());
    Pump();
    EXPECT_EQ(PaneText(0), "Create a new document") << "fly-by help";
    EXPECT_FALSE(bar.ToolTip().IsShown());
    Advance(CToolBar::kTipDelay + 100);
    Pump();
    ASSERT_TRUE(bar.ToolTip().IsShown());
    EXPECT_EQ(WindowText(const_cast<TipWnd*>(&bar.ToolTip())), "New");
    ClickClient(&bar, newButton.CenterPoint());
    Pump();
    EXPECT_EQ(Children().size(), 2u);
    // Leaving the bar restores the idle prompt and hides the tip.
    MoveMouse(500, 500);
    Advance(200);
    Pump();
    EXPECT_EQ(PaneText(0), "Ready");
    EXPECT_FALSE(bar.ToolTip().IsShown());

    // Cut has no handler: disabled, and a click does nothing. Save follows the document.
    EXPECT_FALSE(bar.IsButtonEnabled(bar.CommandToIndex(ID_EDIT_CUT)));
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(ID_FILE_SAVE)));
    Command(ID_FILE_CLOSE);
    Command(ID_FILE_CLOSE);
    EXPECT_FALSE(bar.IsButtonEnabled(bar.CommandToIndex(ID_FILE_SAVE)));
    EXPECT_TRUE(bar.IsButtonEnabled(bar.CommandToIndex(ID_FILE_NEW)));

    // View > Toolbar hides the bar and gives its room to the client.
    CRect before;
    Main()->GetClient()->GetWindowRect(&before);
    Command(ID_VIEW_TOOLBAR);
    EXPECT_FALSE(bar.IsWindowVisible());
    CRect after;
    Main()->GetClient()->GetWindowRect(&after);
    EXPECT_LT(after.top, before.top);
}

TEST_F(AppTest, StatusBarShowsLockKeysAndMenuPrompts)
{
    StartApp();
    auto capsShown = [&] { return Main()->m_wndStatusBar.IsPaneShown(1) != FALSE; };
    bool capsOn = (GetKeyState(VK_CAPITAL) & 1) != 0;
    Pump();
    EXPECT_EQ(capsShown(), capsOn);
    PressKey(VK_CAPITAL);
    Pump();
    EXPECT_EQ(capsShown(), !capsOn);
    PressKey(VK_CAPITAL);
    Pump();
    // The highlighted menu item's prompt, then "Ready" again when the menu closes.
    Script([&] {
        PressKey(VK_DOWN);
        PressKey(VK_DOWN);
    });
    Script([&] {
        EXPECT_EQ(PaneText(0), "Open an existing document");
        PressKey(VK_ESCAPE);
    });
    Main()->GetMenuBar()->OpenItem(0, false);
    EXPECT_EQ(PaneText(0), "Ready");
}

TEST_F(AppTest, AboutBoxShowsTheVersion)
{
    StartApp();
    std::string texts;
    std::string caption;
    Script([&] {
        texts = DialogTexts(ActiveWindow());
        caption = WindowText(ActiveWindow());
        PressKey(VK_RETURN);
    });
    Command(ID_APP_ABOUT);
    EXPECT_EQ(caption, "About Zorvel");
    EXPECT_NE(texts.find("Zorvel Version 1.0"), std::string::npos) << texts;
    EXPECT_TRUE(Main()->IsWindowEnabled());
}

TEST_F(AppTest, AltMnemonicAndExitCloseTheApplication)
{
    StartApp();
    // Alt+F opens File; X chooses Exit, which closes the main frame.
    Script([&] { PressKey('X'); });
    KeyDown(VK_MENU);
    PressKey('F');
    KeyUp(VK_MENU);
    Pump();
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
}

} // namespace

namespace {

// The program's entry: start-up, the message loop until the quit, and the
// shell command from the command line.
TEST_F(AppTest, EntryRunsTheLoopAndOpensTheFileOnTheCommandLine)
{
    std::string path = dir.File("given.zrv");
    ScratchDir::WriteFile(path, "");
    app = std::make_unique<TestApp>();
    std::string program = "zorvel";
    char* argv[] = {program.data(), path.data(), nullptr};
    std::string title;
    // Once the loop waits, look at the window and close it: the loop ends.
    Script([&] {
        title = WindowText(AfxGetMainWnd());
        AfxGetMainWnd()->PostMessage(WM_CLOSE);
    });
    EXPECT_EQ(AfxWinMain(2, argv), 0);
    EXPECT_EQ(title, "Zorvel - given.zrv");
    EXPECT_EQ(app->m_pMainWnd, nullptr);
    app.reset();

    // A file that cannot be opened makes start-up fail after the error box.
    app = std::make_unique<TestApp>();
    std::string missing = dir.File("missing.zrv");
    char* badArgv[] = {program.data(), missing.data(), nullptr};
    std::string texts;
    Script([&] {
        texts = DialogTexts(ActiveWindow());
        ::PostMessage(::GetActiveWindow(), WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
    });
    EXPECT_EQ(AfxWinMain(2, badArgv), -1);
    EXPECT_NE(texts.find("not found"), std::string::npos) << texts;
    EXPECT_EQ(app->m_pMainWnd, nullptr) << "the main window is gone";
}

} // namespace

namespace {

// A document window that is not maximised can be moved by its caption, maximised
// again by its button or a double click, and closed by its close button.
TEST_F(AppTest, CaptionMovesMaximisesAndClosesTheWindow)
{
    StartApp();
    Command(ID_FILE_NEW);
    Command(ID_WINDOW_TILE_HORZ);
    ASSERT_EQ(Children().size(), 2u);
    CMDIChildWnd* child = Children()[0];
    ASSERT_FALSE(child->IsZoomedChild());
    auto screenOf = [&](const CRect& windowLocal) {
        CRect window;
        child->GetWindowRect(&window);
        CRect r = windowLocal;
        r.OffsetRect(window.TopLeft());
        return r;
    };
    CRect before;
    child->GetWindowRect(&before);
    CPoint grab = screenOf(child->CaptionRect()).CenterPoint();
    Press(grab.x, grab.y);
    MoveMouse(grab.x + 30, grab.y + 20);
    Release(grab.x + 30, grab.y + 20);
    Pump();
    CRect after;
    child->GetWindowRect(&after);
    EXPECT_EQ(after.TopLeft(), before.TopLeft() + CPoint(30, 20));
    EXPECT_EQ(after.Size(), before.Size());

    CPoint maximize = screenOf(child->MaximizeButtonRect()).CenterPoint();
    Click(maximize.x, maximize.y);
    Pump();
    EXPECT_TRUE(child->IsZoomedChild());

    Command(ID_WINDOW_CASCADE);
    CMDIChildWnd* front = Main()->MDIGetActive();
    ASSERT_NE(front, nullptr);
    child = front;
    CPoint close = screenOf(front->CloseButtonRect()).CenterPoint();
    Click(close.x, close.y);
    Pump();
    EXPECT_EQ(Children().size(), 1u);
    // Ctrl+F4 closes the last one.
    KeyDown(VK_CONTROL);
    PressKey(VK_F4);
    KeyUp(VK_CONTROL);
    Pump();
    EXPECT_TRUE(Children().empty());
}

} // namespace
