// Pop-up menus and the menu bar tracked through the headless host: keyboard and
// pointer choices, cancelling, sub-menus, owner notifications.
#include <gtest/gtest.h>

#include <vector>

#include "support/HeadlessFixture.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/CMenuBarCtrl.h"
#include "platform/controls/PopupMenuWnd.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

// An owner that records the menu messages it receives.
class OwnerWnd : public CWnd {
public:
    // Command ids in order of arrival. Recording does not consume a message: WindowProc passes
    // each one on to CWnd.
    std::vector<UINT> commands;
    std::vector<HMENU> initialised;
    std::vector<UINT> selected;
    int exits = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == WM_COMMAND)
            commands.push_back(LOWORD(wParam));
        if (message == WM_INITMENUPOPUP) {
            // wParam is the handle of the menu about to open. Sub-menus arrive here too, and for
            // one without an item 40 the call below merely fails.
            initialised.push_back(reinterpret_cast<HMENU>(wParam));
            // The owner updates items before the pop-up opens.
            ::EnableMenuItem(reinterpret_cast<HMENU>(wParam), 40, MF_BYCOMMAND | MF_GRAYED);
        }
        // A high word of 0xFFFF reports that the menu has closed rather than a highlighted item,
        // so it is left out.
        if (message == WM_MENUSELECT && HIWORD(wParam) != 0xFFFF)
            selected.push_back(LOWORD(wParam));
        if (message == WM_EXITMENULOOP)
            ++exits;
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class MenuTrackingTest : public HeadlessTest {
protected:
    OwnerWnd owner;
    CMenu menu;
    // A plain handle: once appended to menu, the sub-menu is destroyed together with it.
    HMENU sub = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(owner.CreateEx(0, WhiteWindowClass(), "Owner", WS_POPUP | WS_VISIBLE, 0, 0, 600, 400, nullptr,
                                   nullptr));
        // One(10), separator, Two(20), More > (Deep(30)), Off(40: disabled by the owner).
        menu.CreatePopupMenu();
        // The tests address items by position, and the separator counts: One is 0, Two is 2, More
        // is 3 and Off is 4.
        menu.AppendMenu(MF_STRING, 10, "&One\tCtrl+1");
        menu.AppendMenu(MF_SEPARATOR);
        menu.AppendMenu(MF_STRING, 20, "&Two");
        sub = ::CreatePopupMenu();
        ::AppendMenu(sub, MF_STRING, 30, "&Deep");
        menu.AppendMenu(MF_POPUP, reinterpret_cast<UINT_PTR>(sub), "&More");
        menu.AppendMenu(MF_STRING, 40, "O&ff");
    }

    // The open menu window under a screen point.
    static PopupMenuWnd* MenuAt(CPoint p) { return dynamic_cast<PopupMenuWnd*>(CWnd::FromHandle(::WindowFromPoint(p))); }

    // menuCorner is the menu's top left corner on the screen; four pixels inward is enough to hit
    // its window. The pointer moves to the item before clicking, so the item is highlighted first.
    // It must run inside a scripted step, while the menu is open.
    void ClickItem(CPoint menuCorner, int item)
    {
        PopupMenuWnd* wnd = MenuAt(menuCorner + CPoint(4, 4));
        ASSERT_NE(wnd, nullptr);
        CPoint c = wnd->ItemScreenRect(item).CenterPoint();
        MoveMouse(c.x, c.y);
        Click(c.x, c.y);
    }
};

TEST_F(MenuTrackingTest, KeyboardChoicesWithReturnCommand)
{
    struct Case {
        std::vector<UINT> keys;
        UINT expected;
    };
    const std::vector<Case> cases = {
        {{VK_DOWN, VK_RETURN}, 10},
        {{VK_DOWN, VK_DOWN, VK_RETURN}, 20},              // the separator is skipped
        {{VK_UP, VK_UP, VK_UP, VK_RETURN}, 20},           // wrapping upwards: Off, More, Two
        {{VK_DOWN, VK_DOWN, VK_DOWN, VK_RIGHT, VK_RETURN}, 30},
        {{'M', 'D'}, 30},                                 // mnemonics open and choose
        {{'T'}, 20},
        {{'F'}, 0},                                       // disabled by the owner: nothing
        {{VK_ESCAPE}, 0},
        {{'M', VK_ESCAPE, VK_UP, VK_RETURN}, 20},         // Esc closes only the sub-menu
    };
    for (const Case& c : cases) {
        // TrackPopupMenu returns only when the menu has closed, so the keys must be queued as a
        // script before the call.
        Script([&] {
            for (UINT k : c.keys)
                PressKey(k);
            // A disabled item leaves the menu open, so without this Esc tracking would not end. A
            // case that already finishes with Esc needs no second one.
            if (c.expected == 0 && c.keys.back() != VK_ESCAPE)
                PressKey(VK_ESCAPE);
        });
        UINT got = static_cast<UINT>(
            ::TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, owner.GetSafeHwnd(), nullptr));
        EXPECT_EQ(got, c.expected) << "case with first key " << c.keys[0];
    }
    EXPECT_TRUE(owner.commands.empty()) << "TPM_RETURNCMD sends no command";
    EXPECT_FALSE(owner.initialised.empty());
    EXPECT_EQ(owner.initialised.front(), menu.m_hMenu);
    // One exit for each tracked menu, however many sub-menus were opened on the way.
    EXPECT_EQ(owner.exits, static_cast<int>(cases.size()));
}

