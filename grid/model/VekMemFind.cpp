// CVekMem: FindFirst and FindNext. The search visits the rows (or, with flag 8,
// the cells row by row) from the given position onward, wrapping at the sheet's
// ends, and tests each stored text where it lies.
#include <algorithm>
#include <cstring>

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/model/VekMem.h"
#include "grid/model/VekMemStore.h"
#include "grid/model/VekTextMatch.h"

namespace {

constexpr int kAllColumns = 8;
constexpr int kBackwards = 4;

// One running search: the prepared text and a record for the cells whose text is
// made on demand (numbers). What a profile means for the search is remembered for
// the last profile seen, as neighbouring cells mostly share one.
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

    // The first row from `from` to `to` (stepping by dir, both existing rows) whose
    // cell in column matches; -1 when none does.
    long ScanRows(const CVekMemColumn& column, long from, long to, int dir)
    {
        if (dir > 0 && m_store.InOrder())
            return ScanInOrder(column, from, to);
        for (long row = from;; row += dir) {
            const VekSlot* slot = column.Find(m_store.PhysicalRow(row));
            if (slot && SlotMatches(column, *slot))
                return row;
            if (row == to)
                return -1;
        }
    }

private:
    // Rows that never moved lie in physical order: walk the pages' slots. Texts kept
    // in the slot under the profile seen last are tested right here.
    long ScanInOrder(const CVekMemColumn& column, long from, long to)
    {
        uint32_t physical = m_store.PhysicalRow(from);
        uint32_t plainProfile = PlainProfile();
        for (long row = from; row <= to;) {
            uint32_t count = 0;
            const VekSlot* run = column.Run(physical, &count);
            const long n = std::min(static_cast<long>(count), to - row + 1);
            for (long i = 0; run && i < n; ++i) {
                const VekSlot& slot = run[i];
                if (!slot.head)
                    continue;
                const int length = CVekMemColumn::InlineLength(slot, plainProfile);
                if (length >= 0) {
                    if (m_match.Matches(slot.value, static_cast<size_t>(length)))
                        return row + i;
                    continue;
                }
                if (SlotMatches(column, slot))
                    return row + i;
                plainProfile = PlainProfile();
            }
            row += n;
            physical += static_cast<uint32_t>(n);
        }
        return -1;
    }

    // The profile seen last when its cells show their stored text, else none.
    uint32_t PlainProfile() const { return m_reading == kStoredText ? m_lastProfile : CVekCellProfiles::kNone; }

    enum Reading { kNoText, kNumberText, kStoredText };

    // The common case, tested in place: a stored text under the profile seen last.
    bool IsPlainText(const CVekMemColumn& column, const VekSlot& slot) const
    {
        return column.ProfileOf(slot) == m_lastProfile && m_reading == kStoredText;
    }

    bool SlotMatches(const CVekMemColumn& column, const VekSlot& slot)
    {
        if (IsPlainText(column, slot)) {
            const VekValue value = column.ValueOf(slot);
            return m_match.Matches(value.text, value.length);
        }
        return AnySlotMatches(column, slot);
    }

    bool AnySlotMatches(const CVekMemColumn& column, const VekSlot& slot)
    {
        const uint32_t id = column.ProfileOf(slot);
        if (id != m_lastProfile) {
            const VekCellProfile& profile = m_store.Profiles().Get(id);
            m_lastProfile = id;
            m_reading = !(profile.flags & CELLPROP_TEXT)              ? kNoText
                        : profile.DataType() == CELLDATA_NUMBER ? kNumberText
                                                                : kStoredText;
        }
        switch (m_reading) {
        case kNoText: return m_match.Matches("", 0);
        case kNumberText: {
            // A number's text is its formatted value.
            m_number.SetPropertyFlags(0);
            column.MergeInto(slot, m_store.Profiles(), &m_number);
            const char* text = m_number.GetText();
            return m_match.Matches(text, std::strlen(text));
        }
        case kStoredText: break;
        }
        const VekValue value = column.ValueOf(slot);
        return m_match.Matches(value.text, value.length);
    }

    const CVekMemStore& m_store;
    CVekTextMatch m_match;
    CVekCell m_number;
    uint32_t m_lastProfile = CVekCellProfiles::kNone;
    Reading m_reading = kNoText;
};

// One column, row by row from start on (the rows after it, then from the other
// end up to it), as two runs of rows that exist in the store.
long FindInColumn(const CVekMemStore& store, Search& search, int col, long start, long lastRow, int dir)
{
    const CVekMemColumn* column = store.Column(col);
    if (!column)
        return -1;
    const long runs[2][2] = {{start, dir > 0 ? lastRow : 0}, {dir > 0 ? 0 : lastRow, start - dir}};
    for (const auto& run : runs) {
        const long lo = std::max({std::min(run[0], run[1]), store.FirstRow(), 0L});
        const long hi = std::min({std::max(run[0], run[1]), store.LastRow(), lastRow});
        if (lo > hi)
            continue;
        const long found = dir > 0 ? search.ScanRows(*column, lo, hi, 1) : search.ScanRows(*column, hi, lo, -1);
        if (found >= 0)
            return found;
    }
    return -1;
}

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
    Search search(*m_store, *text, flags);
    long findRow = *row;
    auto stepRow = [&] {
        findRow += dir;
        if (findRow > lastRow || findRow < 0)
            findRow = dir > 0 ? 0 : lastRow;
    };
    if (!allColumns) {
        stepRow();
        const long found = FindInColumn(*m_store, search, *col, findRow, lastRow, dir);
        if (found < 0)
            return 1;
        *row = found;
        return 0;
    }
    // All columns: from the next cell of the row on, then whole rows; the start row
    // comes round once more at the end.
    const int rowStartCol = dir > 0 ? 0 : lastCol;
    int findCol = *col + dir;
    if (findCol > lastCol || findCol < 0) {
        findCol = rowStartCol;
        stepRow();
    }
    for (long pass = 0; pass <= rowCount; ++pass) {
        if (m_store->HasRow(findRow)) {
            for (; findCol >= 0 && findCol <= lastCol; findCol += dir) {
                if (search.CellMatches(findCol, findRow)) {
                    *col = findCol;
                    *row = findRow;
                    return 0;
                }
            }
        }
        findCol = rowStartCol;
        stepRow();
    }
    return 1;
}
