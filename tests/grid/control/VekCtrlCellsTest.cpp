// Cell access through the control: the merge chain of GetCellIndirect, SetCell's
// bounds, the quick operations, joins and the cell type registry.
#include <gtest/gtest.h>

#include <functional>

#include "grid/model/VekCellFormat.h"
#include "support/ControlSheet.h"

namespace {

// The sheet under test has 4 columns and 6 rows, so the ordinary cells are columns 0 to 3 and rows
// 0 to 5. The limits in the tests below follow from these two numbers. The call log is emptied
// after shaping, so that it holds only what a test itself sets off.
class VekCtrlCells : public ::testing::Test {
protected:
    void SetUp() override
    {
        GiveSheetShape(ctrl, 4, 6);
        ctrl.calls.clear();
    }
    // Gives the column's default record by reference, so a change made through it shows in merged
    // reads of the whole column. The index is not checked here and must name an existing column.
    CVekCell& ColDefault(int col) { return *ctrl.m_GI->m_colInfo[static_cast<size_t>(col)].colDefault; }
    // Returns the property flags of the stored record alone, without defaults or application data.
    // The -1 for a failed read keeps "no record" apart from a record whose flags are 0.
    long Stored(int col, long row)
    {
        CVekCell cell;
        return ctrl.GetCell(col, row, &cell) == 0 ? cell.GetPropertyFlags() : -1;
    }
    SheetCtrl ctrl;
};

// Builds the merge up layer by layer on cell (1, 2): first only the column default, then a stored
// alignment over it, then text from the application. The red background comes through to the end
// because no later layer sets one.
TEST_F(VekCtrlCells, IndirectReadLayersDefaultsStoredRecordAndApplication)
{
    ColDefault(1).SetBackColor(RGB(255, 0, 0));
    ColDefault(1).SetAlignment(ALIGN_RIGHT);
    CVekCell cell;
    ASSERT_EQ(ctrl.GetCellIndirect(1, 2, &cell), 0);
    EXPECT_EQ(cell.GetBackColor(), RGB(255, 0, 0));
    // The same record is reused on purpose. It still holds the merged colour and alignment, so the
    // flags of 0 below show that a read of an empty cell clears the caller's record.
    EXPECT_EQ(ctrl.GetCell(1, 2, &cell), 1) << "nothing stored";
    EXPECT_EQ(cell.GetPropertyFlags(), 0);

    ctrl.QuickSetAlignment(1, 2, ALIGN_CENTER);
    ctrl.getCellText = "from app";
    // Cleared again after the setter, so that the log compared below can only come from the one
    // merged read.
    ctrl.calls.clear();
    ASSERT_EQ(ctrl.GetCellIndirect(1, 2, &cell), 0);
    EXPECT_EQ(cell.GetAlignment(), ALIGN_CENTER) << "the stored record lies over the default";
    EXPECT_EQ(cell.GetBackColor(), RGB(255, 0, 0));
    EXPECT_STREQ(cell.GetText(), "from app");
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"GetCell 1 2"}));
}

// Column 3 shows data column 0, so both directions must translate: the write lands at (0, 1) in
// the data source, and the application is asked for column 0 although the caller named column 3.
TEST_F(VekCtrlCells, IndirectReadPassesTheDataColumnToTheApplication)
{
    ctrl.m_GI->m_colInfo[3].dataCol = 0;
    ctrl.QuickSetText(3, 1, "via col 0");
    CVekCell cell;
    cell.SetPropertyFlags(0);
    // Reads the data source directly, past the control's translation. Going through the control
    // alone would also succeed if neither the write nor the read translated the column.
    ASSERT_EQ(ctrl.m_GI->m_memDataSource->GetCell(0, 1, &cell), 0);
    ctrl.calls.clear();
    ctrl.GetCellIndirect(3, 1, &cell);
    EXPECT_STREQ(cell.GetText(), "via col 0");
    EXPECT_EQ(ctrl.calls, (std::vector<std::string>{"GetCell 0 1"}));
}

