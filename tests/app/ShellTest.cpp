// The Zorvel program on the headless host: start-up with a maximised document
// window whose grid fills its view, menus with and without a document, Ctrl+N,
// the theme commands on every open grid with their check marks, Reset and the
// About box.
#include <gtest/gtest.h>

#include "ZorvelFixture.h"
#include "app/AppIds.h"
#include "grid/themes/VekThemes.h"
#include "platform/base/VirtualKeys.h"
#include "platform/controls/CMenu.h"
#include "platform/controls/MenuApi.h"
#include "platform/framework/CMDIChildWnd.h"
#include "platform/framework/CMDIClientWnd.h"
#include "platform/window/CClientDC.h"

namespace {

// Compared whole with MenuBarItems(), so order and ampersands count. View is at index 1 without a
// document and at index 2 with one; the fixed indexes in Checked() need a document open.
const std::vector<std::string> kNoDocumentMenus = {"&File", "&View", "&Help"};
const std::vector<std::string> kDocumentMenus = {"&File", "&Edit", "&View", "&Window", "&Help"};

class ZorvelShell : public ZorvelTest {
protected:
    // The theme style and switch belong to CVekThemes and outlive the application, so they are put
    // back for the next test, after StopApp() has taken the grids down.
    void TearDown() override
    {
        StopApp();
        CVekThemes::SetThemeStyle(0);
        CVekThemes::SetUseThemes(false);
    }

    // The cell area of a view's grid, every other pixel.
    std::vector<COLORREF> Render(CMDIChildWnd* child)
    {
        CZorvelView* view = ViewOf(child);
        std::vector<COLORREF> pixels;
        if (!view)
            return pixels;
        CRect r;
        view->m_grid.m_grid->GetClientRect(&r);
        CClientDC dc(view->m_grid.m_grid);
        // Samples go row by row: a 100 x 60 area gives 30 rows of 50, 1500 in all. Two pictures
        // can be compared only while the window keeps its size.
        for (int y = 0; y < r.bottom; y += 2) {
            for (int x = 0; x < r.right; x += 2)
                pixels.push_back(dc.GetPixel(x, y));
        }
        return pixels;
    }

    // Which of Style1, Style2 and None carry a check mark once their menu is updated.
    std::string Checked()
    {
        HMENU themes = SubMenu(2, 2);
        // The update sets the check marks; states read before it could still be those of the
        // previous command.
        Main()->UpdateMenuItems(CMenu::FromHandle(themes));
        std::string checked;
        for (UINT id : {ID_VIEW_STYLE1, ID_VIEW_STYLE2, ID_VIEW_NOTHEMES})
            checked += (::GetMenuState(themes, id, MF_BYCOMMAND) & MF_CHECKED) ? "x" : "-";
        return checked;
    }

