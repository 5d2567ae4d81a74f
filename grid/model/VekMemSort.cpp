// CVekMem: sorting. Rows 0 to the last are put in order by their records in the
// sort columns; heading rows above row 0 stay. When the control compares records
// in the standard order (or there is no control) the rows are sorted by contiguous
// keys (CVekSortKeys); otherwise every comparison goes through the control's
// OnSortEvaluate, in a stable merge sort. Either way rows whose keys compare equal
// keep their order, and only the row order changes: cells stay where they are.
#include <algorithm>
#include <memory>
#include <vector>

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"
#include "grid/model/VekMemStore.h"
#include "grid/model/VekSortKeys.h"

namespace {

// The sort keys of one row as records, built from the store when the row is first
// asked for and kept while the merge compares against the same row. A missing
// record is a cleared one.
class RowKeys {
public:
    RowKeys(const CVekMemStore& store, const int* cols, int count)
        : m_store(store), m_cols(cols), m_cells(static_cast<size_t>(count)), m_built(static_cast<size_t>(count))
    {
        for (auto& cell : m_cells)
            cell = std::make_unique<CVekCell>();
    }

    CVekCell* Key(uint32_t physicalRow, int k)
    {
        if (physicalRow != m_row) {
            std::fill(m_built.begin(), m_built.end(), false);
            m_row = physicalRow;
        }
        const size_t index = static_cast<size_t>(k);
        const CVekMemColumn* column = m_store.Column(m_cols[k]);
        const VekSlot* slot = column ? column->Find(physicalRow) : nullptr;
        if (!slot)
            return &m_blank;
        CVekCell* cell = m_cells[index].get();
        if (!m_built[index]) {
            cell->ClearAll();
            cell->SetPropertyFlags(0);
            column->MergeInto(*slot, m_store.Profiles(), cell);
            m_built[index] = true;
        }
        return cell;
    }

private:
    const CVekMemStore& m_store;
    const int* m_cols;
    std::vector<std::unique_ptr<CVekCell>> m_cells;
    std::vector<bool> m_built;
    uint32_t m_row = UINT32_MAX;
    CVekCell m_blank;
};

} // namespace

int CVekMem::SortBy(int* cols, int count, int flags)
{
    if (!m_store->HasRows())
        return 1;
    if (count < 0 || (count > 0 && !cols))
        return 1;
    // Rows before row 0 are heading rows; an empty store starts at row 0.
    const long last = m_store->LastRow();
    if (last < 0 || count == 0)
        return 0;
    const size_t n = static_cast<size_t>(last + 1);
    uint32_t* order = m_store->OrderFrom(0);
    if (m_ctrl && !m_ctrl->HasStandardSortOrder()) {
        SortThroughControl(order, n, cols, count, flags);
    } else {
        CVekSortKeys keys(*m_store, 0, n, cols, count);
        const std::vector<uint32_t> sorted = keys.Sort((flags & 2) != 0);
        std::vector<uint32_t> rows(order, order + n);
        for (size_t i = 0; i < n; ++i)
            order[i] = rows[sorted[i]];
    }
    m_store->OrderChanged();
    return 0;
}

int CVekMem::SortBy(int col, int flags)
{
    return SortBy(&col, 1, flags);
}

// Bottom-up merge sort: stable, n log n comparisons, and safe whatever the
// application's comparison answers. A row from the later run goes first only when
// it compares before the earlier one; rows equal in every key count as the first
// after the second.
void CVekMem::SortThroughControl(uint32_t* order, size_t n, const int* cols, int keyCount, int flags)
{
    const std::vector<uint32_t> before(order, order + n);
    std::vector<uint32_t> items(before);
    std::vector<uint32_t> merged(n);
    RowKeys later(*m_store, cols, keyCount);
    RowKeys earlier(*m_store, cols, keyCount);
    auto laterFirst = [&](uint32_t a, uint32_t b) {
        for (int k = 0; k < keyCount; ++k) {
            if (const int result = m_ctrl->OnSortEvaluate(later.Key(a, k), earlier.Key(b, k), flags))
                return result < 0;
        }
        return false;
    };
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = std::min(lo + width, n);
            const size_t hi = std::min(lo + 2 * width, n);
            size_t i = lo, j = mid, out = lo;
            while (i < mid && j < hi)
                merged[out++] = laterFirst(items[j], items[i]) ? items[j++] : items[i++];
            while (i < mid)
                merged[out++] = items[i++];
            while (j < hi)
                merged[out++] = items[j++];
        }
        items.swap(merged);
    }
    // The application may have changed the rows while it compared: then the order
    // stays as it is now.
    if (!m_store->HasRow(static_cast<long>(n) - 1) || m_store->LastRow() != static_cast<long>(n) - 1)
        return;
    order = m_store->OrderFrom(0);
    if (!std::equal(before.begin(), before.end(), order))
        return;
    std::copy(items.begin(), items.end(), order);
}