// Row 6 is the first one after the last row, 5. The read still succeeds, but it stops after the
// defaults, so the application's text never reaches the record and its text stays null.
TEST_F(VekCtrlCells, RowPastTheLastGivesOnlyTheDefaultLayer)
{
    ColDefault(0).SetTextColor(RGB(1, 2, 3));
    ctrl.getCellText = "never";
    CVekCell cell;
    ASSERT_EQ(ctrl.GetCellIndirect(0, 6, &cell), 0);
    EXPECT_EQ(cell.GetTextColor(), RGB(1, 2, 3));
    EXPECT_EQ(cell.GetText(), nullptr);
    EXPECT_TRUE(ctrl.calls.empty()) << "OnGetCell is not asked";
}

// The topmost heading row is minus the number of heading rows: with one row it is -1, with two it
// is -2, and -1 then gets the plain part 0x80. The raised border, checked in each case, shows that
// the heading default was merged in, even for column 9 in an ordinary row.
TEST_F(VekCtrlCells, HeadingCellsGetTheHeadingDefaultAndTheirThemePart)
{
    struct Case {
        int topRows;
        int col;
        long row;
        long part;
    } cases[] = {
        {1, 0, -1, 0x20},   // top heading
        {1, -1, 5, 0x40},   // side heading
        {1, -1, -1, 0x20},  // the corner counts as the top heading row
        {2, 0, -1, 0x80},   // not the topmost heading row
        {2, 0, -2, 0x20},
        {1, 9, 2, 0x80},    // a column past the last
    };
    for (const Case& c : cases) {
        ctrl.m_GI->m_numberTopHdgRows = c.topRows;
        CVekCell cell;
        ctrl.GetCellIndirect(c.col, c.row, &cell);
        EXPECT_EQ(cell.GetThemePart(), c.part) << c.col << "," << c.row << " with " << c.topRows << " heading rows";
        EXPECT_EQ(cell.GetBorder(), BORDER_RAISED);
    }
}

class Uppercase : public CVekCellFormat {
public:
    // Works on the record in place: the text is copied into a string of its own, converted there
    // and set again. A cell without text would get an empty one, since a CString made from null is
    // empty.
    void ApplyFormat(CVekCell* cell) override
    {
        CString text(cell->GetText());
        cell->SetText(text.MakeUpper());
    }
};

// The stored record carries a text and a colour that must both be overruled: the format object
// turns "shout" into "SHOUT", and the style's colour replaces RGB(9, 9, 9).
TEST_F(VekCtrlCells, FormatObjectAndStyleRecordComeLast)
{
    Uppercase format;
    CVekCell style;
    // With the flags cleared first, the text colour is the only property the style brings along,
    // so it cannot cover the stored text.
    style.SetPropertyFlags(0);
    style.SetTextColor(RGB(0, 0, 200));
    CVekCell stored;
    stored.SetText("shout");
    stored.SetTextColor(RGB(9, 9, 9));
    stored.SetFormatObject(&format);
    stored.SetCellStyle(&style);
    ctrl.SetCell(2, 2, &stored);

    CVekCell cell;
    ctrl.GetCellIndirect(2, 2, &cell);
    EXPECT_STREQ(cell.GetText(), "SHOUT");
    EXPECT_EQ(cell.GetTextColor(), RGB(0, 0, 200));
}

// With 4 columns and 6 rows, SetCell takes columns -1 to 4 and rows -1 to 6. The -1 reaches the
// headings, and -2 is refused because there is only one heading row and one heading column. The
// result is 0 for stored and 1 for refused.
TEST_F(VekCtrlCells, SetCellBounds)
{
    struct Case {
        int col;
        long row;
        int result;
    } cases[] = {
        {0, 0, 0}, {3, 5, 0}, {4, 2, 0}, {2, 6, 0},  // one past the last column / row is stored
        {5, 0, 1}, {0, 7, 1}, {-1, 0, 0}, {0, -1, 0}, {-2, 0, 1}, {0, -2, 1},
    };
    CVekCell cell;
    cell.SetText("x");
    for (const Case& c : cases)
        EXPECT_EQ(ctrl.SetCell(c.col, c.row, &cell), c.result) << c.col << "," << c.row;
    // A null record is refused even at a valid position.
    EXPECT_EQ(ctrl.SetCell(0, 0, nullptr), 1);
    CVekCell out;
    out.SetPropertyFlags(0);
    // Writing and reading have different limits. Column 4 was accepted by SetCell above and is
    // present in the data source, yet the control's own read treats it as empty.
    EXPECT_EQ(ctrl.m_GI->m_memDataSource->GetCell(4, 2, &out), 0);
    EXPECT_EQ(ctrl.GetCell(4, 2, &out), 1) << "GetCell stops at the column count";
}

