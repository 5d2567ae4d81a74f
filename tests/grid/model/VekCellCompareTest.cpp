// The standard sort order is a consistent order over every kind of record (so a
// stable sort keeps equal rows in place and the result does not depend on the
// algorithm), and the memory data source sorts a mixed column exactly as
// std::stable_sort does with the same comparison.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "grid/model/VekCell.h"
#include "grid/model/VekCellCompare.h"
#include "grid/model/VekMem.h"

namespace {

// Pairs a label for failure messages with a function that fills a fresh record. The makers are
// lambdas without captures, which is what lets them convert to a plain function pointer.
struct Kind {
    const char* name;
    void (*make)(CVekCell&);
};

void Text(CVekCell& c, const char* t) { c.SetText(t); }
// The text goes in before the type, because changing the type converts the value the record
// already holds.
void Typed(CVekCell& c, const char* t, short type)
{
    c.SetText(t);
    c.SetDataType(type);
}

// The list mixes values that tie, such as the two numbers 1.5, with ones that are hard to order,
// such as NaN and a numeric type without text. A new entry is picked up by the tests below through
// kKindCount.
const Kind kKinds[] = {
    {"cleared", [](CVekCell& c) { c.ClearAll(); }},
    {"empty text", [](CVekCell& c) { Text(c, ""); }},
    {"text apple", [](CVekCell& c) { Text(c, "apple"); }},
    {"text Banana", [](CVekCell& c) { Text(c, "Banana"); }},
    {"text 10", [](CVekCell& c) { Text(c, "10"); }},
    {"number -3", [](CVekCell& c) { c.SetNumber(-3); }},
    {"number 1.5", [](CVekCell& c) { c.SetNumber(1.5); }},
    {"number 1.5 again", [](CVekCell& c) { c.SetNumber(1.5); }},
    {"number NaN", [](CVekCell& c) { c.SetNumber(std::nan("")); }},
    {"numeric text 42", [](CVekCell& c) { Typed(c, "42", CELLDATA_NUMERICTEXT); }},
    {"numeric text 1.5", [](CVekCell& c) { Typed(c, "1.5", CELLDATA_NUMERICTEXT); }},
    {"currency 7.25", [](CVekCell& c) { Typed(c, "7.25", CELLDATA_CURRENCY); }},
    {"date 2024-01-02", [](CVekCell& c) { Typed(c, "2024-01-02", CELLDATA_DATETIME); }},
    {"date 1999-12-31", [](CVekCell& c) { Typed(c, "1999-12-31", CELLDATA_DATETIME); }},
    {"numeric type, no text", [](CVekCell& c) { c.SetDataType(CELLDATA_NUMERICTEXT); }},
};
// With 15 entries the indexes 0 to 14 name records, and 15 stands for the missing one.
constexpr int kKindCount = static_cast<int>(sizeof(kKinds) / sizeof(kKinds[0]));

// Reduces a result to -1, 0 or 1, so that two comparisons can be matched by direction whatever
// their size.
int Sign(int v) { return v < 0 ? -1 : (v > 0 ? 1 : 0); }

// Records of every kind plus "none" (a missing record) at index kKindCount.
class CompareOrder : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override
    {
        for (const Kind& k : kKinds) {
            cells.push_back(std::make_unique<CVekCell>());
            k.make(*cells.back());
        }
    }
    CVekCell* At(int i) { return i < kKindCount ? cells[i].get() : nullptr; }
    static std::string Name(int i) { return i < kKindCount ? kKinds[i].name : "none"; }
    // The test parameter is the flags value: 0 sorts ascending, 2 descending.
    int Cmp(int i, int j) { return Sign(VekCompareCells(At(i), At(j), GetParam())); }

    std::vector<std::unique_ptr<CVekCell>> cells;
};