TEST_F(MenuTrackingTest, ClickSendsCommandAndOutsideClickCancels)
{
    Script([&] { ClickItem(CPoint(200, 50), 2); });
    // Without TPM_RETURNCMD the result only says that tracking worked. The choice reaches the
    // owner as WM_COMMAND, which is why the queue is run before looking at it.
    EXPECT_TRUE(menu.TrackPopupMenu(TPM_LEFTALIGN, 200, 50, &owner));
    RunUntilIdle();
    ASSERT_EQ(owner.commands.size(), 1u);
    EXPECT_EQ(owner.commands[0], 20u);
    EXPECT_NE(std::find(owner.selected.begin(), owner.selected.end(), 20u), owner.selected.end())
        << "the highlight was reported for fly-by help";

    // Clicking the disabled item keeps the menu open; a click outside then cancels.
    Script([&] {
        ClickItem(CPoint(200, 50), 4);
        Click(590, 390);
    });
    // Cancelling returns TRUE as well, so it is the unchanged number of commands that shows
    // nothing was chosen.
    EXPECT_TRUE(menu.TrackPopupMenu(0, 200, 50, &owner));
    RunUntilIdle();
    EXPECT_EQ(owner.commands.size(), 1u);
    EXPECT_EQ(::WindowFromPoint(CPoint(205, 55)), owner.GetSafeHwnd()) << "the menu window is gone";
}

TEST_F(MenuTrackingTest, HoverOpensSubMenuAndAlignmentKeepsOnScreen)
{
    // Each scripted step runs once the loop has handled the input of the one before.
    CRect more;
    // Only moves the pointer, so the sub-menu must open by hovering. The rectangle is stored
    // outside the lambda because the next step needs it to find the new window.
    Script([&] {
        PopupMenuWnd* top = MenuAt(CPoint(104, 104));
        ASSERT_NE(top, nullptr);
        more = top->ItemScreenRect(3);
        MoveMouse(more.CenterPoint().x, more.CenterPoint().y);
    });
    Script([&] {
        // Six pixels past the right edge of More, where the sub-menu should be.
        PopupMenuWnd* deep = MenuAt(CPoint(more.right + 6, more.top + 4));
        ASSERT_NE(deep, nullptr) << "the sub-menu opened beside its item";
        CPoint item = deep->ItemScreenRect(0).CenterPoint();
        MoveMouse(item.x, item.y);
        Click(item.x, item.y);
    });
    EXPECT_EQ(::TrackPopupMenu(menu, TPM_RETURNCMD, 100, 100, 0, owner.GetSafeHwnd(), nullptr), 30);

    // Right-aligned at the screen's right edge, bottom-aligned at its bottom.
    Script([&] {
        CRect screen = Host().ScreenRect();
        PopupMenuWnd* wnd = MenuAt(CPoint(screen.right - 10, screen.bottom - 10));
        ASSERT_NE(wnd, nullptr);
        CRect r;
        wnd->GetWindowRect(&r);
        EXPECT_EQ(r.right, screen.right);
        EXPECT_EQ(r.bottom, screen.bottom);
        PressKey(VK_ESCAPE);
    });
    CRect screen = Host().ScreenRect();
    // The anchor lies 50 pixels beyond the right edge, so right alignment alone would put part of
    // the menu off the screen; the step above expects it pulled back to the edge. Esc then makes
    // the result 0.
    EXPECT_EQ(::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, screen.right + 50,
                               screen.bottom, 0, owner.GetSafeHwnd(), nullptr),
              0);
}

