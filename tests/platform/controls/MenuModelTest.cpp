// Menu handles and items without windows: building, finding by id and position,
// states, and the lifetime of pop-ups.
#include <gtest/gtest.h>

#include <string>

#include "platform/controls/MenuApi.h"
#include "platform/controls/PopupMenuWnd.h"

namespace {

// File(New 1, separator, Open 2) and View(Style sub-menu(Style1 10, Style2 11), Reset 12).
struct MenuFixture : ::testing::Test {
    HMENU bar = CreateMenu();
    HMENU file = CreatePopupMenu();
    HMENU view = CreatePopupMenu();
    HMENU style = CreatePopupMenu();

    void SetUp() override
    {
        ASSERT_TRUE(AppendMenu(file, MF_STRING, 1, "&New"));
        ASSERT_TRUE(AppendMenu(file, MF_SEPARATOR, 0, nullptr));
        ASSERT_TRUE(AppendMenu(file, MF_STRING, 2, "&Open..."));
        ASSERT_TRUE(AppendMenu(style, MF_STRING, 10, "Style1"));
        ASSERT_TRUE(AppendMenu(style, MF_STRING, 11, "Style2"));
        ASSERT_TRUE(AppendMenu(view, MF_POPUP, reinterpret_cast<UINT_PTR>(style), "Use &Themes"));
        ASSERT_TRUE(AppendMenu(view, MF_STRING, 12, "&Reset"));
        ASSERT_TRUE(AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(file), "&File"));
        ASSERT_TRUE(AppendMenu(bar, MF_POPUP, reinterpret_cast<UINT_PTR>(view), "&View"));
    }
    void TearDown() override { DestroyMenu(bar); }

    static std::string Text(HMENU menu, UINT item, UINT flags)
    {
        char buffer[64];
        int n = GetMenuString(menu, item, buffer, sizeof buffer, flags);
        return std::string(buffer, static_cast<size_t>(n));
    }
};

TEST_F(MenuFixture, IdsPositionsAndSubMenus)
{
    EXPECT_EQ(GetMenuItemCount(bar), 2);
    EXPECT_EQ(GetMenuItemCount(file), 3);
    EXPECT_EQ(GetSubMenu(bar, 1), view);
    EXPECT_EQ(GetSubMenu(view, 0), style);
    EXPECT_EQ(GetSubMenu(file, 0), nullptr);
    EXPECT_EQ(GetMenuItemID(file, 0), 1u);
    EXPECT_EQ(GetMenuItemID(file, 1), 0u) << "separators have id 0";
    EXPECT_EQ(GetMenuItemID(bar, 0), static_cast<UINT>(-1)) << "pop-ups have no id";
    EXPECT_EQ(GetMenuItemID(file, 3), static_cast<UINT>(-1));
    // A command id is found in nested pop-ups of the bar.
    EXPECT_EQ(Text(bar, 11, MF_BYCOMMAND), "Style2");
    EXPECT_EQ(Text(bar, 1, MF_BYPOSITION), "&View");
    EXPECT_EQ(GetMenuState(bar, 0, MF_BYPOSITION) >> 8, 3u) << "a pop-up's state holds its item count";
}

TEST_F(MenuFixture, StringCopyIsBoundedAndLengthQueryWorks)
{
    char small[4] = {'x', 'x', 'x', 'x'};
    EXPECT_EQ(GetMenuString(file, 2, small, sizeof small, MF_BYCOMMAND), 3);
    EXPECT_STREQ(small, "&Op");
    EXPECT_EQ(GetMenuString(file, 2, nullptr, 0, MF_BYCOMMAND), 8);
    EXPECT_EQ(GetMenuString(file, 99, small, sizeof small, MF_BYCOMMAND), 0);
}

// The text the bar and the pop-ups draw comes whole, however long, and a missing
// item or menu gives an empty text.
TEST_F(MenuFixture, ItemTextForDrawingIsWhole)
{
    const std::string longText = std::string(700, 'x') + "\xc3\xa9nd\tCtrl+E";
    ASSERT_TRUE(AppendMenu(file, MF_STRING, 3, longText.c_str()));
    EXPECT_EQ(std::string(platform::MenuItemText(file, 3)), longText);
    EXPECT_EQ(std::string(platform::MenuItemText(bar, 0)), "&File");
    EXPECT_EQ(std::string(platform::MenuItemText(file, 1)), "") << "separator";
    EXPECT_EQ(std::string(platform::MenuItemText(file, 9)), "");
    EXPECT_EQ(std::string(platform::MenuItemText(nullptr, 0)), "");
}

