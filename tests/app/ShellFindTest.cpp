// Edit > Find and Replace in the program on the headless host: the menu items and
// their accelerators, the dialog the keys open over the active grid, a search
// typed as a user types it, and a document closed while its dialog is open.
#include <gtest/gtest.h>

#include <string>

#include "ZorvelFixture.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CFindReplaceDialog.h"
#include "platform/controls/MenuApi.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/FrameworkIds.h"
#include "platform/window/WindowApi.h"

namespace {

class ZorvelFind : public ZorvelTest {
protected:
    void CtrlKey(UINT key)
    {
        KeyDown(VK_CONTROL);
        PressKey(key);
        KeyUp(VK_CONTROL);
        Pump();
    }
    // The visible top-level windows with this caption.
    int Windows(const char* caption)
    {
        int count = 0;
        for (HWND w = ::GetTopWindow(nullptr); w; w = ::GetWindow(w, GW_HWNDNEXT))
            count += WindowText(CWnd::FromHandle(w)) == caption && ::IsWindowVisible(w) ? 1 : 0;
        return count;
    }
    CCellTypeDemoGrid& Grid() { return ViewOf(Children()[0])->m_grid; }
    std::string CurrentText()
    {
        const char* text = Grid().QuickGetText(Grid().GetCurrentCol(), Grid().GetCurrentRow());
        return text ? text : "";
    }
};

TEST_F(ZorvelFind, EditMenuOffersFindAndReplace)
{
    StartApp();
    HMENU edit = SubMenu(1);
    std::string items;
    for (UINT id : {ID_EDIT_FIND, ID_EDIT_REPLACE}) {
        char text[64] = {};
        ::GetMenuString(edit, id, text, sizeof text, MF_BYCOMMAND);
        items += std::string(text) + "|";
    }
    EXPECT_EQ(items, "&Find...\tCtrl+F|R&eplace...\tCtrl+H|");
}

// Ctrl+F gives one Find dialog however often it is pressed; the typed word and
// Enter make the first cell holding it current, searching the whole catalogue.
TEST_F(ZorvelFind, CtrlFOpensTheDialogAndEnterFindsACell)
{
    StartApp();
    CtrlKey('F');
    CtrlKey('F');
    EXPECT_EQ(Windows("Find"), 1);
    ASSERT_NE(Grid().m_findDialog, nullptr);
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(Grid().m_findDialog->GetSafeHwnd(), IDC_FIND_WHAT));
    Type("bitmap");
    PressKey(VK_RETURN);
    Pump();
    EXPECT_EQ(CurrentText(), "Full bitmap support");
    EXPECT_EQ(Grid().GetCurrentCol(), 1);
    EXPECT_EQ(Grid().GetCurrentRow(), 7);

    // Back in the grid (keys typed in the dialog are the dialog's), Ctrl+H.
    ClickClient(Grid().m_grid, CPoint(200, 30));
    Pump();
    CtrlKey('H');
    EXPECT_EQ(Windows("Find"), 0);
    EXPECT_EQ(Windows("Replace"), 1) << "one dialog, now the replace dialog";
}

// The document's grid goes with its window; it takes the dialog along and the
// program goes on with the next document.
TEST_F(ZorvelFind, ClosingTheDocumentClosesItsDialog)
{
    StartApp();
    CtrlKey('H');
    ASSERT_EQ(Windows("Replace"), 1);
    HWND dialog = Grid().m_findDialog->GetSafeHwnd();
    Command(ID_FILE_CLOSE);
    EXPECT_TRUE(Children().empty());
    EXPECT_FALSE(::IsWindow(dialog));
    EXPECT_EQ(Windows("Replace"), 0);
    CtrlKey('N');
    ASSERT_EQ(Children().size(), 1u);
    CtrlKey('F');
    EXPECT_EQ(Windows("Find"), 1);
    EXPECT_NE(Grid().m_findDialog, nullptr);
}

}  // namespace