TEST_F(MenuTrackingTest, QuitEndsTrackingAndBadArgumentsFail)
{
    Script([] { ::PostQuitMessage(5); });
    EXPECT_EQ(::TrackPopupMenu(menu, TPM_RETURNCMD, 10, 10, 0, owner.GetSafeHwnd(), nullptr), 0);
    MSG msg;
    // Tracking ends on the quit message but leaves it for the outer loop, so it must still be in
    // the queue. Removing it here also keeps it from ending a later loop.
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_FALSE(::TrackPopupMenu(nullptr, 0, 10, 10, 0, owner.GetSafeHwnd(), nullptr));
    HMENU dead = ::CreatePopupMenu();
    ::DestroyMenu(dead);
    // A destroyed handle is refused just like the null one above.
    EXPECT_FALSE(::TrackPopupMenu(dead, 0, 10, 10, 0, owner.GetSafeHwnd(), nullptr));
}

TEST_F(MenuTrackingTest, MenuBarOpensMovesBetweenMenusAndChooses)
{
    HMENU bar = ::CreateMenu();
    HMENU file = ::CreatePopupMenu();
    ::AppendMenu(file, MF_STRING, 1, "&New");
    ::AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File");
    ::AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(menu.Detach()), "&Edit");
    // Detach has handed the pop-up from the CMenu object to the bar, so destroying the bar at the
    // end frees it and the object no longer does.
    CMenuBarCtrl barCtrl;
    ASSERT_TRUE(barCtrl.Create(&owner, 1));
    barCtrl.MoveWindow(0, 0, 600, barCtrl.BarHeight());
    barCtrl.SetMenu(bar);
    CRect fileItem = barCtrl.BarItemRect(0);
    CRect editItem = barCtrl.BarItemRect(1);
    // For whole pixels this means that File ends at or before the start of Edit, so a point
    // belongs to one of them at most.
    EXPECT_LT(fileItem.right, editItem.left + 1);

    // Click File, move right with the key to Edit, choose Two.
    Script([&] {
        EXPECT_NE(MenuAt(CPoint(fileItem.left + 4, fileItem.bottom + 4)), nullptr);
        // New has no sub-menu to open, so Right goes on to the next menu of the bar.
        PressKey(VK_RIGHT);
    });
    Script([&] {
        PopupMenuWnd* edit = MenuAt(CPoint(editItem.left + 4, editItem.bottom + 4));
        ASSERT_NE(edit, nullptr);
        // The menu reached this way opens with nothing highlighted; the mnemonic then picks Two
        // without any arrow key.
        EXPECT_EQ(edit->Selected(), -1);
        PressKey('T');
    });
    ClickClient(&barCtrl, barCtrl.ItemClientRect(0).CenterPoint());
    RunUntilIdle();
    ASSERT_EQ(owner.commands.size(), 1u);
    EXPECT_EQ(owner.commands[0], 20u);

    // The pointer moving onto another bar item switches menus.
    Script([&] { MoveMouse(editItem.CenterPoint().x, editItem.CenterPoint().y); });
    // Edit must be open and File closed, so the two are not shown side by side.
    Script([&] {
        EXPECT_NE(MenuAt(CPoint(editItem.left + 4, editItem.bottom + 4)), nullptr);
        EXPECT_EQ(MenuAt(CPoint(fileItem.left + 4, fileItem.bottom + 4)), nullptr);
        PressKey(VK_ESCAPE);
    });
    // A second click soon after the first arrives as a double click.
    ClickClient(&barCtrl, barCtrl.ItemClientRect(0).CenterPoint());
    RunUntilIdle();
    // The checks inside a step count only if the step ran. An empty queue proves that both did and
    // that no menu is still waiting for input.
    EXPECT_EQ(Host().PendingSteps(), 0u);
    EXPECT_EQ(owner.commands.size(), 1u);

    // A mnemonic opens from the keyboard with the first item highlighted.
    Script([&] { PressKey(VK_RETURN); });
    // The letter is matched without regard to case against the marked F of File. The scripted
    // Return then takes New, the highlighted first item.
    EXPECT_TRUE(barCtrl.OpenByMnemonic('f'));
    RunUntilIdle();
    EXPECT_EQ(owner.commands.back(), 1u);
    EXPECT_FALSE(barCtrl.OpenByMnemonic('z'));
    // The bar's window goes before the menu it displays. Destroying the menu afterwards also frees
    // File, Edit and the nested sub-menu.
    barCtrl.DestroyWindow();
    ::DestroyMenu(bar);
}

} // namespace
