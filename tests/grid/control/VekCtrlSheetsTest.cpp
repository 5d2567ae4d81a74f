// The control object before and without its window: construction, sheets, the data
// source registry and the defaults every sheet starts with.
#include <gtest/gtest.h>

#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "support/ControlSheet.h"

namespace {

// The current sheet is reached through the control's own pointer and through one in each part. All
// of them must name the same sheet, or the parts would work on different data.
TEST(VekCtrlConstruction, OneSheetWiredToEveryPart)
{
    RecordingCtrl ctrl;
    ASSERT_EQ(ctrl.m_constructFailed, 0);
    EXPECT_EQ(ctrl.m_numberSheets, 1);
    EXPECT_EQ(ctrl.GetSheetNumber(), 0);
    CVekGridInfo* gi = ctrl.m_GI;
    ASSERT_NE(gi, nullptr);
    EXPECT_EQ(gi, ctrl.m_sheets[0]);
    for (CVekChildWnd* child : std::initializer_list<CVekChildWnd*>{
             ctrl.m_grid, ctrl.m_topHdg, ctrl.m_sideHdg, ctrl.m_cnrBtn, ctrl.m_tab}) {
        EXPECT_EQ(child->m_ctrl, &ctrl);
        EXPECT_EQ(child->m_GI, gi);
    }
    // The scroll bars are scroll-bar controls with the same two links.
    EXPECT_EQ(ctrl.m_vScroll->m_ctrl, &ctrl);
    EXPECT_EQ(ctrl.m_vScroll->m_GI, gi);
    EXPECT_EQ(ctrl.m_hScroll->m_ctrl, &ctrl);
    EXPECT_EQ(ctrl.m_hScroll->m_GI, gi);
    EXPECT_EQ(ctrl.m_print->m_GI, gi);
    EXPECT_EQ(ctrl.m_hint->m_ctrl, &ctrl);
    EXPECT_EQ(ctrl.m_editCtrl.m_ctrl, &ctrl);
    EXPECT_EQ(ctrl.m_maskedEditCtrl.m_ctrl, &ctrl);
    EXPECT_EQ(ctrl.GetEditClass(), &ctrl.m_editCtrl);
    EXPECT_EQ(gi->m_maskEditClass, &ctrl.m_maskedEditCtrl);
    EXPECT_EQ(gi->m_memDataSource->m_ctrl, &ctrl);
    EXPECT_EQ(gi->m_defDataSource, gi->m_memDataSource);
    EXPECT_TRUE(gi->m_paintEnabled);

    // The built-in types hold the fixed indexes 0–3.
    CVekCellType* builtIn[] = {&ctrl.m_normalType, &ctrl.m_dropListType, &ctrl.m_checkBoxType, &ctrl.m_arrowType};
    for (long i = 0; i < 4; ++i) {
        EXPECT_EQ(builtIn[i]->m_ID, i);
        EXPECT_EQ(builtIn[i]->m_ctrl, &ctrl);
    }
    EXPECT_EQ(ctrl.GetCellType(2), &ctrl.m_checkBoxType);
}

// What a sheet holds before the application has changed anything. The scroll bar sizes are
// compared with the system metrics instead of fixed numbers, as they depend on the host.
TEST(VekCtrlConstruction, SheetDefaults)
{
    CVekCtrl ctrl;
    CVekGridInfo* gi = ctrl.m_GI;
    EXPECT_EQ(gi->m_currentCol, -1);
    EXPECT_EQ(gi->m_currentRow, -1);
    EXPECT_EQ(gi->m_defColWidth, 75);
    EXPECT_EQ(gi->m_defRowHeight, 20);
    EXPECT_EQ(gi->m_topHdgHeight, 20);
    EXPECT_EQ(gi->m_sideHdgWidth, 40);
    EXPECT_EQ(gi->m_vScrollWidth, GetSystemMetrics(SM_CXVSCROLL));
    EXPECT_EQ(gi->m_hScrollHeight, GetSystemMetrics(SM_CYHSCROLL));
    EXPECT_EQ(gi->m_numberTopHdgRows, 1);
    EXPECT_EQ(gi->m_sideHdgWidths, std::vector<int>{25});

    CVekCell hdg;
    ctrl.GetHeadingDefault(&hdg);
    EXPECT_EQ(hdg.GetBackColor(), GetSysColor(COLOR_BTNFACE));
    EXPECT_EQ(hdg.GetBorder(), BORDER_RAISED);
    EXPECT_EQ(hdg.GetAlignment(), ALIGN_CENTER | ALIGN_VCENTER);
    // The plain heading part. A merged read gives cells in the topmost heading row 0x20 and those
    // in the side heading 0x40, as the cell tests show.
    EXPECT_EQ(hdg.GetThemePart(), 0x80);
    LOGPEN pen{};
    // GetLogPen returns 0 on failure, and the structure would then hold nothing worth comparing.
    ASSERT_NE(gi->m_defBorderPen->GetLogPen(&pen), 0);
    EXPECT_EQ(pen.lopnColor, RGB(220, 220, 220));
}

// Valid counts run from 1 to 1024. Both limits are tried from each side except just above the
// lower one, and a refused count leaves the number of sheets as it was.
TEST(VekCtrlSheets, CountsOutsideTheLimitsAreRefused)
{
    RecordingCtrl ctrl;
    EXPECT_EQ(ctrl.SetNumberSheets(0), 1);
    EXPECT_EQ(ctrl.SetNumberSheets(1025), 1);
    EXPECT_EQ(ctrl.m_numberSheets, 1);
    EXPECT_EQ(ctrl.SetNumberSheets(1024), 0);
    EXPECT_EQ(ctrl.m_numberSheets, 1024);
}

// Each new sheet is made current for its own set-up notification, so that calls an application
// makes there reach the new sheet. Sheet 0 is not announced again, and afterwards the control and
// its parts must point back to it.
TEST(VekCtrlSheets, NewSheetsAreSetUpWhileCurrent)
{
    SheetCtrl ctrl;
    ctrl.calls.clear();
    ASSERT_EQ(ctrl.SetNumberSheets(3), 0);
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"SheetSetup 1", "SheetSetup 2"}));
    EXPECT_EQ(ctrl.setupWhileCurrent, (std::vector<bool>{true, true}));
    EXPECT_EQ(ctrl.m_GI, ctrl.m_sheets[0]) << "the previous sheet is current again";
    EXPECT_EQ(ctrl.m_grid->m_GI, ctrl.m_sheets[0]);
    // Sheets sharing a data source would overwrite each other's cells.
    EXPECT_NE(ctrl.m_sheets[1]->m_memDataSource, ctrl.m_sheets[2]->m_memDataSource);
}

