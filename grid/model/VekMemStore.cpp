/*
 * Keeps row order, column list, row spans and profile table in step while cells are written,
 * deleted and moved. Set makes the physical row first, then the column, and only then stores; Get
 * and Delete create nothing. Physical rows given up by DeleteRow are handed out again by
 * NewPhysicalRow, so their slots must be empty by then. Changes to the row order also maintain
 * m_inOrder, on which PhysicalRow relies to skip m_order.
 */
#include "grid/model/VekMemStore.h"

#include <iterator>

#include "grid/model/VekCellPacker.h"

CVekMemStore::CVekMemStore() = default;

CVekMemStore::~CVekMemStore() = default;

// ---------------------------------------------------------------------------
// Rows

uint32_t CVekMemStore::NewPhysicalRow()
{
    uint32_t row = 0;
    if (m_freeRows.empty()) {
        row = m_physicalRows++;
    } else {
        row = m_freeRows.back();
        m_freeRows.pop_back();
    }
    m_spans.Reset(row);
    return row;
}

// The first row of an empty store is row 0; rows are added from there towards row.
uint32_t CVekMemStore::EnsureRow(long row)
{
    if (m_order.empty()) {
        m_firstRow = 0;
        m_inOrder = true;
    }
    // The empty test makes row 0 even when row is negative. m_inOrder survives only while each
    // physical row equals its index: with rows 0 to 4 in order, deleting row 4 frees physical 4,
    // and the next append gets it back at index 4.
    while (m_order.empty() || row > LastRow()) {
        const uint32_t physical = NewPhysicalRow();
        m_inOrder = m_inOrder && physical == m_order.size();
        m_order.push_back(physical);
    }
    // Asking an empty store for row -2 first makes row 0 as physical 0, then puts physical 1 and 2
    // in front: m_order is {1, 2, 0} and row -2 is physical 1.
    if (row < m_firstRow) {
        m_inOrder = false;
        const size_t count = static_cast<size_t>(m_firstRow - row);
        std::vector<uint32_t> added(count);
        for (uint32_t& physical : added)
            physical = NewPhysicalRow();
        m_order.insert(m_order.begin(), added.begin(), added.end());
        m_firstRow = row;
    }
    return PhysicalRow(row);
}

void CVekMemStore::InsertRow(long row)
{
    const uint32_t physical = NewPhysicalRow();
    m_order.insert(m_order.begin() + (row - m_firstRow), physical);
    m_inOrder = false;
}

void CVekMemStore::OrderChanged()
{
    m_inOrder = true;
    for (size_t i = 0; i < m_order.size() && m_inOrder; ++i)
        m_inOrder = m_order[i] == i;
}

void CVekMemStore::DeleteRow(long row)
{
    const uint32_t physical = PhysicalRow(row);
    // Removing the last row keeps the order; its physical row comes back next.
    m_inOrder = m_inOrder && row == LastRow();
    m_order.erase(m_order.begin() + (row - m_firstRow));
    if (m_order.empty()) {
        Clear();
        return;
    }
    // A record left in this physical row would show up in the next new row that reuses it. A zero
    // id means the column had none.
    for (auto& column : m_cols) {
        if (!column)
            continue;
        if (const uint32_t profile = column->Delete(physical))
            m_profiles.Release(profile);
    }
    m_spans.Reset(physical);
    m_freeRows.push_back(physical);
}

bool CVekMemStore::RowSpan(long row, int* first, int* last) const
{
    return HasRow(row) && m_spans.Get(PhysicalRow(row), first, last);
}

// ---------------------------------------------------------------------------
// Columns

CVekMemColumn& CVekMemStore::EnsureColumn(int col)
{
    if (m_cols.empty())
        m_firstCol = col;
    // With m_firstCol 5 and col 2, three unused entries go in front; they are moved in because
    // unique_ptr cannot be copied.
    if (col < m_firstCol) {
        std::vector<std::unique_ptr<CVekMemColumn>> before(static_cast<size_t>(m_firstCol - col));
        m_cols.insert(m_cols.begin(), std::make_move_iterator(before.begin()), std::make_move_iterator(before.end()));
        m_firstCol = col;
    }
    if (col >= EndCol())
        m_cols.resize(static_cast<size_t>(col - m_firstCol) + 1);
    auto& column = m_cols[static_cast<size_t>(col - m_firstCol)];
    if (!column)
        column = std::make_unique<CVekMemColumn>();
    return *column;
}

void CVekMemStore::ShiftCols(int col, bool insert)
{
    m_spans.Shift(col, insert);
    if (m_cols.empty() || col >= EndCol())
        return;
    // Stored columns all lie to the right, so only their numbering moves: m_firstCol 5 becomes 6
    // on insert, 4 on removal.
    if (col < m_firstCol) {
        m_firstCol += insert ? 1 : -1;
        return;
    }
    const auto at = m_cols.begin() + (col - m_firstCol);
    if (insert) {
        m_cols.insert(at, nullptr);
        return;
    }
    // Must precede the erase, which destroys the slots holding the profile ids.
    if (*at)
        (*at)->ReleaseProfiles(m_profiles);
    m_cols.erase(at);
}

// ---------------------------------------------------------------------------
// Cells

bool CVekMemStore::Get(int col, long row, CVekCell* cell) const
{
    if (!HasRow(row))
        return false;
    const CVekMemColumn* column = Column(col);
    const VekSlot* slot = column ? column->Find(PhysicalRow(row)) : nullptr;
    if (!slot)
        return false;
    column->MergeInto(*slot, m_profiles, cell);
    return true;
}

void CVekMemStore::Set(int col, long row, const CVekCell& cell)
{
    const uint32_t physical = EnsureRow(row);
    m_spans.Cover(physical, col);
    CVekMemColumn& column = EnsureColumn(col);
    // Acquired before the old id is released, so storing again under the same profile keeps it in
    // use throughout.
    const uint32_t profile = m_profiles.Acquire(CVekCellPacker::ProfileOf(cell));
    if (const uint32_t old = column.Store(physical, profile, cell))
        m_profiles.Release(old);
}

bool CVekMemStore::Delete(int col, long row)
{
    if (!HasRow(row))
        return false;
    const uint32_t physical = PhysicalRow(row);
    if (!m_spans.Contains(physical, col))
        return false;
    // The result tells whether the row has a place at col, not whether a record was there.
    if (col >= m_firstCol && col < EndCol()) {
        if (auto& column = m_cols[static_cast<size_t>(col - m_firstCol)]) {
            if (const uint32_t profile = column->Delete(physical))
                m_profiles.Release(profile);
        }
    }
    return true;
}

void CVekMemStore::Clear()
{
    m_cols.clear();  // each column frees what its records own
    m_order.clear();
    m_order.shrink_to_fit();
    m_freeRows.clear();
    m_freeRows.shrink_to_fit();
    // Numbering may restart at 0 only because the free list is emptied too; a leftover entry would
    // be handed out twice.
    m_physicalRows = 0;
    m_firstRow = 0;
    m_inOrder = true;
    m_firstCol = 0;
    m_spans.Clear();
    m_profiles.Clear();
}
