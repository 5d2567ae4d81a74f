// The memory data source on its own (no control): storage, structure edits, find,
// sort and the overflow-source lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"
#include "support/MemCells.h"

namespace {

// The cell goes to column 5, row 3 of a new source. GetNumRows then gives 3, the index of the last
// row, although rows 0 to 3 make four. The reads around the cell give "-" for different reasons,
// so they cover a row without nodes, a node without a record, and places past the end.
TEST(VekMemStorage, SetCellOnEmptySourceCreatesRowsAndColumnsUpToTheCell)
{
    CVekMem mem;
    PutText(mem, 5, 3, "x");
    EXPECT_EQ(mem.GetNumRows(), 3);
    EXPECT_EQ(ReadText(mem, 5, 3), "x");
    EXPECT_EQ(ReadText(mem, 5, 2), "-") << "row 2 has no column nodes";
    EXPECT_EQ(ReadText(mem, 4, 3), "-") << "column 4 of row 3 has a node but no record";
    EXPECT_EQ(ReadText(mem, 6, 3), "-");
    EXPECT_EQ(ReadText(mem, 5, 4), "-");
}

// SetCell replaces a record instead of merging into it: the text and background colour of the
// first must be gone once the second is stored.
TEST(VekMemStorage, SetCellStoresExactlyTheGivenRecord)
{
    CVekMem mem;
    CVekCell first;
    first.SetText("a");
    first.SetBackColor(RGB(1, 2, 3));
    mem.SetCell(0, 0, &first);
    CVekCell second;
    // With the flags cleared first, this record carries a text colour and nothing else, so any
    // other property read back would be left over from the first one.
    second.SetPropertyFlags(0);
    second.SetTextColor(RGB(9, 9, 9));
    mem.SetCell(0, 0, &second);

    CVekCell out;
    // The receiving record starts without flags too, so the flags compared below come from the
    // source and not from a new cell's defaults.
    out.SetPropertyFlags(0);
    ASSERT_EQ(mem.GetCell(0, 0, &out), 0);
    EXPECT_EQ(out.GetPropertyFlags(), CELLPROP_TEXTCOLOR);
    EXPECT_EQ(out.GetTextColor(), RGB(9, 9, 9));
}

TEST(VekMemStorage, HeadingColumnsAndRowsKeepTheirPlace)
{
    CVekMem mem;
    for (int col = 0; col < 10; ++col)
        PutText(mem, col, 2, std::to_string(col).c_str());
    // These cells go in after columns 0 to 9 exist. Nodes placed in front of column 0 must not
    // shift the ones already there, which the loop below checks one by one.
    PutText(mem, -1, 2, "side");
    PutText(mem, 3, -1, "top");
    PutText(mem, -2, 0, "far");

    EXPECT_EQ(ReadText(mem, -1, 2), "side");
    for (int col = 0; col < 10; ++col)
        EXPECT_EQ(ReadText(mem, col, 2), std::to_string(col)) << "column " << col;
    EXPECT_EQ(ReadText(mem, 3, -1), "top");
    EXPECT_EQ(ReadText(mem, -2, 0), "far");
    // Row 0 was given column -2 alone, so column 3 is blank there; "top" must stay in row -1 and
    // not slip into row 0.
    EXPECT_EQ(ReadText(mem, 3, 0), "-");
    EXPECT_EQ(mem.GetNumRows(), 2) << "heading rows do not count";
}

TEST(VekMemStorage, GetNumRowsIsTheLastRowIndex)
{
    CVekMem mem;
    // An empty source gives 0, which by the last-index rule is also the answer when row 0 is the
    // last row, so 0 does not prove that a source is empty.
    EXPECT_EQ(mem.GetNumRows(), 0);
    for (long row = 0; row < 10; ++row)
        PutText(mem, 0, row, "r");
    EXPECT_EQ(mem.GetNumRows(), 9);
}

TEST(VekMemStorage, DeleteCellEmptiesOnlyThatCell)
{
    CVekMem mem;
    PutText(mem, 0, 0, "a");
    PutText(mem, 1, 0, "b");
    // The result tells whether a node was found, not whether it held a record: a second delete of
    // the same cell still gives 0, while column 7 and row 5, which were never created, give 1.
    EXPECT_EQ(mem.DeleteCell(0, 0), 0);
    EXPECT_EQ(ReadText(mem, 0, 0), "-");
    EXPECT_EQ(ReadText(mem, 1, 0), "b");
    EXPECT_EQ(mem.DeleteCell(0, 0), 0) << "the node stays, now empty";
    EXPECT_EQ(mem.DeleteCell(7, 0), 1);
    EXPECT_EQ(mem.DeleteCell(0, 5), 1);
}

TEST(VekMemStorage, EmptyForgetsEverything)
{
    CVekMem mem;
    PutText(mem, 2, 2, "a");
    EXPECT_EQ(mem.Empty(), 0);
    EXPECT_EQ(ReadText(mem, 2, 2), "-");
    EXPECT_EQ(mem.GetNumRows(), 0);
    PutText(mem, 0, 1, "again");
    EXPECT_EQ(ReadText(mem, 0, 1), "again");
}

TEST(VekMemStorage, NullRecordsAreRefused)
{
    CVekMem mem;
    EXPECT_EQ(mem.SetCell(0, 0, nullptr), 1);
    EXPECT_EQ(mem.GetCell(0, 0, nullptr), 1);
    EXPECT_EQ(mem.GetNumRows(), 0);
}

// ---------------------------------------------------------------------------

class VekMemRows : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Rows 0 to 3 get "a" to "d" in column 0 (row 2 gets 'a' + 2 = "c"), so a column read back
        // as one string shows the order of the rows directly.
        for (long row = 0; row < 4; ++row)
            PutText(mem, 0, row, std::string(1, static_cast<char>('a' + row)).c_str());
    }
    CVekMem mem;
};

