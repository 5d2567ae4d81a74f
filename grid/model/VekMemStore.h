// CVekMemStore: where the memory data source keeps its cells.
//
// Rows exist from FirstRow() to LastRow() (as far as some cell was stored, heading
// rows included). Each row has a physical row that stays with it through sorts and
// inserts; the row order is a permutation of physical rows. Each data column is a
// CVekMemColumn of compact slots indexed by physical row; the record's shared
// properties are a profile id into one table, so storage per cell is a few bytes.
// Emptying frees pages and arenas as a whole.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "grid/model/VekCellProfiles.h"
#include "grid/model/VekMemColumn.h"
#include "grid/model/VekRowSpans.h"

class CVekCell;

class CVekMemStore {
public:
    CVekMemStore();
    ~CVekMemStore();
    CVekMemStore(const CVekMemStore&) = delete;
    CVekMemStore& operator=(const CVekMemStore&) = delete;

    // ---- Rows -------------------------------------------------------------------
    bool HasRows() const { return !m_order.empty(); }
    long FirstRow() const { return m_firstRow; }
    long LastRow() const { return m_firstRow + static_cast<long>(m_order.size()) - 1; }
    bool HasRow(long row) const { return HasRows() && row >= m_firstRow && row <= LastRow(); }
    // The physical row of an existing row.
    uint32_t PhysicalRow(long row) const
    {
        const size_t index = static_cast<size_t>(row - m_firstRow);
        return m_inOrder ? static_cast<uint32_t>(index) : m_order[index];
    }
    // The row order from row `from` (existing) to the last row, to be permuted by a
    // sort, which calls OrderChanged afterwards.
    uint32_t* OrderFrom(long from) { return m_order.data() + (from - m_firstRow); }
    void OrderChanged();
    // True while row m_firstRow + i has physical row i.
    bool InOrder() const { return m_inOrder; }
    // A new empty row before `row`, which must exist.
    void InsertRow(long row);
    // Deletes an existing row with its cells; the rows below move up.
    void DeleteRow(long row);
    // The columns the row has places for; false when none.
    bool RowSpan(long row, int* first, int* last) const;

    // ---- Columns ------------------------------------------------------------------
    int FirstCol() const { return m_firstCol; }
    int EndCol() const { return m_firstCol + static_cast<int>(m_cols.size()); }
    const CVekMemColumn* Column(int col) const
    {
        if (col < m_firstCol || col >= EndCol())
            return nullptr;
        return m_cols[static_cast<size_t>(col - m_firstCol)].get();
    }
    // An empty column inserted before col, or column col removed, in every row.
    void ShiftCols(int col, bool insert);

    // ---- Cells ----------------------------------------------------------------------
    const VekSlot* Find(int col, long row) const
    {
        if (!HasRow(row))
            return nullptr;
        const CVekMemColumn* column = Column(col);
        return column ? column->Find(PhysicalRow(row)) : nullptr;
    }
    // Adds the stored record onto cell; false when none is stored.
    bool Get(int col, long row, CVekCell* cell) const;
    // Stores exactly this record, creating the rows and the place it needs.
    void Set(int col, long row, const CVekCell& cell);
    // Deletes the record (with what it owns); false when the row has no place there.
    bool Delete(int col, long row);
    const CVekCellProfiles& Profiles() const { return m_profiles; }
    // Deletes everything.
    void Clear();

private:
    uint32_t NewPhysicalRow();
    uint32_t EnsureRow(long row);
    CVekMemColumn& EnsureColumn(int col);

    std::vector<uint32_t> m_order;  // physical row of row m_firstRow + i
    bool m_inOrder = true;           // m_order[i] == i: rows never moved, the common case
    long m_firstRow = 0;
    uint32_t m_physicalRows = 0;     // physical rows handed out
    std::vector<uint32_t> m_freeRows;
    CVekRowSpans m_spans;
    std::vector<std::unique_ptr<CVekMemColumn>> m_cols;  // data column m_firstCol + i, none when unused
    int m_firstCol = 0;
    CVekCellProfiles m_profiles;
};
