// Drives the memory data source with random operations and checks what depends on
// the places a row has (its column nodes, stored or empty) and on the order rows
// are visited in: DeleteCell's answer, GetPrevNonBlankCol and FindNext, against a
// plain model of rows with a span of places and their texts. Rows also receive
// places far to the right, so the sheet has more distinct spans than rows share.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"
#include "support/MemCells.h"
#include "support/TestSeed.h"
#include "support/TestSteps.h"

namespace {

// The two fields are kept apart because deleting a cell drops its record but leaves its place. A
// row made by an insert or to fill a gap has no places at all, which differs from a span of 0 to
// 0.
struct Row {
    std::optional<std::pair<int, int>> places;  // first and last column node
    std::map<int, std::string> cells;           // "" is a record without text
};

class Model {
public:
    bool HasRow(long row) const { return !rows.empty() && row >= firstRow && row <= LastRow(); }
    long LastRow() const { return firstRow + static_cast<long>(rows.size()) - 1; }
    // The index is not checked, so callers ask HasRow first or, as Set does, create the row.
    Row& At(long row) { return rows[static_cast<size_t>(row - firstRow)]; }

    void Set(int col, long row, const std::string& text)
    {
        // A first write makes row 0 whatever row is asked for, and the loops below grow the sheet
        // from there: writing row -1 into an empty model leaves rows -1 and 0.
        if (rows.empty()) {
            firstRow = 0;
            rows.resize(1);
        }
        while (row > LastRow())
            rows.emplace_back();
        while (row < firstRow) {
            rows.insert(rows.begin(), Row{});
            --firstRow;
        }
        Row& r = At(row);
        auto& p = r.places;
        // The span has no gaps and reaches column 0 from the start. A first write at column 5
        // gives 0 to 5, one at -2 gives -2 to 0, and a later write at 8 widens the latter to -2 to
        // 8.
        p = p ? std::make_pair(std::min(p->first, col), std::max(p->second, col))
              : std::make_pair(std::min(0, col), std::max(0, col));
        r.cells[col] = text;
    }
    int DeleteCell(int col, long row)
    {
        // The answer depends on the span, not on a record being there: with places 0 to 5,
        // deleting column 3 gives 0 even when repeated, while column 6 gives 1.
        if (!HasRow(row) || !At(row).places || col < At(row).places->first || col > At(row).places->second)
            return 1;
        At(row).cells.erase(col);
        return 0;
    }
    int ShiftCols(int col, bool insert)
    {
        if (rows.empty())
            return 1;
        for (Row& r : rows) {
            if (auto& p = r.places) {
                // A column left of the span moves both ends, one inside it moves only the right
                // end. The last place is the special case: with 0 to 5, inserting at 5 gives 0 to
                // 6, but deleting 5 keeps 0 to 5.
                if (col < p->first) {
                    p->first += insert ? 1 : -1;
                    p->second += insert ? 1 : -1;
                } else if (col < p->second || (insert && col == p->second)) {
                    p->second += insert ? 1 : -1;
                }
            }
            std::map<int, std::string> shifted;
            for (auto& [c, text] : r.cells) {
                if (!insert && c == col)
                    continue;
                // An insert moves the records from col on, a delete only those after it. With
                // records at 2 and 5, inserting at 2 gives 3 and 6, while deleting 2 leaves one
                // record at 4.
                shifted[c >= col + (insert ? 0 : 1) ? c + (insert ? 1 : -1) : c] = text;
            }
            r.cells.swap(shifted);
        }
        return 0;
    }
    void Sort(int col, bool descending)
    {
        // Rows with negative numbers are headings and keep their place: with firstRow -1 the sort
        // begins at index 1.
        const size_t first = firstRow < 0 ? static_cast<size_t>(-firstRow) : 0;
        if (first >= rows.size())
            return;
        auto key = [col](const Row& r) -> std::optional<std::string> {
            auto it = r.cells.find(col);
            return it == r.cells.end() || it->second.empty() ? std::nullopt : std::optional<std::string>(it->second);
        };
        std::stable_sort(rows.begin() + static_cast<std::ptrdiff_t>(first), rows.end(), [&](const Row& x, const Row& y) {
            // Descending swaps the two rows instead of reversing the sorted result. Rows without a
            // key then come first instead of last, yet equal rows still keep the order they had.
            auto a = key(descending ? y : x), b = key(descending ? x : y);
            return a && (!b || *a < *b);
        });
    }
    // The nearest text left of col (not left of 0) among the row's places.
    std::pair<int, int> PrevNonBlank(int col, long row)
    {
        if (!HasRow(row) || !At(row).places)
            return {1, col};
        const Row& r = At(row);
        // Starting no further right than the last place keeps a far column cheap: from column 600
        // in a row with places 0 to 5 the scan begins at 5.
        for (int c = std::min(col - 1, r.places->second); c >= std::max(r.places->first, 0); --c) {
            auto it = r.cells.find(c);
            if (it != r.cells.end() && !it->second.empty())
                return {0, c};
        }
        return {1, col};
    }
    bool Holds(int col, long row, const std::string& text)
    {
        if (!HasRow(row))
            return false;
        auto it = At(row).cells.find(col);
        return it != At(row).cells.end() && !it->second.empty() && it->second == text;
    }
    // The next cell holding text after (col, row), rows 0 … last in a cycle that
    // ends at the start; with all columns, cells 0 … lastCol row by row.
    std::optional<std::pair<int, long>> FindNext(const std::string& text, int col, long row, bool back, bool allCols,
                                                 int lastCol)
    {
        const long count = LastRow() + 1;
        const int dir = back ? -1 : 1;
        if (!allCols) {
            for (long k = 1; k <= count; ++k) {
                // The remainder of a negative number is negative in C++, hence the added count:
                // going back from row 0 of 5, -1 becomes 4. The start row itself is tested last,
                // when k equals count.
                const long r = ((row + dir * k) % count + count) % count;
                if (Holds(col, r, text))
                    return std::make_pair(col, r);
            }
            return std::nullopt;
        }
        const long width = lastCol + 1;
        // Cells are numbered row by row: with width 9, column 8 of row 2 is 26, and the next
        // number, 27, is column 0 of row 3. This needs col to be at most lastCol.
        const long start = row * width + col;
        for (long k = 1; k <= count * width; ++k) {
            const long at = ((start + dir * k) % (count * width) + count * width) % (count * width);
            if (Holds(static_cast<int>(at % width), at / width, text))
                return std::make_pair(static_cast<int>(at % width), at / width);
        }
        return std::nullopt;
    }