TEST_F(VekMemRows, InsertRowShiftsTheRowsBelow)
{
    // The new row takes index 1 and "b" moves from 1 to 2. ReadColumn includes both end rows, so 0
    // to 4 gives five entries.
    EXPECT_EQ(mem.InsertRow(1), 0);
    EXPECT_EQ(ReadColumn(mem, 0, 0, 4), "a - b c d");
    EXPECT_EQ(mem.InsertRow(0), 0);
    EXPECT_EQ(ReadColumn(mem, 0, 0, 5), "- a - b c d");
    EXPECT_EQ(mem.GetNumRows(), 5);
}

TEST_F(VekMemRows, InsertRowOnlyWhereARowExists)
{
    // Row 4 is one past the last row, so InsertRow cannot be used to append.
    EXPECT_EQ(mem.InsertRow(4), 1);
    EXPECT_EQ(mem.InsertRow(-1), 1);
    EXPECT_EQ(ReadColumn(mem, 0, 0, 3), "a b c d");
}

TEST_F(VekMemRows, DeleteRowBeyondTheEndChangesNothing)
{
    // Unlike InsertRow, a row index past the end counts as success here.
    EXPECT_EQ(mem.DeleteRow(10), 0);
    EXPECT_EQ(mem.DeleteRow(4), 0);
    EXPECT_EQ(ReadColumn(mem, 0, 0, 3), "a b c d");
    EXPECT_EQ(mem.GetNumRows(), 3);
}

TEST_F(VekMemRows, DeleteRowShiftsTheRowsBelowUp)
{
    EXPECT_EQ(mem.DeleteRow(1), 0);
    EXPECT_EQ(ReadColumn(mem, 0, 0, 3), "a c d -");
    // The first delete moved "d" from row 3 to row 2, so this removes "d" and has no rows below to
    // shift.
    EXPECT_EQ(mem.DeleteRow(2), 0);  // the last row
    EXPECT_EQ(ReadColumn(mem, 0, 0, 2), "a c -");
    EXPECT_EQ(mem.DeleteRow(0), 0);
    EXPECT_EQ(mem.DeleteRow(0), 0);
    EXPECT_EQ(mem.GetNumRows(), 0);
    // Both remaining rows are gone by now; the write checks that a source emptied row by row can
    // be filled again.
    PutText(mem, 0, 0, "z");
    EXPECT_EQ(ReadText(mem, 0, 0), "z");
}

