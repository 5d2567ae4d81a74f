// CVekSideHdg: where side heading cells are. Rows run from y = 0 in layout order
// (locked ones, then from the top row); heading columns from x = 0 in the order
// -m … -1.
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekLayoutWalk.h"
#include "grid/windows/VekSideHdg.h"

int CVekSideHdg::RowHeight(long row) const
{
    return m_ctrl->GetRowHeight(row);
}

int CVekSideHdg::TotalWidth() const
{
    return m_GI->m_sideHdgWidth;
}

int CVekSideHdg::GetSHColWidth(int col)
{
    const int m = m_GI->m_numberSideHdgCols;
    if (col >= 0 || col < -m || static_cast<size_t>(-col - 1) >= m_GI->m_sideHdgWidths.size())
        return 0;
    return m_GI->m_sideHdgWidths[static_cast<size_t>(-col - 1)];
}

int CVekSideHdg::GetCellRect(int* col, long* row, RECT* rect)
{
    const CVekGridInfo* gi = m_GI;
    int endCol = *col;
    long endRow = *row;
    if (gi->m_enableJoins) {
        int c = *col, ec = *col;
        long r = *row, er = *row;
        if (m_ctrl->GetJoinRange(&c, &r, &ec, &er) == 0) {
            *col = c;
            *row = r;
            endCol = ec;
            endRow = er;
        }
    }
    rect->left = 0;
    rect->right = TotalWidth();
    int x = 0;
    for (int c = -gi->m_numberSideHdgCols; c <= -1; ++c) {
        if (c == *col)
            rect->left = x;
        x += GetSHColWidth(c);
        if (c == endCol) {
            rect->right = x;
            break;
        }
    }
    // A row scrolled out of view collapses onto the edge of the locked part.
    rect->top = rect->bottom = *row >= gi->m_numLockRows ? gi->m_lockRowHeight : 0;
    long y = 0;
    for (long r = VekFirstInLayout(gi->m_numLockRows, gi->m_topRow); r < gi->m_numberRows;
         r = VekNextInLayout(r, gi->m_numLockRows, gi->m_topRow)) {
        if (r == *row)
            rect->top = static_cast<LONG>(y);
        y += RowHeight(r);
        if (r == endRow) {
            rect->bottom = static_cast<LONG>(y);
            break;
        }
    }
    return 0;
}

int CVekSideHdg::GetCellRect(int col, long row, RECT* rect)
{
    return GetCellRect(&col, &row, rect);
}

int CVekSideHdg::GetCellFromPoint(POINT* pt, int* col, long* row, RECT* rect)
{
    const CVekGridInfo* gi = m_GI;
    CRect hit;
    *col = -1;
    *row = -1;
    long y = 0;
    for (long r = VekFirstInLayout(gi->m_numLockRows, gi->m_topRow); r < gi->m_numberRows;
         r = VekNextInLayout(r, gi->m_numLockRows, gi->m_topRow)) {
        y += RowHeight(r);
        if (y > pt->y) {
            *row = r;
            hit.top = static_cast<LONG>(y - RowHeight(r));
            hit.bottom = static_cast<LONG>(y);
            break;
        }
    }
    bool found = false;
    int x = 0;
    for (int c = -gi->m_numberSideHdgCols; c <= -1 && *row >= 0; ++c) {
        x += GetSHColWidth(c);
        if (x > pt->x) {
            *col = c;
            hit.left = x - GetSHColWidth(c);
            hit.right = x;
            found = true;
            break;
        }
    }
    if (rect)
        *rect = hit;
    if (!found) {
        *col = *row = -1;
        return 1;
    }
    return 0;
}