TEST(VekCtrlSheets, SwitchingAndShrinkingBelowTheCurrentSheet)
{
    CVekCtrl ctrl;
    ctrl.SetNumberSheets(4);
    // Set while sheet 0 is current and expected on sheet 3 later: the width has to be carried
    // along when the sheet changes.
    ctrl.m_GI->m_tabWidth = 120;
    // With four sheets the valid numbers are 0 to 3, so these two are the nearest wrong ones.
    EXPECT_EQ(ctrl.SetSheetNumber(4), 1);
    EXPECT_EQ(ctrl.SetSheetNumber(-1), 1);
    ASSERT_EQ(ctrl.SetSheetNumber(3), 0);
    EXPECT_EQ(ctrl.GetSheetNumber(), 3);
    EXPECT_EQ(ctrl.m_GI, ctrl.m_sheets[3]);
    EXPECT_EQ(ctrl.m_tab->m_GI, ctrl.m_sheets[3]);
    EXPECT_EQ(ctrl.m_GI->m_tabWidth, 120) << "the tab strip is shared";

    // Sheet 3 is current and among those removed. The control has to move to the last remaining
    // sheet, 1, and take its parts along, or they would keep pointers to a deleted sheet.
    ASSERT_EQ(ctrl.SetNumberSheets(2), 0);
    EXPECT_EQ(ctrl.GetSheetNumber(), 1);
    EXPECT_EQ(ctrl.m_GI, ctrl.m_sheets[1]);
    EXPECT_EQ(ctrl.m_sideHdg->m_GI, ctrl.m_sheets[1]);
    EXPECT_EQ(ctrl.m_sheets.size(), 2u);
    // The surviving sheet is fully usable (a freed one would fail under the sanitizer).
    GiveSheetShape(ctrl, 2, 2);
    EXPECT_EQ(ctrl.QuickSetText(1, 1, "kept"), 0);
    EXPECT_STREQ(ctrl.QuickGetText(1, 1), "kept");
}