// ---------------------------------------------------------------------------

TEST(VekMemCols, DeleteColOnARowsLastNodeEmptiesTheCellAndKeepsTheNode)
{
    CVekMem mem;
    PutText(mem, 0, 0, "a");
    PutText(mem, 1, 0, "b");
    PutText(mem, 0, 1, "only");
    // Column 1 is the last node of row 0, so nothing to its right can move into its place.
    // DeleteCell returning 0 at the end is the proof that the node survived, since a missing node
    // gives 1.
    EXPECT_EQ(mem.DeleteCol(1), 0);
    EXPECT_EQ(ReadText(mem, 0, 0), "a");
    EXPECT_EQ(ReadText(mem, 1, 0), "-");
    EXPECT_EQ(ReadText(mem, 0, 1), "only") << "a row without column 1 is untouched";
    EXPECT_EQ(mem.DeleteCell(1, 0), 0) << "the node of column 1 is still there";
}

TEST(VekMemCols, DeleteAndInsertColShiftEveryRow)
{
    CVekMem mem;
    // Each text names the column and row where the cell started, for example "2:1" for column 2,
    // row 1, so a later read shows where a moved cell came from.
    for (long row = 0; row < 2; ++row)
        for (int col = -1; col < 4; ++col)
            PutText(mem, col, row, (std::to_string(col) + ":" + std::to_string(row)).c_str());

    EXPECT_EQ(mem.DeleteCol(1), 0);
    EXPECT_EQ(ReadText(mem, -1, 0), "-1:0");
    EXPECT_EQ(ReadText(mem, 0, 0), "0:0");
    EXPECT_EQ(ReadText(mem, 1, 1), "2:1");
    EXPECT_EQ(ReadText(mem, 2, 1), "3:1");
    EXPECT_EQ(ReadText(mem, 3, 1), "-");

    // Shifting starts at column 0, so "0:1" moves to column 1, and "2:0", which the delete had
    // moved to column 1, returns to column 2.
    EXPECT_EQ(mem.InsertCol(0), 0);
    EXPECT_EQ(ReadText(mem, -1, 1), "-1:1") << "the heading column stays";
    EXPECT_EQ(ReadText(mem, 0, 1), "-");
    EXPECT_EQ(ReadText(mem, 1, 1), "0:1");
    EXPECT_EQ(ReadText(mem, 2, 0), "2:0");
}

TEST(VekMemCols, ColumnEditsOnAnEmptySourceFail)
{
    CVekMem mem;
    EXPECT_EQ(mem.InsertCol(0), 1);
    EXPECT_EQ(mem.DeleteCol(0), 1);
}

// ---------------------------------------------------------------------------

TEST(VekMemOverflow, GetPrevNonBlankColFindsTheNearestTextToTheLeft)
{
    CVekMem mem;
    PutText(mem, 0, 0, "far");
    PutText(mem, 2, 0, "near");
    PutNumber(mem, 0, 1, 5);
    CVekCell blank;
    blank.SetBackColor(RGB(1, 1, 1));
    // This record has a colour but no text, so the search must pass over it. Storing it at column
    // 4 also creates the node without a record at column 3.
    mem.SetCell(4, 0, &blank);

    // The column is both input and output: on success it receives the column found, on failure it
    // keeps the start value, as in the cases from 0,0 and 3,7.
    struct Case {
        int from;
        long row;
        int result;
        int col;
    } cases[] = {
        {4, 0, 0, 2},   // past an empty record
        {3, 0, 0, 2},   // from a node that holds no record
        {2, 0, 0, 0},   // never the start column itself
        {9, 0, 0, 2},   // beyond the row's last node: from its end
        {1, 0, 0, 0},
        {0, 0, 1, 0},   // nothing left of column 0
        {3, 1, 0, 0},   // a number counts as text
        {3, 7, 1, 3},   // no such row
    };
    for (const Case& c : cases) {
        int col = c.from;
        EXPECT_EQ(mem.GetPrevNonBlankCol(&col, c.row), c.result) << "from " << c.from << "," << c.row;
        EXPECT_EQ(col, c.col) << "from " << c.from << "," << c.row;
    }
}

}  // namespace