// The range covers columns 2 to 5 in rows 5 and 6, eight cells in all. Columns 2, 3 and 4 are
// within SetCell's bounds, as is row 6, so only the two cells of column 5 fail. The other cells
// are stored all the same: a failure does not stop or undo the rest.
TEST_F(VekCtrlCells, SetCellRangeCountsTheCellsItCouldNotStore)
{
    CVekCell cell;
    cell.SetText("r");
    EXPECT_EQ(ctrl.SetCellRange(2, 5, 5, 6, &cell), 2) << "column 5 is beyond the one past the last";
    EXPECT_STREQ(ctrl.QuickGetText(3, 5), "r");
    EXPECT_EQ(ctrl.SetCellRange(0, 0, 1, 1, &cell), 0);
}

// ---------------------------------------------------------------------------

TEST_F(VekCtrlCells, QuickSettersStoreOnlyTheirProperty)
{
    // These addresses point at no objects. The test relies on the setters, and on emptying the
    // data source, to handle the pointers without looking at what lies behind them.
    CBitmap* bitmap = reinterpret_cast<CBitmap*>(0x1000);
    CFont* font = reinterpret_cast<CFont*>(0x2000);
    struct Case {
        const char* name;
        std::function<void()> set;
        // The complete flag word expected in the stored record, compared for equality, so that any
        // extra property fails the case. Setting a text also sets the data type, which is why that
        // case names two flags.
        long flag;
    } cases[] = {
        {"text", [&] { ctrl.QuickSetText(1, 1, "t"); }, CELLPROP_TEXT | CELLPROP_DATATYPE},
        {"label", [&] { ctrl.QuickSetLabelText(1, 1, "l"); }, CELLPROP_LABEL},
        {"text colour", [&] { ctrl.QuickSetTextColor(1, 1, RGB(1, 1, 1)); }, CELLPROP_TEXTCOLOR},
        {"back colour", [&] { ctrl.QuickSetBackColor(1, 1, RGB(2, 2, 2)); }, CELLPROP_BACKCOLOR},
        {"bitmap", [&] { ctrl.QuickSetBitmap(1, 1, bitmap); }, CELLPROP_BITMAP},
        {"font", [&] { ctrl.QuickSetFont(1, 1, font); }, CELLPROP_FONT},
        {"alignment", [&] { ctrl.QuickSetAlignment(1, 1, ALIGN_RIGHT); }, CELLPROP_ALIGNMENT},
        {"type", [&] { ctrl.QuickSetCellType(1, 1, 2); }, CELLPROP_CELLTYPE},
        {"type style", [&] { ctrl.QuickSetCellTypeEx(1, 1, 4); }, CELLPROP_CELLTYPEEX},
    };
    // A default colour and an application text are in place throughout the loop. A setter that
    // started from the merged record would write them back, and their flags would turn up in the
    // comparison.
    ColDefault(1).SetBackColor(RGB(255, 0, 0));
    ctrl.getCellText = "from app";
    for (const Case& c : cases) {
        // Each setter starts from an empty source. Otherwise the flags left by the previous case
        // would add to its own.
        ctrl.m_GI->m_memDataSource->Empty();
        c.set();
        EXPECT_EQ(Stored(1, 1), c.flag) << c.name << ": defaults and OnGetCell are not written back";
    }
    // Setters accumulate on the stored record.
    ctrl.m_GI->m_memDataSource->Empty();
    ctrl.QuickSetBackColor(1, 1, RGB(2, 2, 2));
    ctrl.QuickSetCellType(1, 1, 2);
    // The second setter must read the stored record before writing it, or the background colour
    // would be lost.
    EXPECT_EQ(Stored(1, 1), CELLPROP_BACKCOLOR | CELLPROP_CELLTYPE);
}

