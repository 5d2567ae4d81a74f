// CVekMem: FindFirst and FindNext. The search visits the rows (or, with flag 8,
// the cells row by row) from the given position onward, wrapping at the sheet's
// ends, and tests each stored text where it lies.
#include <cstring>

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"
#include "grid/model/VekMemStore.h"
#include "grid/model/VekTextMatch.h"

namespace {

constexpr int kAllColumns = 8;
constexpr int kBackwards = 4;

// One running search: the prepared text, the sheet's extent and a record for the
// cells whose text is made on demand (numbers).
class Search {
public:
    Search(const CVekMemStore& store, const CString& text, int flags) : m_store(store), m_match(text, flags) {}

    bool CellMatches(int col, long row)
    {
        if (!m_store.HasRow(row))
            return false;
        const CVekMemColumn* column = m_store.Column(col);
        const VekSlot* slot = column ? column->Find(m_store.PhysicalRow(row)) : nullptr;
        return slot && SlotMatches(*column, *slot);
    }

private:
    bool SlotMatches(const CVekMemColumn& column, const VekSlot& slot)
    {
        const VekCellProfile& profile = m_store.Profiles().Get(column.ProfileOf(slot));
        if (!(profile.flags & CELLPROP_TEXT))
            return m_match.Matches("", 0);
        if (profile.DataType() == CELLDATA_NUMBER) {
            // A number's text is its formatted value.
            m_number.SetPropertyFlags(0);
            column.MergeInto(slot, m_store.Profiles(), &m_number);
            const char* text = m_number.GetText();
            return m_match.Matches(text, std::strlen(text));
        }
        const VekValue value = column.ValueOf(slot);
        const size_t length = CVekMemColumn::TextHasNul(slot) ? strnlen(value.text, value.length) : value.length;
        return m_match.Matches(value.text, length);
    }

    const CVekMemStore& m_store;
    CVekTextMatch m_match;
    CVekCell m_number;
};

} // namespace

int CVekMem::FindFirst(CString* text, int* col, long* row, int flags)
{
    if (!col || !row)
        return 1;
    if (flags & kAllColumns) {
        *col = -1;
        *row = 0;
    } else {
        *row = -1;
    }
    return FindNext(text, col, row, flags);
}

int CVekMem::FindNext(CString* text, int* col, long* row, int flags)
{
    if (!text || !col || !row)
        return 1;
    const bool allColumns = (flags & kAllColumns) != 0;
    const int dir = (flags & kBackwards) ? -1 : 1;
    long rowCount = 0;
    int colCount = 0;
    if (m_ctrl) {
        rowCount = m_ctrl->GetNumberRows();
        colCount = m_ctrl->GetNumberCols();
    } else if (m_store->HasRows()) {
        rowCount = m_store->LastRow() + 1;
        colCount = m_store->EndCol() > 0 ? m_store->EndCol() : 0;
    }
    const long lastRow = rowCount - 1;
    const int lastCol = colCount - 1;
    if (lastRow < 0 || (allColumns && lastCol < 0))
        return 1;
    // Without a record in the searched column nothing can match.
    if (!allColumns && !m_store->Column(*col))
        return 1;

    Search search(*m_store, *text, flags);
    int findCol = *col;
    long findRow = *row;
    const int rowStartCol = dir > 0 ? 0 : lastCol;
    auto stepRow = [&] {
        findRow += dir;
        if (findRow > lastRow || findRow < 0)
            findRow = dir > 0 ? 0 : lastRow;
    };
    if (allColumns) {
        findCol += dir;
        if (findCol > lastCol || findCol < 0) {
            findCol = rowStartCol;
            stepRow();
        }
    } else {
        stepRow();
    }
    for (long pass = 0; pass <= rowCount; ++pass) {
        if (m_store->HasRow(findRow)) {
            if (!allColumns) {
                if (search.CellMatches(findCol, findRow)) {
                    *row = findRow;
                    return 0;
                }
            } else {
                for (; findCol >= 0 && findCol <= lastCol; findCol += dir) {
                    if (search.CellMatches(findCol, findRow)) {
                        *col = findCol;
                        *row = findRow;
                        return 0;
                    }
                }
            }
        }
        if (allColumns)
            findCol = rowStartCol;
        stepRow();
    }
    return 1;
}
