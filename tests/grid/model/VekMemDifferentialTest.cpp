// Drives the memory data source with a long random sequence of operations and
// compares every answer with a plain reference model kept here.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"
#include "support/TestSeed.h"
#include "support/TestSteps.h"

namespace {

// Rows as a vector from firstRow on (only rows that exist in the source); each row
// maps columns to texts.
class Reference {
public:
    bool HasRows() const { return !m_rows.empty(); }
    // Gives -1 when there are no rows, so callers check for emptiness first.
    long LastRow() const { return m_firstRow + static_cast<long>(m_rows.size()) - 1; }

    // An empty model always starts with row 0 and then grows without gaps towards the wanted row.
    // Storing at row 5 creates rows 0 to 5, and storing at row -1 creates rows -1 and 0.
    void Set(int col, long row, const std::string& text)
    {
        if (m_rows.empty()) {
            m_firstRow = 0;
            m_rows.resize(1);
        }
        while (row > LastRow())
            m_rows.emplace_back();
        while (row < m_firstRow) {
            m_rows.insert(m_rows.begin(), Row{});
            --m_firstRow;
        }
        At(row)[col] = text;
    }
    // Keeps two cases apart: nullopt means no record, while an empty string is a record without
    // text.
    std::optional<std::string> Get(int col, long row) const
    {
        if (!Exists(row))
            return std::nullopt;
        const Row& r = m_rows[static_cast<size_t>(row - m_firstRow)];
        auto it = r.find(col);
        return it == r.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    // Returns 0 only if a text was there. A -1 means the model cannot predict the source's result,
    // so the test does not compare it. The row itself stays, even with no cells left.
    int DeleteCell(int col, long row)
    {
        if (!Exists(row) || !At(row).count(col))
            return -1;  // the source may still have an empty node here
        At(row).erase(col);
        return 0;
    }
    // The new row takes the given number and the rows from there on move down by one. The first
    // row's number stays the same, and a row outside the range is refused with 1.
    int InsertRow(long row)
    {
        if (!Exists(row))
            return 1;
        m_rows.insert(m_rows.begin() + (row - m_firstRow), Row{});
        return 0;
    }
    // Later rows move up while the first row's number stays: deleting row -1 from rows -1 to 3
    // leaves -1 to 2. Once the last row is gone the start returns to 0.
    void DeleteRow(long row)
    {
        if (!Exists(row))
            return;
        m_rows.erase(m_rows.begin() + (row - m_firstRow));
        if (m_rows.empty())
            m_firstRow = 0;
    }
    // A delta of 1 inserts and -1 deletes. With column 2, inserting moves 2 to 3, while deleting
    // drops 2 and moves 3 to 2. The row is rebuilt in a second map so that a moved cell cannot
    // overwrite one not yet visited.
    int ShiftCols(int col, int delta)
    {
        if (m_rows.empty())
            return 1;
        for (Row& r : m_rows) {
            Row shifted;
            for (auto& [c, text] : r) {
                if (delta < 0 && c == col)
                    continue;
                shifted[c >= col + (delta < 0 ? 1 : 0) ? c + delta : c] = text;
            }
            r.swap(shifted);
        }
        return 0;
    }
    // Stable sort of rows 0… by one column: texts in byte order, cells without a
    // text after them (descending: the reverse order, cells without text first).
    int Sort(int col, bool descending)
    {
        if (m_rows.empty())
            return 1;
        // The position of row 0 in the vector. With a first row of -1 this is 1, which keeps row
        // -1 out of the sort.
        const size_t first = m_firstRow < 0 ? static_cast<size_t>(-m_firstRow) : 0;
        if (first >= m_rows.size())
            return 0;
        // A missing cell and an empty text give the same key, so they tie and keep their order.
        auto key = [col](const Row& r) -> std::optional<std::string> {
            auto it = r.find(col);
            if (it == r.end() || it->second.empty())
                return std::nullopt;
            return it->second;
        };
        auto before = [&](const Row& x, const Row& y) {
            // Descending swaps the two rows instead of negating the result. Equal keys still
            // answer false both ways, as std::stable_sort requires, and rows without text move to
            // the front.
            auto a = key(descending ? y : x), b = key(descending ? x : y);
            if (!a)
                return false;
            if (!b)
                return true;
            return *a < *b;
        };
        std::stable_sort(m_rows.begin() + static_cast<std::ptrdiff_t>(first), m_rows.end(), before);
        return 0;
    }
    // This is the highest row number and not a count: rows 0 to 5 give 5. If only row -1 is left
    // the result is 0.
    long NumRows() const { return m_rows.empty() ? 0 : std::max(LastRow(), 0L); }

private:
    using Row = std::map<int, std::string>;
    bool Exists(long row) const { return !m_rows.empty() && row >= m_firstRow && row <= LastRow(); }
    Row& At(long row) { return m_rows[static_cast<size_t>(row - m_firstRow)]; }

    std::vector<Row> m_rows;
    long m_firstRow = 0;
};

// Starts from a record without any bits, so a text can only come from the source. A null text is
// turned into "", matching how the model stores a record without text.
std::optional<std::string> Read(CVekMem& mem, int col, long row)
{
    CVekCell cell;
    cell.SetPropertyFlags(0);
    if (mem.GetCell(col, row, &cell) != 0)
        return std::nullopt;
    const char* text = cell.GetText();
    return std::string(text ? text : "");
}

TEST(VekMemDifferential, RandomOperationsAgreeWithTheReference)
{
    const unsigned seed = testsupport::TestSeed("VekMemDifferential");
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 rng(seed);
    auto pick = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };

    CVekMem mem;
    Reference ref;
    constexpr int kMaxCol = 6, kMaxRow = 40;
    // ZORVEL_MEM_STEPS makes a long run; the suites run the bounded default.
    const long steps = testsupport::TestSteps("ZORVEL_MEM_STEPS", 20000);
    for (long step = 0; step < steps; ++step) {
        const int col = pick(-1, kMaxCol);
        const long row = pick(-1, kMaxRow);
        const std::string where = "step " + std::to_string(step) + " at " + std::to_string(col) + "," +
                                  std::to_string(row);
        // Three of the ten draws store and two read. Sorting happens in a quarter of the last
        // case, so the rows have time to fall out of order in between.
        switch (pick(0, 9)) {
        case 0:
        case 1:
        case 2: {
            // Short texts from a small alphabet give many equal sort keys; "" is a
            // record without text.
            std::string text = pick(0, 5) == 0 ? "" : std::string(1, static_cast<char>('a' + pick(0, 4)));
            // In about half the stores the step number makes the text unique, and an empty text
            // then stops being empty.
            if (pick(0, 1))
                text += std::to_string(step);
            CVekCell cell;
            cell.SetText(text.c_str());
            ASSERT_EQ(mem.SetCell(col, row, &cell), 0) << where;
            ref.Set(col, row, text);
            break;
        }
        case 3:
        case 4:
            ASSERT_EQ(Read(mem, col, row), ref.Get(col, row)) << where;
            break;
        case 5:
            ASSERT_EQ(mem.InsertRow(row), ref.InsertRow(row)) << where;
            break;
        case 6:
            // The source must answer 0 even for a row that does not exist, which is why the model
            // returns nothing here.
            ASSERT_EQ(mem.DeleteRow(row), 0) << where;
            ref.DeleteRow(row);
            break;
        case 7: {
            const bool insert = pick(0, 1) != 0;
            // Inserts can push cells past kMaxCol, so the columns in use are not limited to those
            // drawn above.
            const int result = insert ? mem.InsertCol(col) : mem.DeleteCol(col);
            ASSERT_EQ(result, ref.ShiftCols(col, insert ? 1 : -1)) << where << (insert ? " insert" : " delete");
            break;
        }
        case 8: {
            const int expected = ref.DeleteCell(col, row);
            const int result = mem.DeleteCell(col, row);
            if (expected == 0) {
                ASSERT_EQ(result, 0) << where;
            }
            break;
        }
        case 9:
            if (pick(0, 3) == 0) {
                const bool descending = pick(0, 1) != 0;
                const int sortCol = pick(0, 2);
                ASSERT_EQ(mem.SortBy(sortCol, descending ? 2 : 0), ref.Sort(sortCol, descending)) << where;
            } else {
                ASSERT_EQ(mem.GetNumRows(), ref.NumRows()) << where;
            }
            break;
        }
        // Random reads could miss a misplaced cell for a long time, so every 500 steps all
        // positions are compared. The ranges reach past the drawn columns and rows, to see some of
        // what inserts moved beyond them.
        if (step % 500 == 0) {
            for (long r = -1; r <= kMaxRow + 2; ++r)
                for (int c = -1; c <= kMaxCol + 1; ++c)
                    ASSERT_EQ(Read(mem, c, r), ref.Get(c, r)) << "full compare after step " << step;
        }
    }
}

}  // namespace