// The pointer from QuickGetText goes straight into a setter, with no copy in between. The text
// behind it must therefore stay readable while the setter reads and rewrites records.
TEST_F(VekCtrlCells, QuickGetTextFeedsQuickSetText)
{
    ctrl.QuickSetText(0, 0, "moved along");
    EXPECT_EQ(ctrl.QuickSetText(2, 3, ctrl.QuickGetText(0, 0)), 0);
    EXPECT_STREQ(ctrl.QuickGetText(2, 3), "moved along");
    // The hardest case: the text being set may be the very one about to be replaced, so it must
    // not be released before it has been taken over.
    EXPECT_EQ(ctrl.QuickSetText(0, 0, ctrl.QuickGetText(0, 0)), 0) << "onto the same cell";
    EXPECT_STREQ(ctrl.QuickGetText(0, 0), "moved along");
    EXPECT_EQ(ctrl.QuickSetLabelText(1, 0, ctrl.QuickGetText(0, 0)), 0);
    CVekCell cell;
    ctrl.GetCell(1, 0, &cell);
    EXPECT_STREQ(cell.GetLabelText(), "moved along");
    // A cell without a stored text gives null, not an empty string, so callers have to check
    // before using the result.
    EXPECT_EQ(ctrl.QuickGetText(3, 3), nullptr);
}

TEST_F(VekCtrlCells, ReadingAnEmptyCellDoesNotCarryAnotherCellsBackup)
{
    ctrl.QuickSetText(0, 0, "has backup");
    CVekCell stored;
    ctrl.GetCell(0, 0, &stored);
    stored.SaveBackup();
    ctrl.SetCell(0, 0, &stored);
    // The record now points at (0, 0)'s backup; reading an empty cell into it and
    // storing it there must not share that backup (a double free otherwise).
    EXPECT_EQ(ctrl.GetCell(1, 0, &stored), 1);
    // Stops the test here if the backup is still attached, because storing the record below would
    // then give two cells the same one.
    ASSERT_EQ(stored.GetBackup(), nullptr);
    stored.SetText("other");
    ctrl.SetCell(1, 0, &stored);
    // Drops both stored records while the test is still running, so that a shared backup would
    // show up here.
    ctrl.m_GI->m_memDataSource->Empty();
}

// ---------------------------------------------------------------------------

TEST_F(VekCtrlCells, JoinCellsMarksOriginAndOffsets)
{
    // Text is stored inside the coming range first, to show that joining adds to existing records
    // and does not replace them.
    ctrl.QuickSetText(2, 2, "kept");
    ASSERT_EQ(ctrl.JoinCells(1, 1, 2, 3), 0);
    CVekCell cell;
    BOOL origin = FALSE;
    int col = 0;
    long row = 0;
    ctrl.GetCell(1, 1, &cell);
    ASSERT_EQ(cell.GetJoinInfo(&origin, &col, &row), 0);
    // The origin holds the distance to the last cell, not the size: from (1, 1) to (2, 3) is one
    // column and two rows, hence 1 and 2.
    EXPECT_EQ((std::vector<long>{origin, col, row}), (std::vector<long>{TRUE, 1, 2}));
    ctrl.GetCell(2, 3, &cell);
    ASSERT_EQ(cell.GetJoinInfo(&origin, &col, &row), 0);
    // Each other cell points back to the origin with negative offsets: (2, 3) plus (-1, -2) gives
    // (1, 1).
    EXPECT_EQ((std::vector<long>{origin, col, row}), (std::vector<long>{FALSE, -1, -2}));
    EXPECT_STREQ(ctrl.QuickGetText(2, 2), "kept") << "joining keeps the cells' other properties";

    // The two arguments are both input and output: they name any cell of the join and come back as
    // its origin.
    int c = 2;
    long r = 3;
    ASSERT_EQ(ctrl.GetJoinStartCell(&c, &r), 0);
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 1);
    int endCol = 0;
    long endRow = 0;
    // Asked from (2, 2), neither the origin nor the last cell, the range must still be found
    // whole. The first pair is overwritten with the start, so it is set anew before the next call.
    c = 2;
    r = 2;
    ASSERT_EQ(ctrl.GetJoinRange(&c, &r, &endCol, &endRow), 0);
    EXPECT_EQ((std::vector<long>{c, r, endCol, endRow}), (std::vector<long>{1, 1, 2, 3}));
    // The origin stores an extent where the other cells store offsets, so starting from it takes a
    // separate check.
    c = 1;
    r = 1;
    ASSERT_EQ(ctrl.GetJoinRange(&c, &r, &endCol, &endRow), 0);
    EXPECT_EQ((std::vector<long>{c, r, endCol, endRow}), (std::vector<long>{1, 1, 2, 3}));
}

