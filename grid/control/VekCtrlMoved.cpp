// CVekCtrl: Moved, the single place where a move takes effect. It turns the drag
// position into the current cell (directly, or through the selection set), sends
// the change notifications, places the tracking window, moves the focus between
// the cells' types, lets every child window repaint what changed and tells the
// types of the cells at the edges of the view that it scrolled.
#include "grid/control/VekCtrl.h"
#include "grid/control/VekTrackingPlacement.h"
#include "platform/base/SysMetrics.h"

namespace {
constexpr int kMoveKey = 0;
constexpr int kMoveLeftClick = 1;
constexpr int kMoveRightClick = 2;
constexpr int kMoveMouse = 3;
}  // namespace

void CVekCtrl::Moved()
{
    // Notifications may move the cell again or change the sheet: keep what this
    // move started from, and read the sheet afresh after each call out.
    const int lastCol = m_GI->m_lastCol;
    const long lastRow = m_GI->m_lastRow;
    TakeDragPosition();
    NotifyCellChange(lastCol, lastRow);
    const int rightBefore = m_GI->m_rightCol;
    const long bottomBefore = m_GI->m_bottomRow;
    NotifyViewChange();
    MoveTrackingWindow();
    if (m_GI->m_currentCol != lastCol || m_GI->m_currentRow != lastRow)
        NotifyFocusChange(lastCol, lastRow);
    if (m_GI->m_paintEnabled)
        MoveChildWindows();
    CVekGridInfo* gi = m_GI;
    gi->m_lastTopRow = gi->m_topRow;
    gi->m_lastRow = gi->m_currentRow;
    gi->m_lastLeftCol = gi->m_leftCol;
    gi->m_lastCol = gi->m_currentCol;
    NotifyScrolled(rightBefore, bottomBefore);
}

// The drag position becomes current; with the selection set on, the pending event
// goes to the set and the current cell is its anchor.
void CVekCtrl::TakeDragPosition()
{
    CVekGridInfo* gi = m_GI;
    if (!gi->m_multiSelectFlag || m_editInProgress) {
        gi->m_currentCol = gi->m_dragCol;
        gi->m_currentRow = gi->m_dragRow;
        return;
    }
    CVekMultiSelect* selection = gi->m_multiSelect;
    switch (gi->m_moveType) {
    case kMoveLeftClick: selection->OnLClick(gi->m_dragCol, gi->m_dragRow, gi->m_moveFlags); break;
    case kMoveRightClick: selection->OnRClick(gi->m_dragCol, gi->m_dragRow, gi->m_moveFlags); break;
    case kMoveMouse: selection->OnMouseMove(gi->m_dragCol, gi->m_dragRow, gi->m_moveFlags); break;
    case kMoveKey:
    default: selection->OnKeyMove(gi->m_dragCol, gi->m_dragRow); break;
    }
    gi = m_GI;
    int col = gi->m_dragCol;
    long row = gi->m_dragRow;
    gi->m_multiSelect->GetOrigCell(&col, &row);
    gi->m_currentCol = col;
    gi->m_currentRow = row;
}

// Column notifications, then row notifications, then the cell notification.
void CVekCtrl::NotifyCellChange(int lastCol, long lastRow)
{
    const int col = m_GI->m_currentCol;
    const long row = m_GI->m_currentRow;
    const bool colChanged = col != lastCol;
    const bool rowChanged = row != lastRow;
    if (colChanged) {
        if (CVekDataSource* ds = m_GI->m_defDataSource)
            ds->OnColChange(lastCol, col);
        OnColChange(lastCol, col);
    }
    if (rowChanged) {
        if (CVekDataSource* ds = m_GI->m_defDataSource)
            ds->OnRowChange(lastRow, row);
        OnRowChange(lastRow, row);
    }
    if (colChanged || rowChanged)
        OnCellChange(lastCol, col, lastRow, row);
}

void CVekCtrl::NotifyViewChange()
{
    const CVekGridInfo* gi = m_GI;
    if (gi->m_leftCol != gi->m_lastLeftCol)
        OnLeftColChange(gi->m_lastLeftCol, gi->m_leftCol);
    gi = m_GI;
    if (gi->m_topRow != gi->m_lastTopRow)
        OnTopRowChange(gi->m_lastTopRow, gi->m_topRow);
}

