// CVekCtrl: moving the current cell and the view. Every move is validated, may be
// vetoed (result 2, nothing changes), becomes the drag position, scrolls the view
// so that it is visible and takes effect in Moved. Also the largest useful top row
// and left column, and clamping into the scrollable range.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"

namespace {
bool KeyDown(UINT vk)
{
    return GetKeyState(static_cast<int>(vk)) < 0;
}

// Where a move from `from` to `target` lands when the target lies in the joined
// range origin … end: entering forwards stops at the origin, a forward move from
// inside jumps past the range, a backward move from inside or from the range's
// end jumps above it. Rows and columns follow the same rule.
long JoinTarget(long from, long target, long origin, long end, long count)
{
    if (from < target) {
        if (from < origin)
            return origin;
        if (end + 1 < count)
            return end + 1;
    } else if (from > target && from <= end && origin - 1 >= 0) {
        return origin - 1;
    }
    return target;
}

// The largest first scrolled index such that everything from it to the last one
// fits into space; sizeOf(i) gives the size of index i.
template <class Index, class SizeOf>
Index MaxFirstIndex(Index count, Index locked, long space, SizeOf sizeOf)
{
    for (Index i = count - 1; i >= locked; --i) {
        space -= sizeOf(i);
        if (space < 0)
            return std::min<Index>(i + 1, count - 1);
    }
    return locked;
}
}  // namespace

// ---------------------------------------------------------------------------
// Positions

int CVekCtrl::GetCurrentCol() { return m_GI->m_currentCol; }
long CVekCtrl::GetCurrentRow() { return m_GI->m_currentRow; }
int CVekCtrl::GetLeftCol() { return m_GI->m_leftCol; }
long CVekCtrl::GetTopRow() { return m_GI->m_topRow; }
int CVekCtrl::GetRightCol() { return m_GI->m_rightCol; }
long CVekCtrl::GetBottomRow() { return m_GI->m_bottomRow; }

int CVekCtrl::ClearSelections()
{
    m_GI->m_multiSelect->ClearAll();
    m_GI->m_dragCol = m_GI->m_currentCol;
    m_GI->m_dragRow = m_GI->m_currentRow;
    return 0;
}

// ---------------------------------------------------------------------------
// Vetoes

// The default data source (when asked) must answer exactly 1, the application
// anything but 0.
int CVekCtrl::MoveAllowed(int oldCol, long oldRow, int newCol, long newRow, bool askSource)
{
    CVekDataSource* ds = m_GI->m_defDataSource;
    if (askSource && ds && ds->OnCanMove(oldCol, oldRow, newCol, newRow) != 1)
        return 0;
    return OnCanMove(oldCol, oldRow, newCol, newRow) != 0;
}

int CVekCtrl::ViewMoveAllowed(int newLeftCol, long newTopRow)
{
    return OnCanViewMove(m_GI->m_leftCol, m_GI->m_topRow, newLeftCol, newTopRow) != 0;
}

// A plain key move starts again from the selection's anchor cell.
void CVekCtrl::ResetToSelectionAnchor()
{
    if (m_GI->m_moveType != 0 || KeyDown(VK_SHIFT) || KeyDown(VK_CONTROL))
        return;
    int col = 0;
    long row = 0;
    if (m_GI->m_multiSelect->GetOrigCell(&col, &row) == 0) {
        m_GI->m_currentCol = col;
        m_GI->m_currentRow = row;
    }
}

// ---------------------------------------------------------------------------
// Moves of the current cell

int CVekCtrl::GotoCell(int col, long row)
{
    CVekGridInfo* gi = m_GI;
    if (col < 0 || col >= gi->m_numberCols || row < 0 || row >= gi->m_numberRows)
        return 1;
    if (col == gi->m_dragCol && row == gi->m_dragRow) {
        if (KeyDown(VK_SHIFT) && gi->m_multiSelectFlag) {
            gi->m_multiSelect->OnLClick(col, row, gi->m_moveFlags);
            RedrawAll();
        }
        return 0;
    }
    if (gi->m_enableJoins)
        GetJoinStartCell(&col, &row);
    if (!MoveAllowed(gi->m_currentCol, gi->m_currentRow, col, row, true))
        return 2;
    gi = m_GI;
    const bool outside =
        col >= gi->m_rightCol || col < gi->m_leftCol || row >= gi->m_bottomRow || row < gi->m_topRow;
    if (outside && !ViewMoveAllowed(col, row))
        return 2;
    m_GI->m_dragCol = col;
    m_GI->m_dragRow = row;
    AdjustLeftCol();
    AdjustTopRow();
    Moved();
    return 0;
}

