// CVekCtrl: where cells are in the cell area. Columns and rows are laid out with
// the locked ones first and then the scrolled ones from the left column / top row;
// cells scrolled out of view collapse onto the edge of the locked part.
#include <algorithm>
#include <climits>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekSideHdg.h"
#include "grid/windows/VekTopHdg.h"

namespace {
constexpr int kRangeOverlap = 10;  // a range rectangle reaches this far past the area

// Visits indexes in layout order — 0 … locked − 1, then first … count − 1 — with
// the running position of each; stops when visit returns false.
template <class Index, class SizeOf, class Visit>
void WalkLayout(Index count, Index locked, Index first, SizeOf sizeOf, Visit visit)
{
    long pos = 0;
    for (Index i = 0; i < count; ++i) {
        if (i == locked && first > i)
            i = first;
        if (i >= count)
            return;
        const int size = sizeOf(i);
        if (!visit(i, pos, size))
            return;
        pos += size;
    }
}

// The edges of origin … end. stopAtView ends the walk once it passes limit.
template <class Index, class SizeOf>
void SpanEdges(Index count, Index locked, Index first, SizeOf sizeOf, Index origin, Index end, long limit,
               bool stopAtView, LONG* lo, LONG* hi)
{
    WalkLayout(count, locked, first, sizeOf, [&](Index i, long pos, int size) {
        if (i == origin)
            *lo = static_cast<LONG>(pos);
        if (i == end) {
            *hi = static_cast<LONG>(pos + size);
            return false;
        }
        return !(stopAtView && pos + size > limit);
    });
}

// The index whose span holds pos, with that span; -1 when there is none.
template <class Index, class SizeOf>
Index HitIndex(Index count, Index locked, Index first, SizeOf sizeOf, int pos, LONG* lo, LONG* hi)
{
    Index hit = -1;
    WalkLayout(count, locked, first, sizeOf, [&](Index i, long start, int size) {
        if (start + size <= pos)
            return true;
        hit = i;
        *lo = static_cast<LONG>(start);
        *hi = static_cast<LONG>(start + size);
        return false;
    });
    return hit;
}
}  // namespace

void CVekCtrl::ColEdges(int origin, int end, LONG* left, LONG* right, bool stopAtView) const
{
    const CVekGridInfo* gi = m_GI;
    SpanEdges<int>(
        gi->m_numberCols, gi->m_numLockCols, gi->m_leftCol, [this](int c) { return ColWidthOf(c); }, origin, end,
        gi->m_gridWidth, stopAtView, left, right);
}

void CVekCtrl::RowEdges(long origin, long end, LONG* top, LONG* bottom, bool stopAtView) const
{
    const CVekGridInfo* gi = m_GI;
    SpanEdges<long>(
        gi->m_numberRows, gi->m_numLockRows, gi->m_topRow, [this](long r) { return RowHeightOf(r); }, origin, end,
        gi->m_gridHeight, stopAtView, top, bottom);
}

int CVekCtrl::GetCellFromPoint(int x, int y, int* col, long* row, RECT* rect)
{
    const CVekGridInfo* gi = m_GI;
    if (!col || !row || x < 0 || y < 0 || x > gi->m_gridWidth || y > gi->m_gridHeight)
        return 1;
    CRect hit;
    const int c = HitIndex<int>(
        gi->m_numberCols, gi->m_numLockCols, gi->m_leftCol, [this](int i) { return ColWidthOf(i); }, x, &hit.left,
        &hit.right);
    const long r = HitIndex<long>(
        gi->m_numberRows, gi->m_numLockRows, gi->m_topRow, [this](long i) { return RowHeightOf(i); }, y, &hit.top,
        &hit.bottom);
    if (c < 0 || r < 0)
        return 1;
    *col = c;
    *row = r;
    if (gi->m_enableJoins) {
        CVekCell cell;
        GetCellIndirect(c, r, &cell);
        if (cell.IsPropertySet(CELLPROP_JOIN))
            GetCellRect(col, row, &hit);
    }
    if (rect)
        *rect = hit;
    return 0;
}

int CVekCtrl::GetCellFromPoint(int x, int y, int* col, long* row)
{
    return GetCellFromPoint(x, y, col, row, nullptr);
}

int CVekCtrl::GetCellRect(int* col, long* row, RECT* rect)
{
    if (!col || !row || !rect)
        return 1;
    *rect = RECT{0, 0, 0, 0};
    // Heading cells are measured by the heading windows, in their own coordinates.
    if (*col < 0)
        return m_sideHdg ? m_sideHdg->GetCellRect(col, row, rect) : 1;
    if (*row < 0) {
        if (!m_topHdg)
            return 1;
        int headingRow = static_cast<int>(std::max<long>(*row, INT_MIN));
        const int result = m_topHdg->GetCellRect(col, &headingRow, rect);
        *row = headingRow;
        return result;
    }
    int endCol = *col;
    long endRow = *row;
    int originCol = *col;
    long originRow = *row;
    if (m_GI->m_enableJoins && GetJoinRange(&originCol, &originRow, &endCol, &endRow) == 0) {
        *col = originCol;
        *row = originRow;
    }
    const CVekGridInfo* gi = m_GI;
    // Scrolled-out ends stay on the edge of the locked part.
    rect->left = *col >= gi->m_numLockCols ? gi->m_lockColWidth : 0;
    rect->right = endCol >= gi->m_numLockCols ? gi->m_lockColWidth : 0;
    rect->top = *row >= gi->m_numLockRows ? gi->m_lockRowHeight : 0;
    rect->bottom = endRow >= gi->m_numLockRows ? gi->m_lockRowHeight : 0;
    ColEdges(*col, endCol, &rect->left, &rect->right, false);
    RowEdges(*row, endRow, &rect->top, &rect->bottom, false);
    return 0;
}

int CVekCtrl::GetCellRect(int col, long row, RECT* rect)
{
    return GetCellRect(&col, &row, rect);
}

int CVekCtrl::GetRangeRect(int startCol, long startRow, int endCol, long endRow, RECT* rect)
{
    if (!rect)
        return 1;
    const CVekGridInfo* gi = m_GI;
    rect->left = -kRangeOverlap;
    rect->top = -kRangeOverlap;
    rect->right = gi->m_gridWidth + kRangeOverlap;
    rect->bottom = gi->m_gridHeight + kRangeOverlap;
    if (gi->m_numLockCols > 0 && startCol >= gi->m_numLockCols)
        rect->left = gi->m_lockColWidth;
    if (gi->m_numLockRows > 0 && startRow >= gi->m_numLockRows)
        rect->top = gi->m_lockRowHeight;
    ColEdges(startCol, endCol, &rect->left, &rect->right, true);
    RowEdges(startRow, endRow, &rect->top, &rect->bottom, true);
    return 0;
}
