// CVekMem: storage, structural edits and the overflow-source lookup.
#include "grid/model/VekMem.h"

#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "grid/model/VekMemStore.h"

CVekMem::CVekMem() : m_store(std::make_unique<CVekMemStore>()) {}

CVekMem::~CVekMem() = default;

long CVekMem::GetNumRows()
{
    return m_store->HasRows() ? std::max(m_store->LastRow(), 0L) : 0;
}

int CVekMem::Reserved13() { return 0; }
int CVekMem::Reserved15() { return 0; }

int CVekMem::GetCell(int col, long row, CVekCell* cell)
{
    return cell && m_store->Get(col, row, cell) ? 0 : 1;
}

int CVekMem::SetCell(int col, long row, CVekCell* cell)
{
    if (!cell)
        return 1;
    m_store->Set(col, row, *cell);
    return 0;
}

int CVekMem::Empty()
{
    m_store->Clear();
    return 0;
}

int CVekMem::DeleteCell(int col, long row)
{
    return m_store->Delete(col, row) ? 0 : 1;
}

// ---------------------------------------------------------------------------
// Rows and columns

int CVekMem::InsertRow(long row)
{
    if (!m_store->HasRow(row))
        return 1;
    m_store->InsertRow(row);
    return 0;
}

int CVekMem::DeleteRow(long row)
{
    if (m_store->HasRow(row))
        m_store->DeleteRow(row);
    return 0;
}

int CVekMem::InsertCol(int col)
{
    return ShiftCols(col, true);
}

int CVekMem::DeleteCol(int col)
{
    return ShiftCols(col, false);
}

// Inserts an empty column before col, or removes column col, in every row; the
// control's columns that show this source keep showing the same data.
int CVekMem::ShiftCols(int col, bool insert)
{
    if (!m_store->HasRows())
        return 1;
    m_store->ShiftCols(col, insert);
    if (m_ctrl)
        m_ctrl->ShiftColTranslations(this, insert ? col : col + 1, insert ? 1 : -1);
    return 0;
}

// ---------------------------------------------------------------------------
// Overflow source

namespace {
// A cell counts as holding text when it would show something: a non-empty text,
// or a value of one of the number kinds (whose text is only a display cache).
bool HoldsText(const CVekMemStore& store, int col, long row)
{
    const VekSlot* slot = store.Find(col, row);
    if (!slot)
        return false;
    const CVekMemColumn& column = *store.Column(col);
    const VekCellProfile& profile = store.Profiles().Get(column.ProfileOf(*slot));
    if (!(profile.flags & CELLPROP_TEXT))
        return false;
    if (column.ValueOf(*slot).length > 0)
        return true;
    const short type = profile.DataType();
    return type == CELLDATA_NUMBER || type == CELLDATA_DATETIME || type == CELLDATA_CURRENCY;
}
}  // namespace

// The nearest column left of *col (and not left of 0) that holds text; the search
// starts at the row's last place when *col lies beyond it.
int CVekMem::GetPrevNonBlankCol(int* col, long row)
{
    int first = 0, last = 0;
    if (!col || *col <= 0 || !m_store->RowSpan(row, &first, &last))
        return 1;
    const int from = std::min({*col - 1, last, m_store->EndCol() - 1});
    for (int c = from; c >= std::max(first, 0); --c) {
        if (HoldsText(*m_store, c, row)) {
            *col = c;
            return 0;
        }
    }
    return 1;
}
