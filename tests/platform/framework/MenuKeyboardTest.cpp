// The menu bar from the keyboard as typed: Alt with a mnemonic opens that menu
// and keeps it open however long Alt is held; Alt alone selects the bar, whose
// highlight the arrows move; the keyboard focus stays with the view throughout.
#include <gtest/gtest.h>

#include "TestAppFixture.h"
#include "platform/base/SysColors.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMenuBarCtrl.h"
#include "platform/controls/MenuTracker.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {

class MenuKeyboard : public AppTest {
protected:
    void SetUp() override { StartApp(); }
    CMenuBarCtrl* Bar() const { return Main()->GetMenuBar(); }
    HWND View() const { return Main()->MDIGetActive()->GetActiveView()->GetSafeHwnd(); }
    // Whether the bar shows item index highlighted.
    bool Highlighted(int index)
    {
        CRect item = Bar()->ItemClientRect(index);
        return PixelIn(Bar(), item.left + 2, item.top + 2) == GetSysColor(COLOR_HIGHLIGHT);
    }
    static void AltRepeats() { platform::input::Key(VK_MENU, true, nullptr, true); }
};

// Alt+F as a user types it: the release of F and of Alt, and Alt repeating while
// it is held, all leave the File menu open; Esc closes it.
TEST_F(MenuKeyboard, AltWithAMnemonicOpensThatMenuAndKeepsItOpen)
{
    bool openAfterReleases = false;
    bool fileHighlighted = false;
    Script([&] {
        AltRepeats();
        KeyUp('F');
        AltRepeats();
        KeyUp(VK_MENU);
    });
    Script([&] {
        openAfterReleases = platform::IsTrackingMenu();
        fileHighlighted = Highlighted(0);
        PressKey(VK_ESCAPE);
    });
    KeyDown(VK_MENU);
    KeyDown('F');
    Pump();
    EXPECT_TRUE(openAfterReleases);
    EXPECT_TRUE(fileHighlighted);
    EXPECT_FALSE(platform::IsTrackingMenu());
    EXPECT_EQ(::GetFocus(), View());
}

// Alt alone highlights the first item; Right moves on, Down opens the Edit menu,
// Esc closes it. Afterwards the view has the keyboard and the bar no highlight.
TEST_F(MenuKeyboard, AltAloneSelectsTheBarAndTheArrowsMoveAndOpen)
{
    std::vector<bool> seen;
    Script([&] {
        seen.push_back(platform::IsTrackingMenu());
        seen.push_back(Highlighted(0));
        PressKey(VK_RIGHT);
    });
    Script([&] {
        seen.push_back(Highlighted(1) && !Highlighted(0));
        PressKey(VK_DOWN);
    });
    Script([&] {
        seen.push_back(platform::IsTrackingMenu() && Highlighted(1));
        PressKey(VK_ESCAPE);
    });
    KeyDown(VK_MENU);
    AltRepeats();
    KeyUp(VK_MENU);
    Pump();
    EXPECT_EQ(seen, std::vector<bool>(4, true));
    EXPECT_FALSE(platform::IsTrackingMenu());
    EXPECT_FALSE(Highlighted(1));
    EXPECT_EQ(::GetFocus(), View());
}

// After Alt alone a plain letter opens its menu (View), and the next letter chooses
// in it (Toolbar, which hides the bar). Esc, or a click, ends the selection
// instead; the click is not lost.
TEST_F(MenuKeyboard, AfterAltALetterOpensItsMenuAndEscOrAClickEndsTheSelection)
{
    Script([&] { PressKey('V'); });
    Script([&] { PressKey('T'); });
    PressKey(VK_MENU);
    Pump();
    EXPECT_FALSE(Main()->m_wndToolBar.IsWindowVisible()) << "View > Toolbar was chosen";

    Script([&] { PressKey(VK_ESCAPE); });
    PressKey(VK_MENU);
    Pump();
    EXPECT_FALSE(Highlighted(0));
    EXPECT_EQ(::GetFocus(), View());

    // A click on a document window's view during the selection reaches it.
    Command(ID_WINDOW_NEW);
    Command(ID_WINDOW_TILE_HORZ);
    CMDIChildWnd* other = Children()[1];
    Script([&] {
        CPoint p = ScreenPoint(other->GetActiveView(), CPoint(20, 20));
        Click(p.x, p.y);
    });
    PressKey(VK_MENU);
    Pump();
    EXPECT_FALSE(platform::IsTrackingMenu());
    EXPECT_EQ(Main()->MDIGetActive(), other);
    EXPECT_EQ(::GetFocus(), other->GetActiveView()->GetSafeHwnd());
}

// Alt that was part of a combination (Alt+Backspace, a click with Alt held) or
// whose menu has closed again selects nothing when it is released.
TEST_F(MenuKeyboard, AltReleasedAfterAnotherKeyOrAMenuSelectsNothing)
{
    KeyDown(VK_MENU);
    PressKey(VK_BACK);
    KeyUp(VK_MENU);
    Pump();
    EXPECT_FALSE(Highlighted(0));

    Script([&] { PressKey(VK_ESCAPE); });
    KeyDown(VK_MENU);
    KeyDown('F');
    KeyUp('F');
    Pump();
    KeyUp(VK_MENU);
    Pump();
    EXPECT_FALSE(platform::IsTrackingMenu());
    EXPECT_FALSE(Highlighted(0));
    EXPECT_EQ(::GetFocus(), View());
}

} // namespace
