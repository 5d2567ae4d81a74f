// The notifications' default bodies and the plumbing that reaches them: cell types
// reporting to the control, the control's sort order reaching the data source.
#include <gtest/gtest.h>

#include "platform/base/SysColors.h"
#include "platform/base/SysMetrics.h"
#include "support/ControlSheet.h"
#include "support/MemCells.h"

namespace {

// The default answer is 1 for all the calls here except the context help ID, which is 0. The
// variables passed by address start with recognisable values, so that the checks at the end show
// the default bodies leave them alone.
TEST(VekCtrlNotify, DefaultsAllowEveryVeto)
{
    CVekCtrl ctrl;
    int size = 10;
    long row = 3;
    int col = 2;
    CWnd* edit = nullptr;
    UINT key = 'a';
    EXPECT_EQ(ctrl.OnCanMove(0, 0, 1, 1), 1);
    EXPECT_EQ(ctrl.OnCanViewMove(0, 0, 1, 1), 1);
    EXPECT_EQ(ctrl.OnCanSizeCol(0), 1);
    EXPECT_EQ(ctrl.OnCanSizeRow(0), 1);
    EXPECT_EQ(ctrl.OnCanSizeTopHdg(), 1);
    EXPECT_EQ(ctrl.OnCanSizeSideHdg(), 1);
    EXPECT_EQ(ctrl.OnTopHdgSizing(&size), 1);
    EXPECT_EQ(ctrl.OnSideHdgSizing(&size), 1);
    EXPECT_EQ(ctrl.OnTopHdgSized(&size), 1);
    EXPECT_EQ(ctrl.OnSideHdgSized(&size), 1);
    EXPECT_EQ(ctrl.OnCellTypeNotify(4, 0, 0, 1, 0), 1);
    EXPECT_EQ(ctrl.OnEditStart(0, 0, &edit), 1);
    // The edit window is still null here, so the default bodies must manage without using it.
    EXPECT_EQ(ctrl.OnEditVerify(0, 0, edit, &key), 1);
    EXPECT_EQ(ctrl.OnEditFinish(0, 0, edit, "x", 0), 1);
    EXPECT_EQ(ctrl.OnEditContinue(0, 0, &col, &row), 1);
    EXPECT_EQ(ctrl.OnMenuStart(0, 0, 1), 1);
    EXPECT_EQ(ctrl.OnColDragStart(0), 1);
    EXPECT_EQ(ctrl.OnColDragDrop(0, 1), 1);
    EXPECT_EQ(ctrl.OnGetContextHelpID(0, 0, 1), 0);
    EXPECT_EQ(size, 10);
    EXPECT_EQ(key, static_cast<UINT>('a'));
    EXPECT_EQ(col, 2);
    EXPECT_EQ(row, 3);
}

// Section 1 gets the window colour and sections 2 to 7 the button face colour. The colours are
// asked of the system, so the test does not depend on the host's colour scheme.
TEST(VekCtrlNotify, HintTextAndBackColours)
{
    CVekCtrl ctrl;
    CString text;
    EXPECT_EQ(ctrl.OnHint(2, 7, 1, &text), 1);
    EXPECT_EQ(text, "Col:2 Row:7");
    EXPECT_EQ(ctrl.OnVScrollHint(5, &text), 1);
    EXPECT_EQ(ctrl.OnGetDefBackColor(1), GetSysColor(COLOR_WINDOW));
    for (int section = 2; section <= 7; ++section)
        EXPECT_EQ(ctrl.OnGetDefBackColor(section), GetSysColor(COLOR_BTNFACE)) << section;
}

// The result is negative when the first record comes first. Flag 2 reverses the order, also for
// missing records: an empty one comes after "apple" normally but before it with the flag set. A
// null pointer sorts like an empty record, and two nulls are equal.
TEST(VekCtrlNotify, SortEvaluateOrdersNumbersTextsAndMissingRecords)
{
    CVekCtrl ctrl;
    CVekCell one, two, apple, pear, empty;
    one.SetNumber(1);
    two.SetNumber(2);
    apple.SetText("apple");
    pear.SetText("pear");
    struct Case {
        CVekCell* a;
        CVekCell* b;
        int flags;
        int result;
    } cases[] = {
        {&one, &two, 0, -1}, {&one, &two, 2, 1}, {&two, &one, 0, 1}, {&one, &one, 0, 0},
        {&apple, &pear, 0, -1}, {&apple, &pear, 2, 1}, {&pear, &pear, 0, 0},
        {&empty, &apple, 0, 1}, {&apple, &empty, 0, -1}, {&apple, &empty, 2, 1},
        {nullptr, &apple, 0, 1}, {&apple, nullptr, 0, -1}, {nullptr, nullptr, 0, 0},
    };
    // The message is the index of the failing case, worked out from its address in the array.
    for (const Case& c : cases)
        EXPECT_EQ(ctrl.OnSortEvaluate(c.a, c.b, c.flags), c.result) << &c - cases;
}

// A control whose sort order is its own: by text length.
class ByLength : public CVekCtrl {
public:
    // Uses only the sign of the length difference and ignores the flags. Both pointers are used
    // unchecked, so the sorted rows must all hold a record.
    int OnSortEvaluate(CVekCell* a, CVekCell* b, int) override
    {
        ++calls;
        return a->GetTextLength() - b->GetTextLength();
    }
    int calls = 0;
};

TEST(VekCtrlNotify, TheSheetsDataSourceSortsThroughTheControl)
{
    ByLength ctrl;
    GiveSheetShape(ctrl, 1, 4);
    // The lengths 3, 1, 4 and 2 are all different, so there is only one right order. By text it
    // would be "a bbbb ccc dd", so a sort that bypassed the override would be noticed.
    const char* texts[] = {"ccc", "a", "bbbb", "dd"};
    for (long row = 0; row < 4; ++row)
        ctrl.QuickSetText(0, row, texts[row]);
    ASSERT_EQ(ctrl.m_GI->m_memDataSource->SortBy(0, 0), 0);
    EXPECT_GT(ctrl.calls, 0);
    std::string order;
    for (long row = 0; row < 4; ++row)
        order += std::string(ctrl.QuickGetText(0, row)) + " ";
    EXPECT_EQ(order, "a dd ccc bbbb ");
}

// A cell type reports through its own notification to the control's.
TEST(VekCtrlNotify, CellTypesReportToTheirControl)
{
    RecordingCtrl ctrl;
    // An unusual answer, so that the 7 returned below can only have come back from the control
    // through the cell type.
    ctrl.answers["CellTypeNotify"] = 7;
    CVekCellType type;
    ctrl.AddCellType(&type);
    // Removes whatever registering the type may have logged.
    ctrl.calls.clear();
    EXPECT_EQ(type.OnCellTypeNotify(type.m_ID, 1, 2, 3, 4), 7);
    // The first number is the type's index, 4, followed by the remaining arguments in the order
    // they were passed.
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"CellTypeNotify 4 1 2 3 4"}));

    // Never registered, so it has no control to report to; the call must cope with that and return
    // 0.
    CVekCellType loose;
    EXPECT_EQ(loose.OnCellTypeNotify(0, 0, 0, 0, 0), 0) << "a type without control";
    EXPECT_STREQ(loose.GetName(), "Normal Cell Type (default)");
}

