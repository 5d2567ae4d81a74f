// CVekMem: storage and cursor (top), structural edits (middle), find, sort and the
// overflow-source lookup (bottom).
#include "grid/model/VekMem.h"

#include <algorithm>
#include <cstdlib>

#include "grid/model/VekCell.h"
#include "grid/model/VekCellCompare.h"
#include "grid/control/VekCtrl.h"

namespace {
// Moves of at most this many rows step through the links; longer ones jump
// through the row index.
constexpr long kWalkLimit = 8;
}  // namespace

CVekMem::CVekMem() = default;

CVekMem::~CVekMem()
{
    Empty();
}

// ---------------------------------------------------------------------------
// Cursor

CVekMem::RowNode* CVekMem::RowAt(long row) const
{
    if (m_rows.empty() || row < m_firstRowIndex || row > LastRowIndex())
        return nullptr;
    return m_rows[static_cast<size_t>(row - m_firstRowIndex)];
}

void CVekMem::SetCursorRow(RowNode* node, long index)
{
    m_curRow = node;
    m_curRowIndex = index;
    m_curCol = node ? node->firstCol : nullptr;
    m_curColIndex = node ? node->firstColIndex : 0;
}

bool CVekMem::GotoRow(long row)
{
    if (m_rows.empty()) {
        SetCursorRow(nullptr, 0);
        return false;
    }
    if (row < m_firstRowIndex) {
        SetCursorRow(m_rows.front(), m_firstRowIndex);
        return false;
    }
    if (row > LastRowIndex()) {
        SetCursorRow(m_rows.back(), LastRowIndex());
        return false;
    }
    if (m_curRow && std::labs(row - m_curRowIndex) <= kWalkLimit) {
        RowNode* node = m_curRow;
        long index = m_curRowIndex;
        for (; index < row; ++index)
            node = node->next;
        for (; index > row; --index)
            node = node->prev;
        SetCursorRow(node, row);
    } else {
        SetCursorRow(RowAt(row), row);
    }
    return true;
}

bool CVekMem::GotoCol(int col)
{
    if (!m_curRow || !m_curRow->firstCol)
        return false;
    if (!m_curCol) {
        m_curCol = m_curRow->firstCol;
        m_curColIndex = m_curRow->firstColIndex;
    }
    while (m_curColIndex < col && m_curCol->next) {
        m_curCol = m_curCol->next;
        ++m_curColIndex;
    }
    while (m_curColIndex > col && m_curCol->prev) {
        m_curCol = m_curCol->prev;
        --m_curColIndex;
    }
    return m_curColIndex == col;
}

CVekMem::ColNode* CVekMem::ColAt(RowNode* rowNode, int col)
{
    if (!rowNode || col < rowNode->firstColIndex)
        return nullptr;
    ColNode* node = rowNode->firstCol;
    for (int index = rowNode->firstColIndex; node && index < col; ++index)
        node = node->next;
    return node;
}

CVekMem::ColNode* CVekMem::LastCol(RowNode* rowNode)
{
    ColNode* node = rowNode->firstCol;
    while (node && node->next)
        node = node->next;
    return node;
}

// ---------------------------------------------------------------------------
// Storage

long CVekMem::GetNumRows()
{
    if (m_rows.empty())
        return 0;
    GotoRow(LastRowIndex());
    return m_curRowIndex > 0 ? m_curRowIndex : 0;
}

int CVekMem::Reserved13() { return 0; }
int CVekMem::Reserved15() { return 0; }

int CVekMem::GetCell(int col, long row, CVekCell* cell)
{
    if (!cell || !GotoRow(row) || !GotoCol(col))
        return 1;
    if (!m_curCol->cell)
        return 1;
    cell->AddInfoFrom(m_curCol->cell);
    return 0;
}

int CVekMem::SetCell(int col, long row, CVekCell* cell)
{
    if (!cell)
        return 1;
    RowNode* rowNode = CreateRowsUpTo(row);
    ColNode* node = CreateColsUpTo(rowNode, col);
    if (!node->cell)
        node->cell = new CVekCell;
    cell->CopyInfoTo(node->cell);
    return 0;
}