// Covers an end before its start, an end at the column count 4 or the row count 6, and a start at
// -2. Unlike SetCell, a join may not reach one past the last column or row.
TEST_F(VekCtrlCells, JoinRequestsOutsideTheSheetOrWithoutJoins)
{
    struct Case {
        int startCol;
        long startRow;
        int endCol;
        long endRow;
    } refused[] = {{2, 1, 1, 1}, {1, 2, 1, 1}, {0, 0, 4, 1}, {0, 0, 1, 6}, {-2, 0, 1, 1}, {0, -2, 1, 1}};
    for (const Case& c : refused)
        EXPECT_EQ(ctrl.JoinCells(c.startCol, c.startRow, c.endCol, c.endRow), 1)
            << c.startCol << "," << c.startRow << "-" << c.endCol << "," << c.endRow;
    EXPECT_EQ(Stored(0, 0), -1) << "nothing was written";

    int col = 3;
    long row = 4;
    // 2 means that the cell belongs to no join, and the position passed in is left as it was.
    // Callers can tell this from 1, which is returned below when joins are switched off.
    EXPECT_EQ(ctrl.GetJoinStartCell(&col, &row), 2);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(row, 4);
    int endCol;
    long endRow;
    EXPECT_EQ(ctrl.GetJoinRange(&col, &row, &endCol, &endRow), 2);

    ctrl.JoinCells(0, 0, 1, 1);
    // The join itself stays stored; only the switch changes. Had the lookup still run, column 1
    // would have come back as 0, the column of the origin.
    ctrl.m_GI->m_enableJoins = FALSE;
    col = 1;
    row = 1;
    EXPECT_EQ(ctrl.GetJoinStartCell(&col, &row), 1);
    EXPECT_EQ(ctrl.GetJoinRange(&col, &row, &endCol, &endRow), 1);
    EXPECT_EQ(col, 1);
}

// ---------------------------------------------------------------------------

TEST_F(VekCtrlCells, RegistryHandsOutIndexesAndFallsBackToTheStandardType)
{
    CVekCellType mine, second;
    // The refused null uses up no index: the next registration still gets 4, the first after the
    // four built-in types.
    EXPECT_EQ(ctrl.AddCellType(nullptr), -1);
    ASSERT_EQ(ctrl.AddCellType(&mine), 4);
    // Registering also fills in the type's link to the control and its index.
    EXPECT_EQ(mine.m_ctrl, &ctrl);
    EXPECT_EQ(mine.m_ID, 4);
    EXPECT_EQ(ctrl.AddCellType(&second), 5);
    EXPECT_EQ(ctrl.GetCellType(4), &mine);
    // Index 0 is the standard type itself. The others are not registered, 6 being the first one
    // still free after 4 and 5, and fall back to it instead of giving null.
    for (int index : {0, -1, 99, 6})
        EXPECT_EQ(ctrl.GetCellType(index), &ctrl.m_normalType) << index;

    EXPECT_EQ(ctrl.GetCellTypeAt(0, 0), &ctrl.m_normalType) << "no type property";
    ctrl.QuickSetCellType(0, 0, 4);
    EXPECT_EQ(ctrl.GetCellTypeAt(0, 0), &mine);
    // Nothing is stored at (2, 3), so type 5 can only be found through the column default.
    ColDefault(2).SetCellType(5);
    EXPECT_EQ(ctrl.GetCellTypeAt(2, 3), &second) << "through the merged record";
    // An unknown index is accepted when it is set and only resolved when the type is looked up,
    // where it falls back to the standard type.
    ctrl.QuickSetCellType(1, 0, 42);
    EXPECT_EQ(ctrl.GetCellTypeAt(1, 0), &ctrl.m_normalType) << "a stale index";
}

TEST_F(VekCtrlCells, RegistryGrowsPastItsFirstTenEntries)
{
    // Created at full size because the registry keeps the addresses of its elements; a vector that
    // grew during the loop would move them. The twenty types get the indexes 4 to 23.
    std::vector<CVekCellType> types(20);
    for (size_t i = 0; i < types.size(); ++i)
        ASSERT_EQ(ctrl.AddCellType(&types[i]), static_cast<int>(i) + 4);
    // The last entry must be reachable by its index after the growth, not merely have been
    // counted.
    EXPECT_EQ(ctrl.GetCellType(23), &types[19]);
}

}  // namespace