int CVekCtrl::GotoRow(long row)
{
    ResetToSelectionAnchor();
    if (row == m_GI->m_dragRow)
        return 0;
    if (ValidateNewRow(&row) != 0)
        return 1;
    CVekGridInfo* gi = m_GI;
    if (row == gi->m_dragRow)
        return 0;
    if (!MoveAllowed(gi->m_dragCol, gi->m_dragRow, gi->m_dragCol, row, false))
        return 2;
    gi = m_GI;
    if ((row >= gi->m_bottomRow || row < gi->m_topRow) && !ViewMoveAllowed(gi->m_leftCol, row))
        return 2;
    m_GI->m_dragRow = row;
    AdjustTopRow();
    Moved();
    return 0;
}

int CVekCtrl::GotoCol(int col)
{
    ResetToSelectionAnchor();
    if (col == m_GI->m_dragCol)
        return 0;
    if (ValidateNewCol(&col) != 0)
        return 1;
    CVekGridInfo* gi = m_GI;
    if (col == gi->m_dragCol)
        return 0;
    if (!MoveAllowed(gi->m_dragCol, gi->m_dragRow, col, gi->m_dragRow, true))
        return 2;
    gi = m_GI;
    if ((col >= gi->m_rightCol || col < gi->m_leftCol) && !ViewMoveAllowed(col, gi->m_topRow))
        return 2;
    m_GI->m_dragCol = col;
    AdjustLeftCol();
    Moved();
    return 0;
}

// ---------------------------------------------------------------------------
// Validation

int CVekCtrl::ValidateNewRow(long* row)
{
    if (!row)
        return 1;
    if (*row >= m_GI->m_numberRows) {
        // The data source may find (and add) more rows; then the application hears
        // about it with the count as it is now.
        long found = 0;
        const long count = m_GI->m_numberRows;
        if (CVekDataSource* ds = m_GI->m_defDataSource)
            ds->OnHitBottom(count, *row - count + 1, &found);
        const long now = m_GI->m_numberRows;
        OnHitBottom(now, *row - now + 1, found);
        if (m_GI->m_numberRows == m_GI->m_dragRow + 1)
            return 1;
        *row = std::min(*row, m_GI->m_numberRows - 1);
    }
    if (m_GI->m_numberRows <= 0)
        return 1;
    *row = std::max(*row, 0L);
    CVekGridInfo* gi = m_GI;
    int col = gi->m_dragCol;
    long origin = *row;
    int endCol = 0;
    long endRow = 0;
    if (gi->m_enableJoins && col >= 0 && GetJoinRange(&col, &origin, &endCol, &endRow) == 0)
        *row = JoinTarget(gi->m_dragRow, *row, origin, endRow, gi->m_numberRows);
    return 0;
}

int CVekCtrl::ValidateNewCol(int* col)
{
    if (!col)
        return 1;
    CVekGridInfo* gi = m_GI;
    if (*col >= gi->m_numberCols) {
        if (gi->m_dragCol == gi->m_numberCols - 1)
            return 1;
        *col = gi->m_numberCols - 1;
    }
    if (*col == gi->m_dragCol)
        return 0;
    if (gi->m_numberCols <= 0)
        return 1;
    *col = std::max(*col, 0);
    int origin = *col;
    long row = gi->m_dragRow;
    int endCol = 0;
    long endRow = 0;
    if (gi->m_enableJoins && row >= 0 && GetJoinRange(&origin, &row, &endCol, &endRow) == 0)
        *col = static_cast<int>(JoinTarget(gi->m_dragCol, *col, origin, endCol, gi->m_numberCols));
    return 0;
}

// ---------------------------------------------------------------------------
// The view

int CVekCtrl::ClampTopRow(long* row)
{
    if (row)
        *row = std::max(std::min(*row, m_GI->m_maxTopRow), m_GI->m_numLockRows);
    return 0;
}

int CVekCtrl::ClampLeftCol(int* col)
{
    if (col)
        *col = std::max(std::min(*col, m_GI->m_maxLeftCol), m_GI->m_numLockCols);
    return 0;
}