CVekMem::RowNode* CVekMem::CreateRowsUpTo(long row)
{
    if (m_rows.empty()) {
        m_firstRowIndex = 0;
        LinkRowBefore(new RowNode, nullptr, 0);
    }
    while (row > LastRowIndex())
        LinkRowBefore(new RowNode, nullptr, m_rows.size());
    while (row < m_firstRowIndex) {
        LinkRowBefore(new RowNode, m_rows.front(), 0);
        --m_firstRowIndex;
    }
    SetCursorRow(RowAt(row), row);
    return m_curRow;
}

CVekMem::ColNode* CVekMem::CreateColsUpTo(RowNode* rowNode, int col)
{
    if (!rowNode->firstCol) {
        rowNode->firstCol = new ColNode;
        rowNode->firstColIndex = 0;
    }
    while (col < rowNode->firstColIndex) {
        auto* node = new ColNode;
        node->next = rowNode->firstCol;
        rowNode->firstCol->prev = node;
        rowNode->firstCol = node;
        --rowNode->firstColIndex;
    }
    ColNode* node = rowNode->firstCol;
    for (int index = rowNode->firstColIndex; index < col; ++index) {
        if (!node->next) {
            node->next = new ColNode;
            node->next->prev = node;
        }
        node = node->next;
    }
    m_curCol = node;
    m_curColIndex = col;
    return node;
}

// Links node in before `before` (at the end when none) and enters it in the row
// index at indexPos.
void CVekMem::LinkRowBefore(RowNode* node, RowNode* before, size_t indexPos)
{
    RowNode* after = before ? before->prev : (m_rows.empty() ? nullptr : m_rows.back());
    node->prev = after;
    node->next = before;
    if (after)
        after->next = node;
    if (before)
        before->prev = node;
    m_rows.insert(m_rows.begin() + static_cast<std::ptrdiff_t>(indexPos), node);
}

void CVekMem::FreeCell(ColNode* node)
{
    if (node->cell) {
        node->cell->ClearMemory();
        delete node->cell;
        node->cell = nullptr;
    }
}

void CVekMem::FreeRow(RowNode* node)
{
    ColNode* col = node->firstCol;
    while (col) {
        ColNode* next = col->next;
        FreeCell(col);
        delete col;
        col = next;
    }
    delete node;
}

int CVekMem::Empty()
{
    for (RowNode* node : m_rows)
        FreeRow(node);
    m_rows.clear();
    m_firstRowIndex = 0;
    SetCursorRow(nullptr, 0);
    return 0;
}

int CVekMem::DeleteCell(int col, long row)
{
    if (!GotoRow(row) || !GotoCol(col))
        return 1;
    FreeCell(m_curCol);
    return 0;
}

// ---------------------------------------------------------------------------
// Rows and columns

int CVekMem::InsertRow(long row)
{
    if (!GotoRow(row))
        return 1;
    RowNode* at = m_curRow;
    LinkRowBefore(new RowNode, at, static_cast<size_t>(row - m_firstRowIndex));
    SetCursorRow(at, row + 1);
    return 0;
}

int CVekMem::DeleteRow(long row)
{
    RowNode* node = RowAt(row);
    if (!node)
        return 0;
    if (node->prev)
        node->prev->next = node->next;
    if (node->next)
        node->next->prev = node->prev;
    RowNode* next = node->next;
    RowNode* prev = node->prev;
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(row - m_firstRowIndex));
    FreeRow(node);
    if (next)
        SetCursorRow(next, row);
    else if (prev)
        SetCursorRow(prev, row - 1);
    else
        Empty();
    return 0;
}

void CVekMem::InsertColInRow(RowNode* rowNode, int col)
{
    if (!rowNode->firstCol)
        return;
    if (col < rowNode->firstColIndex) {
        ++rowNode->firstColIndex;
        return;
    }
    ColNode* at = ColAt(rowNode, col);
    if (!at)
        return;
    auto* node = new ColNode;
    node->next = at;
    node->prev = at->prev;
    if (at->prev)
        at->prev->next = node;
    else
        rowNode->firstCol = node;
    at->prev = node;
}