    std::vector<Row> rows;
    long firstRow = 0;
};

TEST(VekMemPlaces, RandomOperationsAgreeWithTheModel)
{
    const unsigned seed = testsupport::TestSeed("VekMemPlaces");
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    CVekMem mem;
    Model model;
    constexpr int kMaxRow = 30;
    const long steps = testsupport::TestSteps("ZORVEL_MEM_STEPS", 10000);
    for (long step = 0; step < steps; ++step) {
        // Mostly near the start, now and then far to the right: many distinct spans.
        const int col = pick(0, 19) == 0 ? pick(0, 600) : pick(-2, 8);
        const long row = pick(-1, kMaxRow);
        const std::string where = "step " + std::to_string(step) + " at " + std::to_string(col) + "," +
                                  std::to_string(row);
        // Writes and sorts are not checked on the spot; a difference they cause shows up in the
        // answers of later steps. The checks are ASSERTs because once the two sides differ,
        // further comparisons mean nothing.
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2: {
            const std::string text = pick(0, 4) == 0 ? "" : std::string(1, static_cast<char>('a' + pick(0, 3)));
            PutText(mem, col, row, text.c_str());
            model.Set(col, row, text);
            break;
        }
        case 3:
            ASSERT_EQ(mem.DeleteCell(col, row), model.DeleteCell(col, row)) << where;
            break;
        case 4: {
            const bool insert = pick(0, 1) != 0;
            ASSERT_EQ(insert ? mem.InsertCol(col) : mem.DeleteCol(col), model.ShiftCols(col, insert)) << where;
            break;
        }
        case 5:
            if (model.HasRow(row)) {
                ASSERT_EQ(mem.InsertRow(row), 0) << where;
                model.rows.insert(model.rows.begin() + (row - model.firstRow), Row{});
            } else {
                ASSERT_EQ(mem.InsertRow(row), 1) << where;
            }
            break;
        case 6:
            // Only one pick in three deletes, so inserted rows outnumber deleted ones and the
            // sheet can grow past kMaxRow.
            if (model.HasRow(row) && pick(0, 2) == 0) {
                ASSERT_EQ(mem.DeleteRow(row), 0) << where;
                model.rows.erase(model.rows.begin() + (row - model.firstRow));
                if (model.rows.empty())
                    model.firstRow = 0;
            }
            break;
        case 7: {
            int found = col;
            const int result = mem.GetPrevNonBlankCol(&found, row);
            ASSERT_EQ(std::make_pair(result, found), model.PrevNonBlank(col, row)) << where;
            break;
        }
        case 8: {
            // Row -1 can be the only row left after deletions. There is then no row to start from,
            // and the pick of fromRow below would get an upper bound under its lower one.
            if (model.rows.empty() || model.LastRow() < 0)
                break;
            const bool back = pick(0, 1) != 0, allCols = pick(0, 1) != 0;
            const std::string text(1, static_cast<char>('a' + pick(0, 3)));
            int fromCol = pick(0, 8);
            long fromRow = pick(0, static_cast<int>(model.LastRow()));
            // Without a control the source searches columns 0 … its widest column.
            int lastCol = 0;
            // Width comes from records, including those without text and those in row -1, not from
            // places: a place whose record was deleted does not count.
            for (const Row& r : model.rows)
                lastCol = std::max(lastCol, r.cells.empty() ? 0 : r.cells.rbegin()->first);
            fromCol = std::min(fromCol, lastCol);
            // The model must answer first, because the source's FindNext overwrites fromCol and
            // fromRow with the cell it found.
            const auto expected = model.FindNext(text, fromCol, fromRow, back, allCols, lastCol);
            CString search(text.c_str());
            const int result = mem.FindNext(&search, &fromCol, &fromRow, (back ? 4 : 0) | (allCols ? 8 : 0));
            ASSERT_EQ(result, expected ? 0 : 1) << where << " find " << text << (back ? " back" : "")
                                                << (allCols ? " all" : "");
            if (expected) {
                ASSERT_EQ(std::make_pair(fromCol, fromRow), *expected) << where << " find " << text;
            }
            break;
        }
        case 9:
            if (pick(0, 3) == 0) {
                const int sortCol = pick(0, 2);
                const bool descending = pick(0, 1) != 0;
                mem.SortBy(sortCol, descending ? 2 : 0);
                if (!model.rows.empty())
                    model.Sort(sortCol, descending);
            }
            break;
        }
    }
}

}  // namespace
