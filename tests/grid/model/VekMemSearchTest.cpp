// Find and sort of the memory data source on its own (no control): the sheet's
// extent is then the source's own.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"
#include "support/MemCells.h"

namespace {

// These are bits to be combined with |, so kPartial | kNoCase is 3.
constexpr int kPartial = 1, kNoCase = 2, kBack = 4, kAllCols = 8;

// Rows 0–4, columns 0–2; row 3 exists but holds nothing, (0, 1) is a record
// without text.
class VekMemFind : public ::testing::Test {
protected:
    // The texts are chosen to tell the flags apart: "APPLE" matches "apple" only with kNoCase, and
    // "apple pie" only with kPartial. Writing row 4 is what brings the untouched row 3 into being.
    void SetUp() override
    {
        PutText(mem, 0, 0, "apple");
        PutText(mem, 1, 0, "Banana");
        PutText(mem, 2, 0, "cherry");
        PutText(mem, 0, 1, "");
        PutText(mem, 2, 1, "apple pie");
        PutText(mem, 0, 2, "APPLE");
        PutText(mem, 1, 2, "banana");
        PutText(mem, 0, 4, "grape");
        PutText(mem, 1, 4, "apple");
        PutText(mem, 2, 4, "");
    }
    CVekMem mem;
};

TEST_F(VekMemFind, FlagsAndWrapping)
{
    // The position is checked after failures too. A failed FindNext leaves it where it was,
    // whereas a failed FindFirst leaves the spot before the first cell: row -1 in the given
    // column, or column -1 of row 0 with kAllCols.
    struct Case {
        const char* text;
        bool first;  // FindFirst, else FindNext from (col, row)
        int col;
        long row;
        int flags;
        int result;
        int foundCol;
        long foundRow;
    } cases[] = {
        {"apple", true, 0, 0, 0, 0, 0, 0},
        {"apple", false, 0, 0, 0, 0, 0, 0},             // one full cycle back to the start
        {"apple", false, 0, 0, kNoCase, 0, 0, 2},
        {"apple", false, 0, 2, kNoCase | kBack, 0, 0, 0},
        {"apple", false, 0, 0, kNoCase | kBack, 0, 0, 2},  // backwards wraps to the last row
        {"PIE", true, 2, 0, kPartial | kNoCase, 0, 2, 1},
        {"PIE", true, 2, 0, kPartial, 1, 2, -1},
        {"apple", true, 0, 0, kAllCols, 0, 0, 0},
        {"apple", false, 0, 0, kAllCols, 0, 1, 4},
        {"apple", false, 1, 4, kAllCols | kBack, 0, 0, 0},
        {"banana", false, 0, 0, kAllCols | kNoCase, 0, 1, 0},
        {"grape", false, 0, 4, 0, 0, 0, 4},              // from the last row via row 0
        {"kiwi", false, 0, 4, 0, 1, 0, 4},
        {"kiwi", true, 0, 0, kAllCols | kNoCase | kPartial, 1, -1, 0},
        {"", true, 0, 0, kAllCols, 1, -1, 0},             // whole text never matches empty
        {"", false, 0, 0, kPartial, 0, 0, 1},             // any record contains ""
    };
    for (const Case& c : cases) {
        CString text(c.text);
        int col = c.col;
        long row = c.row;
        const int result = c.first ? mem.FindFirst(&text, &col, &row, c.flags) : mem.FindNext(&text, &col, &row, c.flags);
        const std::string where = std::string(c.text) + " flags " + std::to_string(c.flags);
        EXPECT_EQ(result, c.result) << where;
        EXPECT_EQ(col, c.foundCol) << where;
        EXPECT_EQ(row, c.foundRow) << where;
    }
}

TEST(VekMemFindEmpty, NothingToSearch)
{
    CVekMem mem;
    CString text("a");
    int col = 0;
    long row = 0;
    EXPECT_EQ(mem.FindFirst(&text, &col, &row, 0), 1);
    EXPECT_EQ(mem.FindNext(nullptr, &col, &row, 0), 1);
}

// Texts kept in every way the source keeps them are found where their rows went
// after a sort; a number is found by its shown text, and searching does not
// write that text into the stored record.
TEST(VekMemFindKinds, EveryStoredTextIsFoundWhereItLies)
{
    CVekMem mem;
    std::vector<std::unique_ptr<CVekCell>> cells;
    // The test keeps its own copy of each record to compare with later. The index in cells is the
    // row only until the sort.
    auto add = [&](std::function<void(CVekCell&)> make) {
        cells.push_back(std::make_unique<CVekCell>());
        make(*cells.back());
        const long row = static_cast<long>(cells.size()) - 1;
        mem.SetCell(0, row, cells.back().get());
        // Rows 0 to 5 get the values 0, 2, 4, 1, 3, 0, so the descending sort below puts them in
        // the order 2, 4, 1, 3, 0, 5.
        PutNumber(mem, 1, row, static_cast<double>(row * 7 % 5));  // scrambles the rows when sorted
    };
    add([](CVekCell& c) { c.SetText("short"); });
    add([](CVekCell& c) { c.SetText("a text long enough to be kept apart"); });
    add([](CVekCell& c) {
        c.SetText("2024-01-02");
        c.SetDataType(CELLDATA_DATETIME);
    });
    add([](CVekCell& c) {
        c.SetText("labelled");
        c.SetLabelText("the label");
    });
    add([](CVekCell& c) { c.SetNumber(1234.5); });
    add([](CVekCell& c) { c.SetBackColor(RGB(1, 1, 1)); });
    ASSERT_EQ(mem.SortBy(1, 2), 0);

    for (const auto& cell : cells) {
        // The record that has only a colour offers no text to search for.
        if (!cell->IsPropertySet(CELLPROP_TEXT))
            continue;
        const std::string text = cell->GetText();
        long where = -1;
        // The expected row is found by reading every row, independently of the search being
        // tested; -1 remains if the text was lost.
        for (long row = 0; row < static_cast<long>(cells.size()); ++row)
            where = ReadText(mem, 0, row) == text ? row : where;
        ASSERT_GE(where, 0) << text;
        for (int flags : {0, kBack, kPartial, kPartial | kNoCase | kBack}) {
            // The partial search uses three characters from inside the text, such as "hor" from
            // "short", which occur in no other row. One row is therefore right for all flags,
            // forwards or backwards.
            CString search((flags & kPartial) ? text.substr(1, 3).c_str() : text.c_str());
            int col = 0;
            long row = 0;
            EXPECT_EQ(mem.FindFirst(&search, &col, &row, flags), 0) << text << " flags " << flags;
            EXPECT_EQ(row, where) << text << " flags " << flags;
        }
    }
    CVekCell number;
    number.SetPropertyFlags(0);
    // This runs after the searches, since they are what might have added a text. Only the length
    // is asked for, because GetText could itself make the text.
    for (long row = 0; row < static_cast<long>(cells.size()); ++row) {
        if (mem.GetCell(0, row, &number) == 0 && number.GetDataType() == CELLDATA_NUMBER)
            break;
    }
    EXPECT_EQ(number.GetTextLength(), 0) << "the stored number has no text made for it";
}

// ---------------------------------------------------------------------------

TEST(VekMemSort, EqualKeysKeepTheirOrder)
{
    CVekMem mem;
    // Column 1 records each row's original number, so the order among equal keys can be read off:
    // the "a" rows are 1, 3 and 5.
    const char* keys[] = {"b", "a", "b", "a", "c", "a"};
    for (long row = 0; row < 6; ++row) {
        PutText(mem, 0, row, keys[row]);
        PutText(mem, 1, row, std::to_string(row).c_str());
    }
    ASSERT_EQ(mem.SortBy(0, 0), 0);
    EXPECT_EQ(ReadColumn(mem, 0, 0, 5), "a a a b b c");
    EXPECT_EQ(ReadColumn(mem, 1, 0, 5), "1 3 5 0 2 4");

    // Merely reversing the ascending result would give 4 2 0 5 3 1.
    ASSERT_EQ(mem.SortBy(0, 2), 0);  // descending; equal keys still in their order
    EXPECT_EQ(ReadColumn(mem, 1, 0, 5), "4 0 2 1 3 5");
}

TEST(VekMemSort, MissingRecordsGoLastAscendingAndFirstDescending)
{
    CVekMem mem;
    // Rows 1 and 3 both lack a key and count as equal, so row 1 stays ahead of row 3 in both
    // directions. In the expected strings "-" is a missing record and an empty text shows as
    // nothing between or after the spaces.
    PutText(mem, 0, 0, "b");
    PutText(mem, 1, 1, "no key");  // row 1 has no record in column 0
    PutText(mem, 0, 2, "a");
    PutText(mem, 1, 3, "");
    PutText(mem, 0, 3, "");        // a record without text
    ASSERT_EQ(mem.SortBy(0, 0), 0);
    EXPECT_EQ(ReadColumn(mem, 0, 0, 3), "a b - ");
    EXPECT_EQ(ReadText(mem, 1, 2), "no key");

    ASSERT_EQ(mem.SortBy(0, 2), 0);
    EXPECT_EQ(ReadColumn(mem, 0, 0, 3), "-  b a");
}

TEST(VekMemSort, NumbersByValueAndTiesByTheNextColumn)
{
    CVekMem mem;
    // Compared as text, 10 would come before 2. The two rows with 2 hold "z" before "w", so
    // getting "w z" proves that the second column decided and not the original order.
    const double values[] = {10, 2, 33, 2};
    const char* second[] = {"x", "z", "y", "w"};
    for (long row = 0; row < 4; ++row) {
        CVekCell cell;
        cell.SetNumber(values[row]);
        mem.SetCell(0, row, &cell);
        PutText(mem, 1, row, second[row]);
    }
    int cols[] = {0, 1};
    ASSERT_EQ(mem.SortBy(cols, 2, 0), 0);
    EXPECT_EQ(ReadColumn(mem, 1, 0, 3), "w z x y");
    // Descending applies to the second column as well: the rows with 2 now read "z w".
    ASSERT_EQ(mem.SortBy(cols, 2, 2), 0);
    EXPECT_EQ(ReadColumn(mem, 1, 0, 3), "y x z w");
}

TEST(VekMemSort, HeadingRowsStayAndBadArgumentsFail)
{
    CVekMem mem;
    EXPECT_EQ(mem.SortBy(0, 0), 1) << "empty source";
    // Row -1 is a heading; "title" would sort before "y" and "z" if it took part, so the next sort
    // alone does not show it moved, but its row number does.
    PutText(mem, 0, -1, "title");
    PutText(mem, 0, 0, "z");
    PutText(mem, 0, 1, "y");
    ASSERT_EQ(mem.SortBy(0, 0), 0);
    EXPECT_EQ(ReadColumn(mem, 0, -1, 1), "title y z");
    EXPECT_EQ(mem.SortBy(nullptr, 1, 0), 1);
    // A row is appended and another inserted after the sort, so both must work on the new order:
    // the insert at 0 pushes y, z and a down by one and leaves the heading alone.
    PutText(mem, 0, 2, "a");
    EXPECT_EQ(mem.InsertRow(0), 0) << "the links and the index agree after a sort";
    EXPECT_EQ(ReadColumn(mem, 0, -1, 3), "title - y z a");
}

}  // namespace