void CVekMem::DeleteColInRow(RowNode* rowNode, int col)
{
    if (!rowNode->firstCol)
        return;
    if (col < rowNode->firstColIndex) {
        --rowNode->firstColIndex;
        return;
    }
    ColNode* node = ColAt(rowNode, col);
    if (!node)
        return;
    FreeCell(node);
    // The row's last node only loses its record; the others are unlinked.
    if (!node->next)
        return;
    node->next->prev = node->prev;
    if (node->prev)
        node->prev->next = node->next;
    else
        rowNode->firstCol = node->next;
    delete node;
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
    if (m_rows.empty())
        return 1;
    for (RowNode* rowNode : m_rows) {
        if (insert)
            InsertColInRow(rowNode, col);
        else
            DeleteColInRow(rowNode, col);
    }
    SetCursorRow(m_rows.front(), m_firstRowIndex);
    if (m_ctrl)
        m_ctrl->ShiftColTranslations(this, insert ? col : col + 1, insert ? 1 : -1);
    return 0;
}

// ---------------------------------------------------------------------------
// Overflow source

namespace {
// A cell counts as holding text when it would show something: a non-empty text,
// or a value of one of the number kinds (whose text is only a display cache).
bool HoldsText(CVekCell* cell)
{
    if (!cell || !cell->IsPropertySet(CELLPROP_TEXT))
        return false;
    if (cell->GetTextLength() > 0)
        return true;
    const short type = cell->GetDataType();
    return type == CELLDATA_NUMBER || type == CELLDATA_DATETIME || type == CELLDATA_CURRENCY;
}
}  // namespace