int CVekCtrl::SetTopRow(long row)
{
    if (row == m_GI->m_topRow)
        return 0;
    ClampTopRow(&row);
    if (row == m_GI->m_topRow)
        return 0;
    if (!ViewMoveAllowed(m_GI->m_leftCol, row))
        return 2;
    m_GI->m_topRow = row;
    Moved();
    return 0;
}

int CVekCtrl::SetLeftCol(int col)
{
    if (col == m_GI->m_leftCol)
        return 0;
    ClampLeftCol(&col);
    if (col == m_GI->m_leftCol)
        return 0;
    if (!ViewMoveAllowed(col, m_GI->m_topRow))
        return 2;
    m_GI->m_leftCol = col;
    Moved();
    return 0;
}

void CVekCtrl::CalcMaxTopRow()
{
    CVekGridInfo* gi = m_GI;
    const long oldMax = gi->m_maxTopRow;
    const long space = static_cast<long>(gi->m_gridHeight) - gi->m_lockRowHeight;
    const long count = gi->m_numberRows;
    const long locked = gi->m_numLockRows;
    long maxTop = locked;
    if (gi->m_uniformRowHeight || gi->m_rowHeights.empty()) {
        // Every row has the same height: count the rows that fit.
        const long height = gi->m_defRowHeight;
        const long fit = height <= 0 ? count : std::max(space, 0L) / height;
        if (count - locked > fit)
            maxTop = std::min(count - fit, count - 1);
    } else {
        maxTop = MaxFirstIndex<long>(count, locked, space, [gi](long r) { return gi->m_rowHeights[size_t(r)]; });
    }
    gi->m_maxTopRow = std::max(maxTop, locked);
    gi->m_topRow = std::min(std::max(gi->m_topRow, locked), gi->m_maxTopRow);
    // The vertical scroll bar appears or goes away: lay the control out again.
    if ((oldMax == 0) != (gi->m_maxTopRow == 0) && GetSafeHwnd() && !m_relayoutRunning) {
        m_relayoutRunning = true;
        AdjustComponentSizes();
        m_relayoutRunning = false;
    }
}

void CVekCtrl::CalcMaxLeftCol()
{
    CVekGridInfo* gi = m_GI;
    const long space = static_cast<long>(gi->m_gridWidth) - gi->m_lockColWidth;
    const int maxLeft = MaxFirstIndex<int>(gi->m_numberCols, gi->m_numLockCols, space,
                                           [gi](int c) { return gi->m_colInfo[size_t(c)].width; });
    gi->m_maxLeftCol = std::max(maxLeft, gi->m_numLockCols);
    gi->m_leftCol = std::min(std::max(gi->m_leftCol, gi->m_numLockCols), gi->m_maxLeftCol);
}

// ---------------------------------------------------------------------------
// Keeping the drag position in view

void CVekCtrl::AdjustTopRow()
{
    CVekGridInfo* gi = m_GI;
    const long drag = gi->m_dragRow;
    if (drag < gi->m_topRow) {
        if (drag >= gi->m_numLockRows)
            gi->m_topRow = drag;
        return;
    }
    if (drag == gi->m_topRow)
        return;
    long space = static_cast<long>(gi->m_gridHeight) - gi->m_lockRowHeight;
    if (gi->m_uniformRowHeight || gi->m_rowHeights.empty()) {
        if (gi->m_defRowHeight <= 0)
            return;  // rows of no height are all in view
        const long top = drag - space / gi->m_defRowHeight + 1;
        gi->m_topRow = std::max(gi->m_topRow, std::min(top, drag));
        return;
    }
    for (long r = drag; r >= gi->m_topRow; --r) {
        space -= gi->m_rowHeights[static_cast<size_t>(r)];
        if (space < 0) {
            // A row taller than the view is shown from its top.
            gi->m_topRow = std::min(r + 1, drag);
            return;
        }
    }
}

void CVekCtrl::AdjustLeftCol()
{
    CVekGridInfo* gi = m_GI;
    const int drag = gi->m_dragCol;
    if (drag < gi->m_leftCol) {
        if (drag >= gi->m_numLockCols)
            gi->m_leftCol = drag;
        return;
    }
    long space = static_cast<long>(gi->m_gridWidth) - gi->m_lockColWidth;
    for (int c = drag; c >= gi->m_leftCol; --c) {
        space -= gi->m_colInfo[static_cast<size_t>(c)].width;
        if (space < 0) {
            if (c < gi->m_maxLeftCol)
                gi->m_leftCol = std::min(c + 1, drag);
            return;
        }
    }
}
