// The editing lifecycle on the headless host: when an editor opens and where,
// finish vetoes from the data source and the application, cancelled finishes,
// number conversion, read-only cells, heading cells, joins and StopEditing.
#include <gtest/gtest.h>

#include "platform/base/VirtualKeys.h"
#include "platform/gdi/CFont.h"
#include "support/EditingGrid.h"
#include "support/LocaleTables.h"

namespace {

// Runs edits from StartEdit to their end, by typed keys, by a direct EditCtrlFinished call or by
// StopEditing, and checks the editor window, the stored cell and the call log after them. A start
// can be refused with a nonzero result; a finish first asks for permission, then stores, and may
// open the next cell. Because a start is refused while an editor is open, loops over cases call
// StopEditing first where the previous round can leave one open. RunUntilIdle lets queued messages
// arrive before typing or checking.
class EditLifecycle : public EditingTest {};

// One way to make StartEdit fail. The arrange step runs before the start and is a plain function
// pointer, so its lambda captures nothing and gets the fixture, control and source as arguments.
// The expected value is StartEdit's result: 2 for a vetoed move, 1 for the other refusals in the
// table.
struct RefusalCase {
    const char* name;
    void (*arrange)(EditingTest& t, EditCtrl& ctrl, EditSource& source);
    int expected;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second
// ::testing::Test base beside the one EditingTest already has.
class EditRefusal : public EditingTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(EditRefusal, OpensNoEditorAndTakesNoTyping)
{
    GetParam().arrange(*this, ctrl, source);
    EXPECT_EQ(ctrl.StartEdit(1, 1, 'z'), GetParam().expected);
    RunUntilIdle();
    EXPECT_FALSE(ctrl.m_editInProgress);
    EXPECT_FALSE(Editor().IsWindowVisible());
    // A hidden editor that still had the focus would swallow the typing below. The empty cell at
    // the end shows that neither the starting 'z' nor "abc" got through.
    EXPECT_NE(CWnd::GetFocus(), &Editor());
    Type("abc");
    RunUntilIdle();
    EXPECT_EQ(Stored(1, 1), "");
}

const RefusalCase kRefusals[] = {
    {"ReadOnlyCell",
     [](EditingTest&, EditCtrl& ctrl, EditSource&) {
         CVekCell cell;
         cell.SetReadOnly(1);
         ctrl.SetCell(1, 1, &cell);
     },
     1},
    {"TypeWithoutTextEditing", [](EditingTest&, EditCtrl& ctrl, EditSource&) { ctrl.m_normalType.SetCanTextEdit(FALSE); },
     1},
    {"DataSourceRefuses",
     [](EditingTest& t, EditCtrl&, EditSource& source) {
         // The source is attached before its refusal is set. This lambda stands outside the
         // fixture class, so it can call only public members of it.
         t.UseSourcePublic();
         source.startAnswer = 0;
     },
     1},
    {"ApplicationRefuses", [](EditingTest&, EditCtrl& ctrl, EditSource&) { ctrl.answers["EditStart"] = 0; }, 1},
    {"ApplicationRemovesTheEditor", [](EditingTest&, EditCtrl& ctrl, EditSource&) { ctrl.startReplacesWithNone = true; },
     1},
    {"MoveVetoed", [](EditingTest&, EditCtrl& ctrl, EditSource&) { ctrl.answers["CanMove"] = 0; }, 2},
    {"OutsideTheSheet", [](EditingTest&, EditCtrl& ctrl, EditSource&) { ctrl.SetNumberCols(1, TRUE); }, 1},
};

// The case name becomes part of the test name, so it must be unique and made of letters and
// digits. That is why these names have no spaces, unlike those that only go to SCOPED_TRACE.
INSTANTIATE_TEST_SUITE_P(Cases, EditRefusal, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<RefusalCase>& info) { return info.param.name; });

TEST_F(EditLifecycle, AStartWhileOpenIsRefusedAndChangesNothing)
{
    ASSERT_EQ(ctrl.StartEdit(1, 1, 'a'), 0);
    RunUntilIdle();
    const CRect rect = EditorRect();
    EXPECT_EQ(ctrl.StartEdit(2, 2, 'b'), 1);
    EXPECT_EQ(ctrl.m_editCol, 1);
    EXPECT_EQ(ctrl.m_editRow, 1);
    EXPECT_EQ(EditorText(), "a");
    EXPECT_EQ(EditorRect(), rect);
}

TEST_F(EditLifecycle, TheEditorCoversTheCellLessItsGridLines)
{
    // Sizes chosen here make the expected rectangle depend on this column and row: a width of 90
    // less one pixel for the grid line gives the 89 checked below. Left and top are not inset.
    ctrl.SetColWidth(2, 90);
    ctrl.SetRowHeight(3, 30);
    ASSERT_EQ(ctrl.StartEdit(2, 3, 0), 0);
    RunUntilIdle();
    CRect cell;
    ctrl.GetCellRect(2, 3, &cell);
    EXPECT_EQ(Editor().GetParent(), ctrl.m_grid);
    EXPECT_EQ(EditorRect(), CRect(cell.left, cell.top, cell.right - 1, cell.bottom - 1));
    EXPECT_EQ(EditorRect().Width(), 89);
    EXPECT_EQ(ctrl.GetCurrentCol(), 2);
    EXPECT_EQ(ctrl.GetCurrentRow(), 3);
}

TEST_F(EditLifecycle, TheEditorTakesTheCellsFontElseTheSheetDefault)
{
    // Both fonts live on this function's stack while the control belongs to the fixture. The grid
    // and the editor refer to them by address, as the GetFont comparisons show, so the sheet
    // default, cell (0, 0) and the editor must all be cleared before returning.
    CFont cellFont, sheetFont;
    ASSERT_TRUE(cellFont.CreateFont(-20, 0, 0, 0, FW_BOLD, 0, 0, 0, 0, 0, 0, 0, 0, "Arial"));
    ASSERT_TRUE(sheetFont.CreateFont(-11, 0, 0, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, 0, "Courier New"));
    ctrl.QuickSetFont(0, 0, &cellFont);
    ASSERT_EQ(ctrl.StartEdit(0, 0, 0), 0);
    RunUntilIdle();
    EXPECT_EQ(Editor().GetFont(), &cellFont);
    // A cell without a font must not keep the last cell's.
    Keys({VK_TAB});
    EXPECT_EQ(ctrl.m_editCol, 1);
    EXPECT_NE(Editor().GetFont(), &cellFont);
    ctrl.StopEditing();
    ctrl.SetDefFont(&sheetFont);
    ASSERT_EQ(ctrl.StartEdit(2, 0, 0), 0);
    RunUntilIdle();
    EXPECT_EQ(Editor().GetFont(), &sheetFont);
    ctrl.StopEditing();
    // The fonts go before the control does.
    ctrl.m_GI->m_defFont = nullptr;
    ctrl.QuickSetFont(0, 0, nullptr);
    Editor().SetFont(nullptr, FALSE);
}

TEST_F(EditLifecycle, FinishVetoesKeepTheEditorOpenOnTheSameCell)
{
    UseSource();
    struct Veto {
        const char* name;
        int sourceAnswer;
        int ctrlAnswer;
    };
    // The source must answer exactly 1; the application anything but 0.
    const Veto vetoes[] = {{"application", 1, 0}, {"data source", 0, 1}, {"data source answers 2", 2, 1}};
    for (const Veto& v : vetoes) {
        SCOPED_TRACE(v.name);
        // The vetoed round before this one left its editor open, and StartEdit would be refused
        // with 1.
        ctrl.StopEditing();
        source.finishAnswer = v.sourceAnswer;
        ctrl.answers["EditFinish"] = v.ctrlAnswer;
        ASSERT_EQ(ctrl.StartEdit(1, 1, 'v'), 0);
        RunUntilIdle();
        Keys({VK_TAB});
        EXPECT_TRUE(EditorOpen());
        EXPECT_EQ(ctrl.m_editCol, 1);
        EXPECT_EQ(ctrl.GetCurrentCol(), 1);
        EXPECT_EQ(EditorText(), "v");
        EXPECT_EQ(Stored(1, 1), "");
        // A direct finish reports the veto as 0, where an accepted or cancelled one returns 1.
        // Callers can tell from it whether the editor is still open on the cell.
        EXPECT_EQ(ctrl.EditCtrlFinished("v", FALSE, FALSE, 0, 0), 0);
    }
    // Allowed again: the same edit finishes and stores.
    source.finishAnswer = 1;
    ctrl.answers["EditFinish"] = 1;
    // Moves the caret behind the "v" that survived the vetoes, so "w" makes "vw" and Enter goes on
    // to row 2.
    Keys({VK_END});
    Type("w");
    Keys({VK_RETURN});
    EXPECT_EQ(Stored(1, 1), "vw");
    EXPECT_EQ(ctrl.m_editRow, 2);
}

TEST_F(EditLifecycle, ACancelledFinishStoresNothingButMayContinue)
{
    ctrl.QuickSetText(0, 0, "kept");
    ASSERT_EQ(ctrl.StartEdit(0, 0, 0), 0);
    RunUntilIdle();
    Type("lost");
    RunUntilIdle();
    ctrl.calls.clear();
    // The arguments after the text are cancel, continue, and the column and row step. Cancelled
    // with a step of (1, 0), the edit leaves "kept" in (0, 0) and opens (1, 0).
    EXPECT_EQ(ctrl.EditCtrlFinished("lost", TRUE, TRUE, 1, 0), 1);
    RunUntilIdle();
    EXPECT_EQ(Stored(0, 0), "kept");
    EXPECT_EQ(std::count(ctrl.calls.begin(), ctrl.calls.end(), "SetCell 0 0"), 0);
    EXPECT_EQ(ctrl.calls.front(), "EditFinish 0 0 'lost' 1");
    EXPECT_TRUE(EditorOpen());
    EXPECT_EQ(ctrl.m_editCol, 1);
    // Without an open editor a finish counts as cancelled.
    ctrl.StopEditing();
    // The edit position outlives StopEditing, so the log names cell (1, 0), the last one edited.
    // Its cancel flag is 1 although FALSE was passed, and "stray" is not stored.
    EXPECT_EQ(ctrl.EditCtrlFinished("stray", FALSE, FALSE, 0, 0), 1);
    EXPECT_EQ(ctrl.calls.back(), "EditFinish 1 0 'stray' 1");
    EXPECT_EQ(Stored(1, 0), "");
}

TEST_F(EditLifecycle, ANumberCellTypedWithACommaStoresTheNumber)
{
    testlocale::ScopedLocale german(testlocale::German());
    CVekCell cell;
    cell.SetNumber(2);
    ctrl.SetCell(1, 1, &cell);
    ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
    RunUntilIdle();
    EXPECT_EQ(EditorText(), "2");
    // Typing replaces the selected "2". With the comma as decimal mark the text converts to 1.5
    // and the cell remains a number instead of turning into text.
    Type("1,5");
    Keys({VK_TAB});
    CVekCell stored;
    ASSERT_EQ(ctrl.GetCell(1, 1, &stored), 0);
    EXPECT_EQ(stored.GetDataType(), 2);
    EXPECT_DOUBLE_EQ(stored.GetNumber(), 1.5);
}

TEST_F(EditLifecycle, AnUnchangedNumberIsNotRoundedThroughItsText)
{
    CVekCell cell;
    // The editor shows only two decimals. Storing its untouched text on Tab would turn 1.23456
    // into 1.23, so an unchanged text must not be written back.
    cell.SetNumber(1.23456);
    cell.SetNumberDecimals(2);
    ctrl.SetCell(1, 1, &cell);
    ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
    RunUntilIdle();
    EXPECT_EQ(EditorText(), "1.23");
    Keys({VK_TAB});
    CVekCell stored;
    ctrl.GetCell(1, 1, &stored);
    EXPECT_DOUBLE_EQ(stored.GetNumber(), 1.23456);
}

TEST_F(EditLifecycle, AnEditorOnACellThatTurnedReadOnlyAcceptsNothing)
{
    ctrl.QuickSetText(1, 1, "fixed");
    ctrl.startMakesReadOnly = true;  // the application locks the cell as the editor opens
    // The lock comes only once the start is under way, so the start still succeeds with 0. Even
    // the starting 'x' is dropped, and the editor shows the old text.
    ASSERT_EQ(ctrl.StartEdit(1, 1, 'x'), 0);
    RunUntilIdle();
    EXPECT_TRUE(EditorOpen());
    Type("typed");
    Keys({VK_END, VK_BACK, VK_DELETE});
    EXPECT_EQ(EditorText(), "fixed");
    // Must precede the Tab: opening the next cell raises EditStart again, which would lock that
    // cell too.
    ctrl.startMakesReadOnly = false;
    Keys({VK_TAB});
    EXPECT_EQ(Stored(1, 1), "fixed");
    // The next cell's editor is writable again.
    Type("free");
    RunUntilIdle();
    EXPECT_EQ(EditorText(), "free");
}

TEST_F(EditLifecycle, HeadingCellsAreEditedInTheirHeadingAndDoNotContinue)
{
    struct HeadingCase {
        const char* name;
        int col;
        long row;
        CWnd* parent;
    };
    // An index of -1 selects a heading: row -1 is the top heading, column -1 the side heading.
    const HeadingCase cases[] = {{"top heading", 2, -1, ctrl.m_topHdg}, {"side heading", -1, 3, ctrl.m_sideHdg}};
    for (const HeadingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(ctrl.StartEdit(c.col, c.row, 'H'), 0);
        RunUntilIdle();
        EXPECT_EQ(Editor().GetParent(), c.parent);
        CRect rect = EditorRect();
        CRect heading;
        c.parent->GetClientRect(&heading);
        // A top heading cell takes its left and right edges from the column, read through row 0,
        // and its height from the heading window. The side heading does the reverse, with rows
        // giving top and bottom.
        if (c.row < 0) {
            CRect cell;
            ctrl.GetCellRect(c.col, 0, &cell);
            EXPECT_EQ(rect, CRect(cell.left, 0, cell.right - 1, heading.bottom - 1));
        } else {
            CRect cell;
            ctrl.GetCellRect(0, c.row, &cell);
            EXPECT_EQ(rect, CRect(0, cell.top, heading.right - 1, cell.bottom - 1));
        }
        Keys({VK_TAB});
        EXPECT_FALSE(ctrl.m_editInProgress);
        EXPECT_FALSE(Editor().IsWindowVisible());
        EXPECT_EQ(Stored(c.col, c.row), "H");
    }
    // The log is not cleared between the two cases, so this covers both Tabs.
    EXPECT_EQ(std::count_if(ctrl.calls.begin(), ctrl.calls.end(),
                            [](const std::string& e) { return e.rfind("EditContinue", 0) == 0; }),
              0);
}

TEST_F(EditLifecycle, JoinedCellsAreEditedAtTheirOriginAndLeftPastTheJoin)
{
    // The join spans columns 1 to 2 and rows 1 to 2. A start at (2, 2) moves to the origin (1, 1),
    // and the finishing keys step over the whole block: Tab lands in column 3, Down in row 3, Up
    // in row 0.
    ASSERT_EQ(ctrl.JoinCells(1, 1, 2, 2), 0);
    struct JoinCase {
        const char* name;
        UINT key;
        int col;
        long row;
    };
    const JoinCase cases[] = {{"Tab", VK_TAB, 3, 1}, {"Down", VK_DOWN, 1, 3}, {"Up", VK_UP, 1, 0}};
    for (const JoinCase& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.StopEditing();
        ASSERT_EQ(ctrl.StartEdit(2, 2, 0), 0);
        RunUntilIdle();
        EXPECT_EQ(ctrl.m_editCol, 1);
        EXPECT_EQ(ctrl.m_editRow, 1);
        CRect join;
        ctrl.GetCellRect(1, 1, &join);
        EXPECT_EQ(EditorRect(), CRect(join.left, join.top, join.right - 1, join.bottom - 1));
        Keys({c.key});
        EXPECT_EQ(ctrl.m_editCol, c.col);
        EXPECT_EQ(ctrl.m_editRow, c.row);
    }
    // Arriving from outside lands on the join's origin.
    ctrl.StopEditing();
    ASSERT_EQ(ctrl.StartEdit(3, 2, 0), 0);
    RunUntilIdle();
    // One step left of (3, 2) is (2, 2), inside the join, so the edit opens at (1, 1) and the row
    // changes from 2 to 1.
    Chord(VK_SHIFT, VK_TAB);
    EXPECT_EQ(ctrl.m_editCol, 1);
    EXPECT_EQ(ctrl.m_editRow, 2 - 1);
}

TEST_F(EditLifecycle, StopEditingClosesSilently)
{
    ASSERT_EQ(ctrl.StartEdit(1, 1, 's'), 0);
    RunUntilIdle();
    ctrl.calls.clear();
    EXPECT_EQ(ctrl.StopEditing(), 0);
    RunUntilIdle();
    EXPECT_FALSE(ctrl.m_editInProgress);
    EXPECT_FALSE(Editor().IsWindowVisible());
    EXPECT_EQ(CWnd::GetFocus(), ctrl.m_grid);
    EXPECT_EQ(Stored(1, 1), "");
    // Not even a KillFocus entry is allowed here. The streamed front() is evaluated only when the
    // check fails, so an empty log is never read.
    EXPECT_TRUE(ctrl.calls.empty()) << ctrl.calls.front();
    EXPECT_EQ(ctrl.StopEditing(), 0);
}

TEST_F(EditLifecycle, DestroyingTheGridWithAnOpenEditorNotifiesNobody)
{
    // Source and log are declared outside the inner block so that they outlive the grid; a call
    // made while it is being destroyed would still be recorded.
    std::vector<std::string> sourceLog;
    EditSource outliving;
    outliving.log = &sourceLog;
    {
        EditCtrl doomed;
        CRect rect(0, 0, 200, 100);
        ASSERT_TRUE(doomed.CreateGrid(WS_CHILD | WS_VISIBLE, &rect, frame, 78));
        doomed.SetNumberCols(2, TRUE);
        doomed.SetNumberRows(2, TRUE);
        doomed.m_GI->m_defDataSource = &outliving;
        // Columns hold their own source pointer besides the default, so those already created by
        // SetNumberCols have to be set one by one.
        for (CVekGridInfo::ColInfo& info : doomed.m_GI->m_colInfo)
            info.dataSource = &outliving;
        ASSERT_EQ(doomed.StartEdit(0, 0, 'd'), 0);
        RunUntilIdle();
        sourceLog.clear();
    }
    RunUntilIdle();
    EXPECT_TRUE(sourceLog.empty()) << sourceLog.front();
}

TEST_F(EditLifecycle, TheEditorIsChosenByMaskAndApplicationEditorsWin)
{
    // The application's editors are locals and the grid only points to them, so the built-in ones
    // are put back into both slots before this function returns.
    CVekEdit appPlain, appMask;
    const RECT none{0, 0, 0, 0};
    ASSERT_TRUE(appPlain.Create(nullptr, "", WS_CHILD | ES_MULTILINE, none, &ctrl, 201));
    ASSERT_TRUE(appMask.Create(nullptr, "", WS_CHILD, none, &ctrl, 202));
    struct ChoiceCase {
        const char* name;
        bool masked;
        CWnd* plainSlot;
        CWnd* maskSlot;
        CWnd* expected;
    };
    // A plain cell takes the plain slot. A masked cell takes the mask slot, unless that still
    // holds the built-in editor while the plain slot holds an application's; then the plain slot
    // wins.
    const ChoiceCase cases[] = {
        {"plain cell", false, &ctrl.m_editCtrl, &ctrl.m_maskedEditCtrl, &ctrl.m_editCtrl},
        {"masked cell", true, &ctrl.m_editCtrl, &ctrl.m_maskedEditCtrl, &ctrl.m_maskedEditCtrl},
        {"application editor over the built-in masked one", true, &appPlain, &ctrl.m_maskedEditCtrl, &appPlain},
        {"application masked editor over both", true, &appPlain, &appMask, &appMask},
        {"application masked editor, plain cell", false, &ctrl.m_editCtrl, &appMask, &ctrl.m_editCtrl},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.StopEditing();
        CVekCell cell;
        if (c.masked)
            cell.SetMask("999");
        ctrl.SetCell(1, 1, &cell);
        ctrl.m_GI->m_editClass = c.plainSlot;
        ctrl.m_GI->m_maskEditClass = c.maskSlot;
        ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
        RunUntilIdle();
        EXPECT_EQ(ctrl.m_editCtrlActive, c.expected);
        EXPECT_EQ(CWnd::GetFocus(), c.expected);
        EXPECT_EQ(c.expected->GetParent(), ctrl.m_grid);
    }
    ctrl.StopEditing();
    ctrl.m_GI->m_editClass = &ctrl.m_editCtrl;
    ctrl.m_GI->m_maskEditClass = &ctrl.m_maskedEditCtrl;
}

TEST_F(EditLifecycle, TextOverflowingIntoAnEmptyNeighbourRepaintsEverything)
{
    struct OverflowCase {
        const char* name;
        const char* text;
        const char* neighbour;
        bool everything;
    };
    const OverflowCase cases[] = {
        {"fits", "short", "", false},
        {"overflows into an empty cell", "a text far wider than its column", "", true},
        {"neighbour holds text", "a text far wider than its column", "n", false},
    };
    Editor().SetAutoSize(FALSE);  // the editor stays inside its cell
    for (const OverflowCase& c : cases) {
        SCOPED_TRACE(c.name);
        ctrl.QuickSetText(2, 1, c.neighbour);
        ASSERT_EQ(ctrl.StartEdit(1, 1, 0), 0);
        RunUntilIdle();
        Editor().SetWindowText(c.text);
        // A far cell is read again only when the whole area repaints.
        ctrl.watchCol = 3;
        ctrl.watchRow = 4;
        ctrl.watchedGets = 0;
        // The repaint has to happen inside this call, as the count is read before any queued
        // message runs. The long text repaints cell (3, 4) only if (2, 1) is empty; with "n" there
        // it cannot spill over.
        EXPECT_EQ(ctrl.EditCtrlFinished(c.text, FALSE, FALSE, 0, 0), 1);
        EXPECT_EQ(ctrl.watchedGets > 0, c.everything);
        // Stops the counting, so that later painting is not taken for part of the finish.
        ctrl.watchCol = -1;
        RunUntilIdle();
        EXPECT_EQ(Stored(1, 1), c.text);
    }
    Editor().SetAutoSize(TRUE);
}

}  // namespace