int CVekMem::GetPrevNonBlankCol(int* col, long row)
{
    if (!col || !GotoRow(row) || !m_curRow->firstCol)
        return 1;
    GotoCol(*col);  // when *col does not exist the walk starts from the node reached
    ColNode* node = m_curCol;
    int index = m_curColIndex;
    for (; node && index >= 0; node = node->prev, --index) {
        if (index < *col && HoldsText(node->cell)) {
            *col = index;
            return 0;
        }
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Find

struct CVekMem::FindState {
    CString search;
    int flags = 0;
    int dir = 1;
    long lastRow = -1;
    int lastCol = -1;
};

bool CVekMem::CellMatches(long row, int col, const FindState& state)
{
    if (!GotoRow(row) || !GotoCol(col) || !m_curCol->cell)
        return false;
    CString text(m_curCol->cell->GetText());
    const bool noCase = (state.flags & 2) != 0;
    if (state.flags & 1) {
        if (noCase)
            text.MakeUpper();
        return text.Find(state.search) >= 0;
    }
    if (text.IsEmpty())
        return false;
    return (noCase ? text.CompareNoCase(state.search) : text.Compare(state.search)) == 0;
}

// Tests the search cell of the current row; with all-columns search the rest of the
// row in the search direction.
bool CVekMem::FindInRow(FindState& state)
{
    if (!(state.flags & 8))
        return CellMatches(m_findRow, m_findCol, state);
    for (; m_findCol >= 0 && m_findCol <= state.lastCol; m_findCol += state.dir) {
        if (CellMatches(m_findRow, m_findCol, state))
            return true;
    }
    return false;
}

int CVekMem::FindFirst(CString* text, int* col, long* row, int flags)
{
    if (!col || !row)
        return 1;
    if (flags & 8) {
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
    FindState state;
    state.search = *text;
    state.flags = flags;
    state.dir = (flags & 4) ? -1 : 1;
    long rowCount = 0;
    int colCount = 0;
    if (m_ctrl) {
        rowCount = m_ctrl->GetNumberRows();
        colCount = m_ctrl->GetNumberCols();
    } else {
        rowCount = m_rows.empty() ? 0 : LastRowIndex() + 1;
        for (RowNode* node : m_rows) {
            int end = node->firstColIndex;
            for (ColNode* c = node->firstCol; c; c = c->next)
                ++end;
            colCount = end > colCount ? end : colCount;
        }
    }
    state.lastRow = rowCount - 1;
    state.lastCol = colCount - 1;
    if (state.lastRow < 0 || ((flags & 8) && state.lastCol < 0))
        return 1;
    if (flags & 2)
        state.search.MakeUpper();

    m_findCol = *col;
    m_findRow = *row;
    const int rowStartCol = state.dir > 0 ? 0 : state.lastCol;
    auto stepRow = [&] {
        m_findRow += state.dir;
        if (m_findRow > state.lastRow || m_findRow < 0)
            m_findRow = state.dir > 0 ? 0 : state.lastRow;
    };
    if (flags & 8) {
        m_findCol += state.dir;
        if (m_findCol > state.lastCol || m_findCol < 0) {
            m_findCol = rowStartCol;
            stepRow();
        }
    } else {
        stepRow();
    }
    for (long pass = 0; pass <= rowCount; ++pass) {
        if (RowAt(m_findRow) && FindInRow(state)) {
            *col = m_findCol;
            *row = m_findRow;
            return 0;
        }
        if (flags & 8)
            m_findCol = rowStartCol;
        stepRow();
    }
    return 1;
}

// ---------------------------------------------------------------------------
// Sort

// Compares two rows key by key through the control (or the standard comparison
// when the source has no control). Equal rows count as a after b.
int CVekMem::CompareRows(const SortItem& a, const SortItem& b, int count, int flags, CVekCell* blank)
{
    for (int k = 0; k < count; ++k) {
        CVekCell* keyA = k == 0 ? a.firstKey : a.node->sortKeys[k];
        CVekCell* keyB = k == 0 ? b.firstKey : b.node->sortKeys[k];
        keyA = keyA ? keyA : blank;
        keyB = keyB ? keyB : blank;
        const int result = m_ctrl ? m_ctrl->OnSortEvaluate(keyA, keyB, flags) : VekCompareCells(keyA, keyB, flags);
        if (result != 0)
            return result;
    }
    return 1;
}

void CVekMem::FillSortKeys(RowNode* rowNode, const int* cols, int count)
{
    for (int k = 0; k < count; ++k) {
        ColNode* node = ColAt(rowNode, cols[k]);
        rowNode->sortKeys[k] = node ? node->cell : nullptr;
    }
}

// Bottom-up merge sort: stable, n log n comparisons, and safe whatever the
// application's comparison answers. A row from the later run goes first only when
// it compares before the earlier one, as the key order asks.
void CVekMem::MergeSort(std::vector<SortItem>& items, int count, int flags)
{
    CVekCell blank;
    const size_t n = items.size();
    std::vector<SortItem> to(n);
    for (size_t width = 1; width < n; width *= 2) {
        for (size_t lo = 0; lo < n; lo += 2 * width) {
            const size_t mid = lo + width < n ? lo + width : n;
            const size_t hi = lo + 2 * width < n ? lo + 2 * width : n;
            size_t i = lo, j = mid, out = lo;
            while (i < mid && j < hi)
                to[out++] = CompareRows(items[j], items[i], count, flags, &blank) < 0 ? items[j++] : items[i++];
            while (i < mid)
                to[out++] = items[i++];
            while (j < hi)
                to[out++] = items[j++];
        }
        items.swap(to);
    }
}

// Links the rows in the order of the row index again.
void CVekMem::RelinkRows()
{
    for (size_t i = 0; i < m_rows.size(); ++i) {
        RowNode* node = m_rows[i];
        node->prev = i > 0 ? m_rows[i - 1] : nullptr;
        node->next = i + 1 < m_rows.size() ? m_rows[i + 1] : nullptr;
        node->sortKeys = nullptr;
    }
}

int CVekMem::SortBy(int* cols, int count, int flags)
{
    if (m_rows.empty())
        return 1;
    if (count < 0 || (count > 0 && !cols))
        return 1;
    // Rows from 0 to the last are sorted; heading rows above them stay in place.
    const size_t first = m_firstRowIndex < 0 ? static_cast<size_t>(-m_firstRowIndex) : 0;
    if (first >= m_rows.size() || count == 0)
        return 0;

    const size_t n = m_rows.size() - first;
    std::vector<CVekCell*> keys(n * static_cast<size_t>(count));
    std::vector<SortItem> items(n);
    for (size_t i = 0; i < n; ++i) {
        RowNode* node = m_rows[first + i];
        node->sortKeys = keys.data() + i * static_cast<size_t>(count);
        FillSortKeys(node, cols, count);
        items[i] = {node, node->sortKeys[0]};
    }
    MergeSort(items, count, flags);
    for (size_t i = 0; i < n; ++i)
        m_rows[first + i] = items[i].node;
    RelinkRows();
    SetCursorRow(RowAt(0), 0);
    return 0;
}

int CVekMem::SortBy(int col, int flags)
{
    return SortBy(&col, 1, flags);
}
