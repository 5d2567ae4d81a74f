// The pop-up menu: its items, opening it with the right button on every part of
// the control, the choice coming back as OnMenuCommand, and what stops it.
#include <gtest/gtest.h>

#include "MenuSheet.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/MenuApi.h"

namespace {

TEST_F(MenuTest, ItemsAndSeparators)
{
    Create();
    struct Case {
        int id;
        const char* text;
        bool separator;
    };
    // An empty text, a null text or the id -1 each make a separator, even when the other value is
    // usable. A low id such as 7 still makes an ordinary item.
    const Case cases[] = {
        {1000, "Copy", false}, {1000, "", true}, {-1, "Ignored", true}, {1001, nullptr, true}, {7, "Low id", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ctrl.AddMenuItem(c.id, c.text), 0);
    ASSERT_EQ(ctrl.m_menu.GetMenuItemCount(), 5);
    for (int i = 0; i < 5; ++i) {
        // Looked up by position because the first two cases share the id 1000.
        const UINT state = ctrl.m_menu.GetMenuState(static_cast<UINT>(i), MF_BYPOSITION);
        EXPECT_EQ((state & MF_SEPARATOR) != 0, cases[i].separator) << "item " << i;
        if (!cases[i].separator) {
            CString text;
            ctrl.m_menu.GetMenuString(static_cast<UINT>(i), text, MF_BYPOSITION);
            EXPECT_STREQ(text, cases[i].text);
            EXPECT_EQ(ctrl.m_menu.GetMenuItemID(i), static_cast<UINT>(cases[i].id));
        }
    }
    EXPECT_EQ(ctrl.EmptyMenu(), 0);
    EXPECT_EQ(ctrl.m_menu.GetMenuItemCount(), 0);
}

TEST_F(MenuTest, EmptyingAMenuNeverFilled)
{
    Create();
    // Create opens no menu, so nothing has been added yet; emptying must succeed all the same and
    // leave a menu that still takes items.
    EXPECT_EQ(ctrl.EmptyMenu(), 0);
    EXPECT_EQ(ctrl.AddMenuItem(1000, "One"), 0);
    EXPECT_EQ(ctrl.m_menu.GetMenuItemCount(), 1);
}

// Each part of the control opens the menu for its own section and cell; the
// command then reports the same place.
TEST_F(MenuTest, RightButtonOnEveryPartOpensMenuAndReportsCommand)
{
    Create();
    // Joins columns 3 to 4 of rows 4 to 5; a click anywhere in the block is to be reported as its
    // first cell, 3 4.
    ctrl.JoinCells(3, 4, 4, 5);
    struct Case {
        const char* where;
        CPoint point;
        const char* place;
    };
    RECT vBar{}, hBar{};
    ctrl.m_vScroll->GetClientRect(&vBar);
    ctrl.m_hScroll->GetClientRect(&hBar);
    // The place reads column, row, section, with -1 where a heading has no column or row. In the
    // top heading x = 75 + 40 falls in column 1, and in the side heading y = 2 * 20 + 10 falls in
    // row 2. The offset 30, 5 stays in the lower right part whether the centre is that of the
    // single cell (67, 15 of 75 x 20) or of the whole block (105, 25 of 150 x 40).
    const Case cases[] = {
        {"cell", CellCentre(2, 3), "2 3 1"},
        {"joined cell, lower right part", CellCentre(4, 5) + CPoint(30, 5), "3 4 1"},
        {"top heading", At(ctrl.m_topHdg, 75 + 40, 5), "1 -1 2"},
        {"side heading", At(ctrl.m_sideHdg, 5, 2 * 20 + 10), "-1 2 3"},
        {"corner button", At(ctrl.m_cnrBtn, 3, 3), "-1 -1 4"},
        {"horizontal bar", At(ctrl.m_hScroll, hBar.right / 2, hBar.bottom / 2), "0 0 5"},
        {"vertical bar", At(ctrl.m_vScroll, vBar.right / 2, vBar.bottom / 2), "0 0 6"},
    };
    for (const Case& c : cases) {
        ctrl.calls.clear();
        RightClickChoosing(c.point, 0);
        // Comparing the whole log also rules out a second start or command. 1000 is the id of the
        // item at index 0.
        const std::vector<std::string> expected = {std::string("MenuStart ") + c.place,
                                                   std::string("MenuCommand ") + c.place + " 1000"};
        EXPECT_EQ(ctrl.calls, expected) << c.where;
    }
}

TEST_F(MenuTest, LowIdsAndCancellingSendNoCommand)
{
    Create();
    RightClickChoosing(CellCentre(1, 1), 1);  // "Low", id 999
    RightClickChoosing(CellCentre(1, 2), -1);
    // Both menus did open, so the missing commands are due to the id below 1000 and to Escape.
    const std::vector<std::string> expected = {"MenuStart 1 1 1", "MenuStart 1 2 1"};
    EXPECT_EQ(ctrl.calls, expected);
}

TEST_F(MenuTest, SwitchedOffOrRefusedMenuDoesNotOpen)
{
    Create();
    CPoint screen = CellCentre(1, 1);
    ctrl.EnableMenu(FALSE);
    // The result tells why no menu came up: 1 for switched off, 2 for refused by OnMenuStart, 3
    // when it was allowed but could not be shown.
    EXPECT_EQ(ctrl.StartMenu(1, 1, &screen, VEK_SECTION_GRID), 1);
    Click(screen.x, screen.y, platform::input::Button::Right);
    RunUntilIdle();
    EXPECT_TRUE(ctrl.calls.empty()) << "no notification while the switch is off";

    ctrl.EnableMenu(TRUE);
    ctrl.answers["MenuStart"] = 0;
    EXPECT_EQ(ctrl.StartMenu(2, 2, &screen, VEK_SECTION_GRID), 2);
    EXPECT_EQ(ctrl.m_menuCol, -1) << "a refused menu remembers no place";
    // A missing point still gives 2 here, so the refusal is decided before the point matters; once
    // the refusal is lifted the same call gives 3.
    EXPECT_EQ(ctrl.StartMenu(2, 2, nullptr, VEK_SECTION_GRID), 2);
    ctrl.answers.erase("MenuStart");
    EXPECT_EQ(ctrl.StartMenu(2, 2, nullptr, VEK_SECTION_GRID), 3);
}

// A right click where no item was ever added shows no empty strip: tracking the
// empty menu fails, which the menu start reports as such.
TEST_F(MenuTest, MenuWithoutItemsIsNotShown)
{
    Create();
    ctrl.items.clear();
    CPoint screen = CellCentre(1, 1);
    bool popupSeen = false;
    // Should a menu open after all, Escape ends its loop, and the test fails instead of hanging.
    Script([&] { popupSeen = true; PressKey(VK_ESCAPE); });
    EXPECT_EQ(ctrl.StartMenu(1, 1, &screen, VEK_SECTION_GRID), 3);
    EXPECT_FALSE(popupSeen) << "no menu loop ran";
    // The script is expected to be unused, and it refers to the local popupSeen, so it must not
    // outlive this test.
    Host().ClearScript();
}

}  // namespace
