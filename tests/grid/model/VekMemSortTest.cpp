// Sorting the memory data source by contiguous keys gives exactly the order of a
// stable sort by the standard comparison: mixed columns with many repeats, texts
// that share their first eight bytes, numbers of every kind, missing records, one
// to three key columns, both directions, repeated sorts of rows already moved, on
// a source without a control, under a control with the standard order and under
// one whose comparison is overridden (so every pair goes through it).
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/model/VekCellCompare.h"
#include "grid/model/VekMem.h"
#include "support/TestSeed.h"

namespace {

using Maker = std::function<void(CVekCell&)>;

Maker Text(const char* text)
{
    return [text](CVekCell& c) { c.SetText(text); };
}

Maker Typed(const char* text, short type)
{
    return [text, type](CVekCell& c) {
        c.SetText(text);
        c.SetDataType(type);
    };
}

Maker Number(double value)
{
    return [value](CVekCell& c) { c.SetNumber(value); };
}

// Index 0 stands for a missing record.
const std::vector<Maker>& Makers()
{
    static const std::vector<Maker> makers = {
        nullptr,
        [](CVekCell& c) { c.ClearAll(); },
        Text(""),
        Text("a"),
        Text("b"),
        Text("Apple"),
        Text("applesau"),
        Text("applesauc"),
        Text("applesauce pie"),
        Text("applesauce pan"),
        Text("applesauce pan, long enough to leave the slot"),
        Text("\xc3\xa9t\xc3\xa9"),
        Number(-3),
        Number(0),
        Number(-0.0),
        Number(1.5),
        Number(1e300),
        Number(std::nan("")),
        Typed("42", CELLDATA_NUMERICTEXT),
        Typed("1.5", CELLDATA_NUMERICTEXT),
        Typed("7.25", CELLDATA_CURRENCY),
        Typed("2024-01-02", CELLDATA_DATETIME),
        Typed("1999-12-31", CELLDATA_DATETIME),
        [](CVekCell& c) { c.SetDataType(CELLDATA_NUMERICTEXT); },
        [](CVekCell& c) {
            c.SetText("styled");
            c.SetBackColor(RGB(1, 2, 3));
        },
    };
    return makers;
}

// Compares through the control on purpose: the source must then ask it for every pair.
class OverridingCtrl : public CVekCtrl {
public:
    int OnSortEvaluate(CVekCell* a, CVekCell* b, int flags) override
    {
        ++calls;
        return VekCompareCells(a, b, flags);
    }
    long calls = 0;
};

constexpr int kKeyCols = 3;
constexpr int kTagCol = kKeyCols;

class SortCase {
public:
    SortCase(long rows, unsigned seed) : m_kinds(static_cast<size_t>(rows))
    {
        std::mt19937 rng(seed);
        for (auto& row : m_kinds) {
            // Column 0 draws from all kinds, the others from a few, so ties need them.
            row[0] = static_cast<int>(rng() % Makers().size());
            row[1] = static_cast<int>(rng() % 5);
            row[2] = static_cast<int>(rng() % 9) + 10;
        }
        for (auto& row : m_kinds) {
            std::array<std::unique_ptr<CVekCell>, kKeyCols> keys;
            for (int k = 0; k < kKeyCols; ++k) {
                keys[k] = std::make_unique<CVekCell>();  // a missing record compares as a cleared one
                if (const Maker& make = Makers()[static_cast<size_t>(row[k])])
                    make(*keys[k]);
            }
            m_keys.push_back(std::move(keys));
        }
        m_order.resize(m_kinds.size());
        for (size_t i = 0; i < m_order.size(); ++i)
            m_order[i] = static_cast<long>(i);
    }