// Tries all 16 * 16 * 16 combinations for each direction. NaN shows why triples are needed: if it
// tied with every number, 1.5 would equal NaN and NaN would equal 42, yet 1.5 sorts before 42, and
// a sort would depend on which pairs it happened to compare.
TEST_P(CompareOrder, IsAntisymmetricAndTransitive)
{
    const int n = kKindCount + 1;
    for (int i = 0; i < n; ++i) {
        EXPECT_EQ(Cmp(i, i), 0) << Name(i);
        for (int j = 0; j < n; ++j) {
            EXPECT_EQ(Cmp(i, j), -Cmp(j, i)) << Name(i) << " vs " << Name(j);
            for (int k = 0; k < n; ++k) {
                if (Cmp(i, j) <= 0 && Cmp(j, k) <= 0) {
                    EXPECT_LE(Cmp(i, k), 0) << Name(i) << " <= " << Name(j) << " <= " << Name(k);
                }
                // Ties must carry over as well, since std::stable_sort requires records that
                // compare equal to form groups.
                if (Cmp(i, j) == 0 && Cmp(j, k) == 0) {
                    EXPECT_EQ(Cmp(i, k), 0) << Name(i) << " == " << Name(j) << " == " << Name(k);
                }
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(AscendingAndDescending, CompareOrder, ::testing::Values(0, 2));

TEST(CompareRules, KeepTheirMeaning)
{
    CVekCell one, two, text, none, date;
    one.SetNumber(1);
    two.SetNumber(2);
    text.SetText("abc");
    date.SetText("2024-01-02");
    date.SetDataType(CELLDATA_DATETIME);
    EXPECT_LT(VekCompareCells(&one, &two, 0), 0);
    EXPECT_GT(VekCompareCells(&one, &two, 2), 0) << "descending swaps";
    EXPECT_LT(VekCompareCells(&text, &none, 0), 0) << "records without text go after texts";
    EXPECT_EQ(VekCompareCells(&none, &none, 0), 0) << "two records without text are equal";
    EXPECT_LT(VekCompareCells(&one, &text, 0), 0) << "numbers before texts";
    EXPECT_GT(VekCompareCells(&text, &one, 0), 0) << "whichever is asked first";
    // The date's text starts with 2, which comes before the a of "abc".
    EXPECT_LT(VekCompareCells(&date, &text, 0), 0) << "dates compare as texts";
    EXPECT_GT(VekCompareCells(nullptr, &none, 2), 0) << "a missing record goes last in both directions";
}

// A mixed column with repeats, numbers, texts and gaps sorts like std::stable_sort.
TEST(CompareRules, MemorySortMatchesStableSort)
{
    for (int flags : {0, 2}) {
        SCOPED_TRACE(flags);
        CVekMem mem;
        std::vector<int> kinds;
        unsigned seed = 12345;
        const long rows = 400;
        for (long row = 0; row < rows; ++row) {
            // A fixed seed and wrapping unsigned arithmetic give the same column on each run. The
            // kind is taken from the upper bits, as the low bits of such a generator repeat after
            // short cycles.
            seed = seed * 1103515245u + 12345u;
            const int kind = static_cast<int>((seed >> 16) % (kKindCount + 1));
            kinds.push_back(kind);
            CVekCell cell;
            if (kind < kKindCount)
                kKinds[kind].make(cell);
            // Column 1 remembers the row's original position.
            CVekCell tag;
            tag.SetText(std::to_string(row).c_str());
            // The tag is stored for every row, so a row with a gap in column 0 still exists and
            // can be followed through the sort.
            mem.SetCell(1, row, &tag);
            if (kind < kKindCount)
                mem.SetCell(0, row, &cell);
        }
        std::vector<long> order(rows);
        for (long i = 0; i < rows; ++i)
            order[i] = i;
        std::vector<std::unique_ptr<CVekCell>> keys;
        for (int kind : kinds) {
            keys.push_back(std::make_unique<CVekCell>());
            if (kind < kKindCount)
                kKinds[kind].make(*keys.back());
        }
        // A row without a record in the sort column sorts as a cleared record.
        std::stable_sort(order.begin(), order.end(), [&](long x, long y) {
            // Only a strictly negative result counts as before; accepting 0 would break the
            // ordering std::stable_sort requires.
            return VekCompareCells(keys[x].get(), keys[y].get(), flags) < 0;
        });
        ASSERT_EQ(mem.SortBy(0, flags), 0);
        for (long row = 0; row < rows; ++row) {
            CVekCell tag;
            ASSERT_EQ(mem.GetCell(1, row, &tag), 0);
            // The tag moves with its row: if order[0] is 37, row 0 of the sorted source must now
            // hold the text "37". Ties are covered too, because tied rows have to keep their
            // original sequence.
            ASSERT_EQ(std::stol(tag.GetText()), order[row]) << "row " << row;
        }
    }
}

} // namespace