TEST_F(MenuFixture, CheckAndEnableReturnPreviousState)
{
    EXPECT_EQ(CheckMenuItem(bar, 10, MF_BYCOMMAND | MF_CHECKED), MF_UNCHECKED);
    EXPECT_EQ(CheckMenuItem(bar, 10, MF_BYCOMMAND | MF_UNCHECKED), MF_CHECKED);
    EXPECT_EQ(EnableMenuItem(bar, 12, MF_BYCOMMAND | MF_GRAYED), MF_ENABLED);
    EXPECT_EQ(GetMenuState(view, 1, MF_BYPOSITION) & MF_GRAYED, MF_GRAYED);
    EXPECT_EQ(EnableMenuItem(view, 1, MF_BYPOSITION | MF_ENABLED), MF_GRAYED);
    EXPECT_EQ(CheckMenuItem(bar, 77, MF_BYCOMMAND | MF_CHECKED), MENU_FAILED);
    EXPECT_EQ(EnableMenuItem(file, 9, MF_BYPOSITION), MENU_FAILED);
    EXPECT_TRUE(CheckMenuRadioItem(style, 10, 11, 11, MF_BYCOMMAND));
    EXPECT_EQ(GetMenuState(style, 10, MF_BYCOMMAND) & MF_CHECKED, 0u);
    EXPECT_EQ(GetMenuState(style, 11, MF_BYCOMMAND) & MF_CHECKED, MF_CHECKED);
}

TEST_F(MenuFixture, InsertModifyDeleteRemove)
{
    // Before the command 2 (searched through the bar), and appended by position -1.
    EXPECT_TRUE(InsertMenu(bar, 2, MF_BYCOMMAND | MF_STRING, 3, "&Close"));
    EXPECT_EQ(GetMenuItemID(file, 2), 3u);
    EXPECT_TRUE(InsertMenu(file, static_cast<UINT>(-1), MF_BYPOSITION | MF_STRING, 4, "E&xit"));
    EXPECT_EQ(GetMenuItemID(file, 4), 4u);
    EXPECT_FALSE(InsertMenu(file, 55, MF_BYCOMMAND, 5, "x"));

    EXPECT_TRUE(ModifyMenu(file, 0, MF_BYPOSITION | MF_STRING, 6, "Fresh"));
    EXPECT_EQ(Text(file, 6, MF_BYCOMMAND), "Fresh");

    // Removing keeps the pop-up alive, deleting destroys it.
    EXPECT_TRUE(RemoveMenu(view, 0, MF_BYPOSITION));
    EXPECT_TRUE(IsMenu(style));
    EXPECT_TRUE(AppendMenu(view, MF_POPUP, reinterpret_cast<UINT_PTR>(style), "Again"));
    EXPECT_TRUE(DeleteMenu(view, 1, MF_BYPOSITION));
    EXPECT_FALSE(IsMenu(style));
    EXPECT_EQ(GetMenuItemCount(view), 1);
    EXPECT_FALSE(DeleteMenu(view, 5, MF_BYPOSITION));
}

TEST(MenuHandles, DestroyFreesNestedMenusAndBadHandlesFail)
{
    HMENU outer = CreatePopupMenu();
    HMENU inner = CreatePopupMenu();
    ASSERT_TRUE(AppendMenu(outer, MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "Inner"));
    EXPECT_FALSE(AppendMenu(outer, MF_POPUP, reinterpret_cast<UINT_PTR>(outer), "Self"));
    EXPECT_TRUE(DestroyMenu(outer));
    EXPECT_FALSE(IsMenu(inner));
    // Every call on a dead or null handle fails cleanly.
    EXPECT_FALSE(DestroyMenu(outer));
    EXPECT_FALSE(AppendMenu(outer, MF_STRING, 1, "x"));
    EXPECT_FALSE(AppendMenu(nullptr, MF_STRING, 1, "x"));
    EXPECT_FALSE(AppendMenu(CreatePopupMenu(), MF_POPUP, reinterpret_cast<UINT_PTR>(inner), "dead"));
    EXPECT_EQ(GetMenuItemCount(outer), -1);
    EXPECT_EQ(GetSubMenu(nullptr, 0), nullptr);
    EXPECT_EQ(CheckMenuItem(outer, 1, MF_CHECKED), MENU_FAILED);
    HMENU fresh = CreatePopupMenu();
    EXPECT_NE(fresh, outer) << "handles are never reused";
    DestroyMenu(fresh);
}

} // namespace

namespace {

// An object of static lifetime that owns a menu, like an application object kept in
// a global: it is built before the menu table and destroyed after it would be, so
// the table must outlive every static owner. A fault here crashes the program at
// exit, which fails the test run.
struct MenuOwnedUntilExit {
    HMENU menu = nullptr;
    ~MenuOwnedUntilExit()
    {
        if (menu)
            DestroyMenu(menu);
    }
} g_menuOwnedUntilExit;

TEST(MenuStore, MenusMayBeDestroyedByStaticOwnersAtExit)
{
    g_menuOwnedUntilExit.menu = CreatePopupMenu();
    ASSERT_NE(g_menuOwnedUntilExit.menu, nullptr);
}

} // namespace