    void CtrlN()
    {
        // Ctrl has to come up again, or the next key a test presses would still be a Ctrl
        // combination.
        KeyDown(VK_CONTROL);
        PressKey('N');
        KeyUp(VK_CONTROL);
        Pump();
    }
};

TEST_F(ZorvelShell, StartsWithAMaximisedDocumentWhoseGridFillsTheView)
{
    StartApp();
    ASSERT_EQ(Children().size(), 1u);
    CMDIChildWnd* child = Children()[0];
    EXPECT_TRUE(child->IsZoomedChild());
    CZorvelView* view = ViewOf(child);
    ASSERT_NE(view, nullptr);
    // GetWindowRect gives screen coordinates, while GetClientRect starts at 0,0, so both client
    // rectangles are moved to the screen before they are compared.
    CRect viewClient, gridRect, mdiClient;
    view->GetClientRect(&viewClient);
    view->ClientToScreen(&viewClient);
    view->m_grid.GetWindowRect(&gridRect);
    Main()->GetClient()->GetClientRect(&mdiClient);
    Main()->GetClient()->ClientToScreen(&mdiClient);
    EXPECT_EQ(gridRect, viewClient);
    EXPECT_EQ(viewClient, mdiClient) << "maximised: the view covers the MDI client";
    EXPECT_EQ(view->m_grid.GetDlgCtrlID(), static_cast<int>(IDC_DEMO_GRID));
    // Column comes first, then row: -1 is the heading column left of column 0.
    EXPECT_STREQ(view->m_grid.QuickGetText(-1, 1), "Standard");

    EXPECT_EQ(WindowText(Main()), "Zorvel - Zorvel1");
    EXPECT_EQ(MenuBarItems(), kDocumentMenus);
    EXPECT_EQ(Main()->m_wndToolBar.GetCount(), 11);
    EXPECT_EQ(Main()->m_wndStatusBar.GetCount(), 4);
    EXPECT_STREQ(Main()->m_wndStatusBar.GetPaneText(0), "Ready");
    EXPECT_TRUE(CVekThemes::GetUseThemes()) << "the main frame wants the visual styles";
}

TEST_F(ZorvelShell, MenusFollowTheDocumentsAndCtrlNOpensAnotherGrid)
{
    StartApp();
    Command(ID_FILE_CLOSE);
    EXPECT_TRUE(Children().empty());
    EXPECT_EQ(MenuBarItems(), kNoDocumentMenus);
    EXPECT_EQ(WindowText(Main()), "Zorvel");

    CtrlN();
    CtrlN();
    ASSERT_EQ(Children().size(), 2u);
    EXPECT_EQ(MenuBarItems(), kDocumentMenus);
    // The start-up document took number 1, and closing it does not free the number: the two new
    // ones are 2 and 3, the last one active.
    EXPECT_EQ(WindowText(Main()), "Zorvel - Zorvel3");
    EXPECT_TRUE(Children()[0]->IsZoomedChild());
    // Each window has a grid of its own with the same sheet.
    CZorvelView* first = ViewOf(Children()[0]);
    CZorvelView* second = ViewOf(Children()[1]);
    ASSERT_TRUE(first && second);
    EXPECT_NE(&first->m_grid, &second->m_grid);
    EXPECT_STREQ(second->m_grid.QuickGetText(8, 3), "Shows Ellipsis if text is too long");
    EXPECT_STREQ(first->m_grid.QuickGetText(8, 3), "Shows Ellipsis if text is too long");
}

TEST_F(ZorvelShell, ThemeCommandsRedrawEveryOpenGridAndMoveTheCheckMark)
{
    StartApp();
    Command(ID_FILE_NEW);
    // Tiled, both grids are in view at once; maximised, one document would cover the other.
    Command(ID_WINDOW_TILE_HORZ);
    RunUntilIdle();
    ASSERT_EQ(Children().size(), 2u);
    EXPECT_EQ(Checked(), "x--");
    ASSERT_TRUE(CVekThemes::ThemesActive());
    const std::vector<COLORREF> styleOne[] = {Render(Children()[0]), Render(Children()[1])};

    // Each step picks a style other than the one before, so each picture must change. The last
    // returns to Style1, so its picture can be held against styleOne.
    struct Step {
        UINT command;
        const char* checked;
        const char* picture;  // kept in the test output for people to look at
    } steps[] = {{ID_VIEW_STYLE2, "-x-", "zorvel_style2"},
                 {ID_VIEW_NOTHEMES, "--x", "zorvel_classic"},
                 {ID_VIEW_STYLE1, "x--", "zorvel_style1"}};
    std::vector<COLORREF> previous[] = {styleOne[0], styleOne[1]};
    for (const Step& step : steps) {
        SCOPED_TRACE(step.command);
        Command(step.command);
        RunUntilIdle();
        EXPECT_EQ(Checked(), step.checked);
        SaveScreenshot(step.picture);
        for (size_t i = 0; i < 2; ++i) {
            std::vector<COLORREF> now = Render(Children()[i]);
            EXPECT_NE(now, previous[i]) << "grid " << i << " did not change its drawing";
            previous[i] = std::move(now);
        }
    }
    EXPECT_EQ(previous[0], styleOne[0]) << "back to the first style, the same picture";
    EXPECT_EQ(previous[1], styleOne[1]);
}

TEST_F(ZorvelShell, ResetReturnsTheActiveGridToDefaultSizes)
{
    StartApp();
    CCellTypeDemoGrid& grid = ViewOf(Children()[0])->m_grid;
    // 180 differs from the default of 75, so the width checked below can only come from the reset.
    grid.SetColWidth(4, 180);
    Command(ID_VIEW_RESET);
    EXPECT_EQ(grid.GetColWidth(4), 75);
    EXPECT_EQ(grid.GetColWidth(0), 75);
    EXPECT_EQ(grid.GetRowHeight(2), 20);
    EXPECT_STREQ(grid.QuickGetText(4, 5), "Right Center") << "cells stay";
}

// At start-up and after Ctrl+N the new sheet has the keyboard: a key moves its
// current cell without a click first.
TEST_F(ZorvelShell, TheActiveDocumentsSheetHasTheKeyboard)
{
    StartApp();
    for (int document = 0; document < 2; ++document) {
        SCOPED_TRACE(document);
        // Asked again in each pass, since the Ctrl+N that ends the first pass puts a new document
        // in front. The document opened at the end of the second pass is not examined.
        CCellTypeDemoGrid& grid = ViewOf(Main()->MDIGetActive())->m_grid;
        EXPECT_EQ(CWnd::GetFocus(), grid.m_grid) << "the cell area has the focus";
        const long row = grid.GetCurrentRow();
        PressKey(VK_DOWN);
        Pump();
        EXPECT_EQ(grid.GetCurrentRow(), row + 1);
        CtrlN();
    }
}

TEST_F(ZorvelShell, AboutBoxShowsTheVersion)
{
    StartApp();
    std::string texts;
    // Queued before the command, because About runs a modal loop: Command() returns only once the
    // box is closed, and this scripted step closes it. It writes into texts, which must still
    // exist then.
    AnswerBox(&texts);
    Command(ID_APP_ABOUT);
    // The caption is the first line and each control's text a line of its own, so the line break
    // in the search pins the end of the text: 1.0 would not match 1.01.
    EXPECT_NE(texts.find("About Zorvel\n"), std::string::npos) << texts;
    EXPECT_NE(texts.find("Zorvel Version 1.0\n"), std::string::npos) << texts;
    EXPECT_TRUE(Main()->IsWindowEnabled()) << "the modal loop ended";
}

} // namespace