TEST(VekCtrlSheets, EachSheetHasItsOwnCells)
{
    CVekCtrl ctrl;
    ctrl.SetNumberSheets(2);
    GiveSheetShape(ctrl, 3, 3);
    ctrl.QuickSetText(0, 0, "first");
    ctrl.SetSheetNumber(1);
    // Rows and columns belong to the sheet as well, so the second one must be given its shape
    // before its cells can be compared.
    GiveSheetShape(ctrl, 3, 3);
    // The same position on the other sheet must be empty, and the text must be there again after
    // switching back.
    EXPECT_EQ(ctrl.QuickGetText(0, 0), nullptr);
    ctrl.SetSheetNumber(0);
    EXPECT_STREQ(ctrl.QuickGetText(0, 0), "first");
}

// ---------------------------------------------------------------------------

TEST(VekCtrlDataSources, IdsRunFromOneTo63)
{
    CVekCtrl ctrl;
    EXPECT_EQ(ctrl.AddDataSource(nullptr), -1);
    // One more than can be registered. The vector gets its full size at once because the control
    // keeps the addresses of its elements.
    std::vector<CVekMem> sources(64);
    for (int i = 0; i < 63; ++i) {
        ASSERT_EQ(ctrl.AddDataSource(&sources[i]), i + 1);
        // IDs start at 1, so element i gets i + 1 and the last accepted one, element 62, gets 63.
        EXPECT_EQ(sources[i].m_ID, i + 1);
        EXPECT_EQ(sources[i].m_ctrl, &ctrl);
    }
    EXPECT_EQ(ctrl.AddDataSource(&sources[63]), -1);
    EXPECT_EQ(sources[63].m_ctrl, nullptr) << "a refused source is left alone";
    EXPECT_EQ(sources[63].m_ID, -1);
}

// Column 2 shows column 0 of a second source. The write through the control must follow both
// settings, arriving at (0, 1) there and leaving the sheet's own source empty at (2, 1).
TEST(VekCtrlDataSources, AColumnCanShowAnotherSource)
{
    CVekCtrl ctrl;
    GiveSheetShape(ctrl, 3, 3);
    CVekMem other;
    ctrl.AddDataSource(&other);
    ctrl.m_GI->m_colInfo[2].dataSource = &other;
    ctrl.m_GI->m_colInfo[2].dataCol = 0;
    ctrl.QuickSetText(2, 1, "elsewhere");
    CVekCell cell;
    cell.SetPropertyFlags(0);
    ASSERT_EQ(other.GetCell(0, 1, &cell), 0);
    EXPECT_STREQ(cell.GetText(), "elsewhere");
    EXPECT_EQ(ctrl.m_GI->m_memDataSource->GetCell(2, 1, &cell), 1);
    EXPECT_EQ(ctrl.GetColTranslation(2), 0);
    EXPECT_EQ(ctrl.GetColTranslation(7), 7) << "beyond the columns: unchanged";
    EXPECT_EQ(ctrl.GetColTranslation(-1), -1);
}

// Column n starts out showing data column n with the text "n". Inserting or deleting in the source
// shifts the data, and the control has to adjust its translation so that each column goes on
// showing the same text.
TEST(VekCtrlDataSources, ColumnEditsInTheSourceKeepTheColumnsOnTheirData)
{
    CVekCtrl ctrl;
    GiveSheetShape(ctrl, 4, 2);
    for (int col = 0; col < 4; ++col)
        ctrl.QuickSetText(col, 0, std::to_string(col).c_str());
    CVekMem* mem = ctrl.m_GI->m_memDataSource;
    ASSERT_EQ(mem->InsertCol(1), 0);
    EXPECT_EQ(ctrl.GetColTranslation(0), 0);
    // The new data column 1 pushes the old one to 2, so sheet column 1 now reads data column 2,
    // and sheet column 3 reads data column 4.
    EXPECT_EQ(ctrl.GetColTranslation(1), 2);
    EXPECT_STREQ(ctrl.QuickGetText(1, 0), "1");
    EXPECT_STREQ(ctrl.QuickGetText(3, 0), "3");
    ASSERT_EQ(mem->DeleteCol(0), 0);
    // Column 0 has lost its own data and stays at 0, where the inserted blank column now lies.
    // Column 1 moves back from 2 to 1 and keeps its text.
    EXPECT_EQ(ctrl.GetColTranslation(0), 0);
    EXPECT_EQ(ctrl.GetColTranslation(1), 1);
    EXPECT_STREQ(ctrl.QuickGetText(1, 0), "1");
}

}  // namespace
