// CVekTopHdg: where heading cells are. Columns run from x = 0 in layout order
// (locked ones, then from the left column); heading rows from y = 0 in the order
// -n … -1.
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekLayoutWalk.h"
#include "grid/windows/VekTopHdg.h"

int CVekTopHdg::ColWidth(int col) const
{
    return m_ctrl->GetColWidth(col);
}

int CVekTopHdg::TotalHeight() const
{
    return m_GI->m_topHdgHeight;
}

int CVekTopHdg::GetTHRowHeight(int row)
{
    const int n = m_GI->m_numberTopHdgRows;
    if (row >= 0 || row < -n || static_cast<size_t>(-row - 1) >= m_GI->m_topHdgHeights.size())
        return 0;
    return m_GI->m_topHdgHeights[static_cast<size_t>(-row - 1)];
}

int CVekTopHdg::GetJoinRange(int* col, int* row, int* endCol, int* endRow)
{
    if (!col || !row || !endCol || !endRow || !m_GI->m_enableJoins)
        return 1;
    int c = *col, ec = *col;
    long r = *row, er = *row;
    if (m_ctrl->GetJoinRange(&c, &r, &ec, &er) != 0)
        return 1;
    *col = c;
    *row = static_cast<int>(r);
    *endCol = ec;
    *endRow = static_cast<int>(er);
    return 0;
}

int CVekTopHdg::GetCellRect(int* col, int* row, RECT* rect)
{
    const CVekGridInfo* gi = m_GI;
    int endCol = *col, endRow = *row;
    if (gi->m_enableJoins)
        GetJoinRange(col, row, &endCol, &endRow);
    // A column scrolled out of view collapses onto the edge of the locked part.
    const int start = *col >= gi->m_numLockCols ? gi->m_lockColWidth : 0;
    rect->left = rect->right = start;
    int x = 0;
    for (int c = VekFirstInLayout(gi->m_numLockCols, gi->m_leftCol); c < gi->m_numberCols;
         c = VekNextInLayout(c, gi->m_numLockCols, gi->m_leftCol)) {
        if (c == *col)
            rect->left = x;
        x += ColWidth(c);
        if (c == endCol) {
            rect->right = x;
            break;
        }
    }
    rect->top = 0;
    rect->bottom = TotalHeight();
    int y = 0;
    for (int r = -gi->m_numberTopHdgRows; r <= -1; ++r) {
        if (r == *row)
            rect->top = y;
        y += GetTHRowHeight(r);
        if (r == endRow) {
            rect->bottom = y;
            break;
        }
    }
    return 0;
}

int CVekTopHdg::GetCellRect(int col, int row, RECT* rect)
{
    return GetCellRect(&col, &row, rect);
}

int CVekTopHdg::GetCellFromPoint(POINT* pt, int* col, int* row, RECT* rect)
{
    const CVekGridInfo* gi = m_GI;
    CRect hit;
    *col = -1;
    *row = -1;
    int x = 0;
    for (int c = VekFirstInLayout(gi->m_numLockCols, gi->m_leftCol); c < gi->m_numberCols;
         c = VekNextInLayout(c, gi->m_numLockCols, gi->m_leftCol)) {
        x += ColWidth(c);
        if (x > pt->x) {
            *col = c;
            hit.left = x - ColWidth(c);
            hit.right = x;
            break;
        }
    }
    bool found = false;
    int y = 0;
    for (int r = -gi->m_numberTopHdgRows; r <= -1 && *col >= 0; ++r) {
        y += GetTHRowHeight(r);
        if (y > pt->y) {
            *row = r;
            hit.top = y - GetTHRowHeight(r);
            hit.bottom = y;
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
    int endCol = 0, endRow = 0;
    int c = *col, r = *row;
    if (GetJoinRange(&c, &r, &endCol, &endRow) == 0) {
        *col = c;
        *row = r;
        if (rect)
            GetCellRect(c, r, rect);
    }
    return 0;
}
