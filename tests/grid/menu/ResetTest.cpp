// The reset behind View > Reset: cells back to their backup records, columns and
// rows back to the saved or default sizes, on every sheet.
#include <gtest/gtest.h>

#include <string>

#include "grid/control/VekCtrl.h"
#include "support/HeadlessFixture.h"

namespace {

// A control whose setup fills two sheets; with keepState it keeps that state to
// reset to.
class SetupCtrl : public CVekCtrl {
public:
    // Each sheet gets its own text in cell 0,0, so a test can tell whose backup came back. The
    // sizes 120 and 33 differ from the defaults 75 and 20 that the tests expect, so a reset to the
    // saved state cannot be mistaken for one to the defaults.
    void OnSheetSetup(int sheet) override
    {
        SetNumberCols(4);
        SetNumberRows(5);
        QuickSetText(0, 0, sheet == 0 ? "first" : "second");
        SetColWidth(1, 120);
        SetRowHeight(2, 33);
    }
};

class ResetTest : public HeadlessTest {
protected:
    void Create(bool keepState)
    {
        frame = CreateFrame(CRect(0, 0, 420, 320));
        // Set before CreateGrid, because CreateGrid decides by this flag whether to keep what the
        // setup left.
        ctrl.m_keepResetState = keepState;
        ctrl.SetNumberSheets(2);
        CRect rect(0, 0, 400, 300);
        ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 1));
        // The setup and backup calls take effect on the current sheet, so sheet 1 has to be
        // selected before it is filled and saved by hand.
        ctrl.SetSheetNumber(1);
        ctrl.OnSheetSetup(1);
        if (keepState) {
            ctrl.BackupAllCells();
            ctrl.BackupSizes();
        }
        // The tests count on starting from sheet 0.
        ctrl.SetSheetNumber(0);
        RunUntilIdle();
    }

    // Changes made after setup, on both sheets.
    void Edit()
    {
        // Sheet 0 comes last so that it is the current sheet when a test calls the reset.
        for (int sheet : {1, 0}) {
            ctrl.SetSheetNumber(sheet);
            ctrl.QuickSetText(0, 0, "edited");
            // The setup never stores this cell, so it has no backup to return to.
            ctrl.QuickSetText(2, 3, "new");
            ctrl.SetColWidth(0, 40);
            ctrl.SetColWidth(1, 200);
            ctrl.SetRowHeight(2, 50);
        }
    }

    std::string Text(int col, long row) { return ctrl.QuickGetText(col, row); }

    CWnd* frame = nullptr;
    SetupCtrl ctrl;
};

TEST_F(ResetTest, WithoutKeptStateEverySizeReturnsToTheDefault)
{
    Create(false);
    Edit();
    EXPECT_EQ(ctrl.Reset(), 0);
    for (int sheet : {0, 1}) {
        ctrl.SetSheetNumber(sheet);
        // Column 1 went from 75 to 120 in the setup and to 200 in Edit; with nothing kept, both
        // changes give way to 75.
        for (int col = 0; col < 4; ++col)
            EXPECT_EQ(ctrl.GetColWidth(col), 75) << "sheet " << sheet << " column " << col;
        EXPECT_EQ(ctrl.GetRowHeight(2), 20) << "sheet " << sheet;
        EXPECT_EQ(Text(0, 0), "edited") << "a cell without a backup stays as it is";
    }
}

TEST_F(ResetTest, KeptStateBringsBackSetupCellsAndSizesOnEverySheet)
{
    Create(true);
    Edit();
    EXPECT_EQ(ctrl.Reset(), 0);
    EXPECT_EQ(ctrl.GetSheetNumber(), 0) << "the current sheet stays current";
    const char* setupText[] = {"first", "second"};
    for (int sheet : {0, 1}) {
        ctrl.SetSheetNumber(sheet);
        EXPECT_EQ(Text(0, 0), setupText[sheet]) << "sheet " << sheet;
        EXPECT_EQ(Text(2, 3), "new") << "a cell stored after setup has no backup";
        EXPECT_EQ(ctrl.GetColWidth(0), 75) << "sheet " << sheet;
        EXPECT_EQ(ctrl.GetColWidth(1), 120) << "sheet " << sheet;
        EXPECT_EQ(ctrl.GetRowHeight(2), 33) << "sheet " << sheet;
        EXPECT_EQ(ctrl.GetRowHeight(1), 20) << "sheet " << sheet;
    }
    // The backups survive a reset: a second one restores again.
    ctrl.SetSheetNumber(0);
    ctrl.QuickSetText(0, 0, "again");
    ctrl.Reset();
    EXPECT_EQ(Text(0, 0), "first");
}

TEST_F(ResetTest, ResetOfTheCurrentSheetOnlyLeavesTheOthers)
{
    Create(true);
    Edit();
    // FALSE limits the reset to the current sheet, which Edit left at 0; sheet 1 must still show
    // the edited text and width.
    ctrl.ResetAll(FALSE);
    EXPECT_EQ(Text(0, 0), "first");
    EXPECT_EQ(ctrl.GetColWidth(1), 120);
    ctrl.SetSheetNumber(1);
    EXPECT_EQ(Text(0, 0), "edited");
    EXPECT_EQ(ctrl.GetColWidth(1), 200);
}

// CreateGrid itself keeps the state the setup left when asked to.
TEST_F(ResetTest, CreateGridKeepsTheSetupState)
{
    frame = CreateFrame(CRect(0, 0, 420, 320));
    ctrl.m_keepResetState = true;
    CRect rect(0, 0, 400, 300);
    // No backup is taken by hand here, unlike in Create, so "first" and 120 can only come from the
    // state CreateGrid kept.
    ASSERT_TRUE(ctrl.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 1));
    ctrl.QuickSetText(0, 0, "edited");
    ctrl.SetColWidth(1, 200);
    ctrl.Reset();
    EXPECT_EQ(Text(0, 0), "first");
    EXPECT_EQ(ctrl.GetColWidth(1), 120);
}

TEST_F(ResetTest, ResetClosesAnOpenEditorWithoutStoringIt)
{
    Create(true);
    ctrl.QuickSetText(0, 0, "edited");
    // The editor opens over "edited" with a typed x, so neither the old text nor the typed one may
    // survive.
    ASSERT_EQ(ctrl.StartEdit(0, 0, 'x'), 0);
    ctrl.Reset();
    // Lets queued messages run first, so that a late store by the closing editor would show up in
    // the checks.
    RunUntilIdle();
    EXPECT_EQ(ctrl.m_editInProgress, 0);
    EXPECT_EQ(Text(0, 0), "first");
}

// After a reset every cell of the range has a stored record.
TEST_F(ResetTest, ResetCellsStoresEveryCellOfTheRange)
{
    Create(false);
    CVekCell cell;
    EXPECT_EQ(ctrl.GetCell(3, 4, &cell), 1);
    // The corners are given from high to low; the call must still cover columns 2 to 3 and rows 3
    // to 4.
    ctrl.ResetCells(3, 4, 2, 3);
    for (int col : {2, 3})
        for (long row : {3L, 4L})
            EXPECT_EQ(ctrl.GetCell(col, row, &cell), 0) << col << "," << row;
    EXPECT_EQ(ctrl.GetCell(1, 4, &cell), 1) << "outside the range";
}

}  // namespace
