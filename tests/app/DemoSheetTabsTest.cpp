// The demonstration's two sheets behind its tab strip, and its find dialog, on
// the headless host: a click on "Defaults" shows the sheet of the grid's own
// defaults, "Cell Types" brings the catalogue back as it was left; pictures of
// both in the three looks and of the dialogs over the catalogue.
#include <gtest/gtest.h>

#include <string>

#include "DemoGridFixture.h"
#include "platform/controls/CFindReplaceDialog.h"
#include "support/DialogDriver.h"

namespace {

class DemoSheetTabs : public DemoGridTest {
protected:
    void ClickTab(int index)
    {
        CVekTab* tab = grid.m_tab;
        ClickClient(tab, CPoint(tab->TabLeft(index) + tab->m_tabWidth[index] / 2, 8));
        RunUntilIdle();
    }
};

TEST_F(DemoSheetTabs, TheDefaultsTabShowsTheSecondSheetAndBack)
{
    ASSERT_EQ(grid.GetTabCount(), 2);
    EXPECT_STREQ(grid.m_tab->m_tabLabel[0], "Cell Types");
    EXPECT_STREQ(grid.m_tab->m_tabLabel[1], "Defaults");
    EXPECT_GT(grid.GetTabWidth(), 0);
    ShowRow(26);
    MakeCurrent(2, 28);
    // The catalogue's grey heading row of "Radio Button" at the top.
    const COLORREF heading = CellPixel(3, 26, 4, 4);
    EXPECT_EQ(heading, RGB(240, 240, 240));

    ClickTab(1);
    EXPECT_EQ(grid.GetSheetNumber(), 1);
    EXPECT_EQ(grid.GetNumberCols(), 8);
    EXPECT_EQ(grid.m_GI->m_sideHdgWidth, 40) << "the grid's own side heading";
    EXPECT_EQ(grid.GetColWidth(0), 75);
    EXPECT_EQ(CellPixel(3, 0, 4, 4), RGB(255, 255, 255)) << "plain white cells";
    EXPECT_EQ(grid.m_tab->m_currentTab, 1);

    ClickTab(0);
    EXPECT_EQ(grid.GetSheetNumber(), 0);
    EXPECT_EQ(grid.GetTopRow(), 26);
    EXPECT_EQ(grid.GetCurrentCol(), 2);
    EXPECT_EQ(grid.GetCurrentRow(), 28);
    EXPECT_STREQ(grid.QuickGetText(-1, 26), "Radio Button");
    EXPECT_EQ(CellPixel(3, 26, 4, 4), heading);
}

TEST_F(DemoSheetTabs, Pictures)
{
    static const char* const kLooks[] = {"classic", "style1", "style2"};
    for (int sheet = 0; sheet < 2; ++sheet) {
        ClickTab(sheet);
        for (int look = 0; look < 3; ++look) {
            UseLook(look);
            EXPECT_FALSE(SaveScreenshot(std::string(sheet == 0 ? "tabs_catalogue_" : "tabs_defaults_") +
                                        kLooks[look])
                             .empty());
        }
        UseLook(0);
    }
    ClickTab(0);
    for (int replace = 0; replace < 2; ++replace) {
        ASSERT_EQ(grid.OpenFindDialog(replace), 0);
        testsupport::DialogDriver dialog(*this, grid.m_findDialog->GetSafeHwnd());
        dialog.TypeInto(IDC_FIND_WHAT, "Text");
        if (replace)
            dialog.TypeInto(IDC_REPLACE_WITH, "Words");
        dialog.Click(IDC_MATCH_CASE);
        dialog.Click(IDOK);
        RunUntilIdle();
        EXPECT_STREQ(grid.QuickGetText(grid.GetCurrentCol(), grid.GetCurrentRow()), "Text");
        EXPECT_FALSE(SaveScreenshot(replace ? "find_replace_dialog" : "find_dialog").empty());
    }
}

}  // namespace