// The previous cell's type loses the focus, the new cell's type gets it; cells
// outside the sheet (no current cell yet) have no type to tell.
void CVekCtrl::NotifyFocusChange(int lastCol, long lastRow)
{
    CVekCell cell;
    if (IsSheetCell(lastCol, lastRow)) {
        GetCellIndirect(lastCol, lastRow, &cell);
        GetCellTypeOf(&cell)->OnKillFocus(lastCol, lastRow, &cell);
    }
    const int col = m_GI->m_currentCol;
    const long row = m_GI->m_currentRow;
    if (IsSheetCell(col, row)) {
        cell.ClearAll();
        GetCellIndirect(col, row, &cell);
        GetCellTypeOf(&cell)->OnSetFocus(col, row, &cell);
    }
}

void CVekCtrl::MoveChildWindows()
{
    m_grid->Moved();
    m_sideHdg->Moved();
    m_topHdg->Moved();
    m_vScroll->Moved();
    m_hScroll->Moved();
    m_cnrBtn->Moved();
}

// The types of the cells along the edges whose position changed hear OnScrolled:
// the left and right columns when only the right edge moved, the top row and the
// bottom edge row when the bottom edge moved (the first row that came into view,
// or, when the view shrank, the first row that left it); then the current cell.
void CVekCtrl::NotifyScrolled(int rightBefore, long bottomBefore)
{
    const CVekGridInfo* gi = m_GI;
    const int left = gi->m_leftCol;
    const long top = gi->m_topRow;
    const int right = gi->m_rightCol;
    const long bottom = gi->m_bottomRow;
    if (bottom == bottomBefore && right != rightBefore) {
        const int edge = right < rightBefore ? right : rightBefore;
        for (long row = top; row < bottom; ++row) {
            ScrolledCell(left, row);
            ScrolledCell(edge, row);
        }
    } else if (bottom != bottomBefore) {
        const long edge = bottom > bottomBefore ? bottomBefore : bottom;
        for (int col = left; col < right; ++col) {
            ScrolledCell(col, top);
            ScrolledCell(col, edge);
        }
    }
    ScrolledCell(m_GI->m_currentCol, m_GI->m_currentRow);
}

void CVekCtrl::ScrolledCell(int col, long row)
{
    if (!IsSheetCell(col, row))
        return;
    CVekCell cell;
    GetCellIndirect(col, row, &cell);
    GetCellTypeOf(&cell)->OnScrolled(col, row, &cell);
}

bool CVekCtrl::IsSheetCell(int col, long row) const
{
    return col >= 0 && row >= 0 && col < m_GI->m_numberCols && row < m_GI->m_numberRows;
}

CVekCellType* CVekCtrl::GetCellTypeOf(CVekCell* cell)
{
    const long index = cell->IsPropertySet(CELLPROP_CELLTYPE) ? cell->GetCellType() : 0;
    return GetCellType(static_cast<int>(index));
}

// Keeps the application's tracking window beside the current cell.
void CVekCtrl::MoveTrackingWindow()
{
    CWnd* wnd = m_trackingWnd;
    const int col = m_GI->m_currentCol;
    const long row = m_GI->m_currentRow;
    if (!wnd || !wnd->GetSafeHwnd() || !m_grid->GetSafeHwnd() || !IsSheetCell(col, row))
        return;
    CRect cell;
    GetCellRect(col, row, &cell);
    m_grid->ClientToScreen(&cell);
    CRect current;
    wnd->GetWindowRect(&current);
    const CRect screen(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    CRect placed = PlaceTrackingWindow(cell, current, screen, m_GI->m_trackingWndMode);
    OnTrackingWindowMove(&current, &placed);
    if ((wnd->GetStyle() & WS_CHILD) && wnd->GetParent())
        wnd->GetParent()->ScreenToClient(&placed);
    wnd->MoveWindow(&placed, TRUE);
    wnd->UpdateWindow();
    RedrawAll();
}