    void Fill(CVekMem& mem) const
    {
        for (size_t row = 0; row < m_kinds.size(); ++row) {
            for (int k = 0; k < kKeyCols; ++k) {
                if (const Maker& make = Makers()[static_cast<size_t>(m_kinds[row][k])]) {
                    CVekCell cell;
                    make(cell);
                    mem.SetCell(k, static_cast<long>(row), &cell);
                }
            }
            CVekCell tag;
            tag.SetNumber(static_cast<double>(row));
            mem.SetCell(kTagCol, static_cast<long>(row), &tag);
        }
    }

    // The rows after a stable sort by the standard comparison.
    void Sort(const std::vector<int>& cols, int flags)
    {
        std::stable_sort(m_order.begin(), m_order.end(), [&](long x, long y) {
            for (int col : cols) {
                if (const int r = VekCompareCells(m_keys[x][col].get(), m_keys[y][col].get(), flags))
                    return r < 0;
            }
            return false;
        });
    }

    std::string Check(CVekMem& mem) const
    {
        for (size_t row = 0; row < m_order.size(); ++row) {
            CVekCell tag;
            tag.SetPropertyFlags(0);
            if (mem.GetCell(kTagCol, static_cast<long>(row), &tag) != 0)
                return "row " + std::to_string(row) + " lost its tag";
            const long was = static_cast<long>(tag.GetNumber());
            if (was != m_order[row])
                return "row " + std::to_string(row) + " holds old row " + std::to_string(was) + ", expected " +
                       std::to_string(m_order[row]);
        }
        return "";
    }

private:
    std::vector<std::array<int, kKeyCols>> m_kinds;
    std::vector<std::array<std::unique_ptr<CVekCell>, kKeyCols>> m_keys;
    std::vector<long> m_order;
};

struct Path {
    const char* name;
    std::function<CVekMem&(std::unique_ptr<CVekCtrl>&, std::unique_ptr<CVekMem>&)> source;
};

const Path kPaths[] = {
    {"no control",
     [](std::unique_ptr<CVekCtrl>&, std::unique_ptr<CVekMem>& own) -> CVekMem& {
         own = std::make_unique<CVekMem>();
         return *own;
     }},
    {"standard control",
     [](std::unique_ptr<CVekCtrl>& ctrl, std::unique_ptr<CVekMem>&) -> CVekMem& {
         ctrl = std::make_unique<CVekCtrl>();
         return *ctrl->m_GI->m_memDataSource;
     }},
    {"overriding control",
     [](std::unique_ptr<CVekCtrl>& ctrl, std::unique_ptr<CVekMem>&) -> CVekMem& {
         ctrl = std::make_unique<OverridingCtrl>();
         return *ctrl->m_GI->m_memDataSource;
     }},
};

TEST(VekMemSortOrder, EqualsAStableSortByTheStandardComparison)
{
    const unsigned seed = testsupport::TestSeed("VekMemSortOrder");
    const std::vector<std::vector<int>> sorts = {{0}, {0, 1}, {2, 0, 1}, {1}, {2, 1}};
    // Large enough for the radix sort, and small enough for a comparison sort.
    for (long rows : {3000L, 60L}) {
        for (const Path& path : kPaths) {
            SCOPED_TRACE(std::string(path.name) + ", " + std::to_string(rows) + " rows, seed " + std::to_string(seed));
            SortCase expected(rows, seed);
            std::unique_ptr<CVekCtrl> ctrl;
            std::unique_ptr<CVekMem> own;
            CVekMem& mem = path.source(ctrl, own);
            expected.Fill(mem);
            for (const auto& cols : sorts) {
                for (int flags : {0, 2}) {
                    std::vector<int> keys(cols);
                    ASSERT_EQ(mem.SortBy(keys.data(), static_cast<int>(keys.size()), flags), 0);
                    expected.Sort(cols, flags);
                    ASSERT_EQ(expected.Check(mem), "") << "by " << ::testing::PrintToString(cols) << " flags " << flags;
                }
            }
            if (auto* overriding = dynamic_cast<OverridingCtrl*>(ctrl.get())) {
                EXPECT_GT(overriding->calls, rows) << "an overridden comparison is asked for every pair";
            }
        }
    }
}

}  // namespace