// The form with a window hands on only the section; the window itself does not appear in the log.
TEST(VekCtrlNotify, KillFocusWithAWindowReachesTheShortForm)
{
    RecordingCtrl ctrl;
    ctrl.calls.clear();
    // The cast gives the null its pointer type, which settles the choice of overload.
    ctrl.OnKillFocus(1, static_cast<CWnd*>(nullptr));
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"KillFocus 1"}));
}

// A cell may overflow only if left alignment is actually set. Vertical centring does not matter,
// while an extended style or a join rules it out even for a left-aligned cell.
TEST(VekCellTypeOverlap, OnlyPlainLeftAlignedCellsOverflow)
{
    CVekCellType type;
    struct Case {
        const char* name;
        long ex;
        short align;
        bool join;
        bool overlap;
    } cases[] = {
        {"left", 0, ALIGN_LEFT, false, true},
        {"left, vcentre", 0, ALIGN_LEFT | ALIGN_VCENTER, false, true},
        {"right", 0, ALIGN_RIGHT, false, false},
        {"extended style", EXSTYLE_MULTILINE, ALIGN_LEFT, false, false},
        {"joined", 0, ALIGN_LEFT, true, false},
        {"no alignment", 0, 0, false, false},
    };
    for (const Case& c : cases) {
        CVekCell cell;
        // Starts from no properties at all, so that each case holds just what it names. A zero in
        // the table means that the property is left out, not that it is set to zero.
        cell.SetPropertyFlags(0);
        if (c.ex)
            cell.SetCellTypeEx(c.ex);
        if (c.align)
            cell.SetAlignment(c.align);
        if (c.join)
            cell.SetJoinInfo(TRUE, 1, 1);
        EXPECT_EQ(type.CanOverlap(&cell) != 0, c.overlap) << c.name;
    }
    // The type's own switch comes before the cell's properties: the left-aligned cell below would
    // otherwise be allowed to overflow.
    type.m_canOverlap = FALSE;
    CVekCell left;
    left.SetAlignment(ALIGN_LEFT);
    EXPECT_FALSE(type.CanOverlap(&left));
}

}  // namespace

namespace {

// With 2 columns and 3 rows, row 5 and column 3 both lie outside. The data source holds those
// texts, so it is the control's extent that must keep them from being found.
TEST(VekCtrlSearch, TheSheetsDataSourceSearchesTheControlsExtent)
{
    CVekCtrl ctrl;
    GiveSheetShape(ctrl, 2, 3);
    CVekMem* mem = ctrl.m_GI->m_memDataSource;
    // Written directly into the data source, because the control refuses positions this far
    // outside the sheet.
    PutText(*mem, 0, 5, "beyond the rows");
    PutText(*mem, 3, 1, "beyond the columns");
    ctrl.QuickSetText(1, 2, "inside");

    CString text("beyond");
    int col = 0;
    long row = 0;
    // FindFirst returns 1 for no match and 0 for a match. The second search, for "inside", shows
    // that the miss is due to the extent and not to a search that finds nothing at all.
    EXPECT_EQ(mem->FindFirst(&text, &col, &row, 1 | 8), 1) << "only the sheet's rows and columns are searched";
    text = "inside";
    EXPECT_EQ(mem->FindFirst(&text, &col, &row, 8), 0);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(row, 2);
}

}  // namespace
