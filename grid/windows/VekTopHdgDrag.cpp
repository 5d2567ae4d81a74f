// CVekTopHdg: dragging a picked column to a new position. While the button is
// held the insertion position under the mouse is shown as a two-pixel marker in
// the cell area and the picked column's heading is drawn selected; beyond the
// window's left or right edge the view scrolls one column per pass until the
// mouse moves or the button is released. The drop asks the application.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHdgMarker.h"
#include "grid/windows/VekTopHdg.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr DWORD kScrollPassMs = 30;  // pause between two auto-scroll steps

// A queued mouse move or release belongs to the normal handlers: the loop ends
// and leaves it queued. Anything else is handled here. False ends the loop.
bool DispatchPending()
{
    MSG msg;
    while (::PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP || msg.message == WM_QUIT)
            return false;
        if (!::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            return true;
        ::TranslateMessage(&msg);
        ::DispatchMessage(&msg);
    }
    return true;
}
}  // namespace

void CVekTopHdg::DragColumn(CPoint point)
{
    if (point.x < 0 || point.x > m_GI->m_gridWidth)
        AutoScrollLoop(point);
    else
        ShowDragTarget(point);
}

// Ends as well when the capture is gone (a modal box took it) or the window died.
void CVekTopHdg::AutoScrollLoop(CPoint point)
{
    VekEraseMarker(CellArea(), &m_focusRect);
    const int action = point.x < 0 ? 0 : 1;
    const HWND self = GetSafeHwnd();
    while (::IsWindow(self) && CWnd::GetCapture() == this) {
        m_ctrl->MoveLeftCol(action);
        if (!DispatchPending())
            return;
        ::MsgWaitForMultipleObjects(0, nullptr, FALSE, kScrollPassMs, QS_ALLINPUT);
        if (!DispatchPending())
            return;
    }
}

void CVekTopHdg::ShowDragTarget(CPoint point)
{
    int col = -1, row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) != 0)
        return;
    if (m_swapTarget < 0 && col == m_swapCol)
        return;
    int target = col;
    int x = rect.left;
    if (point.x - rect.left > rect.Width() / 2) {
        target = std::min(col + 1, m_GI->m_numberCols);
        x = rect.right;
    }
    const bool first = m_swapTarget < 0;
    m_swapTarget = target;
    if (first)
        Update();
    VekMoveMarker(CellArea(), &m_focusRect, CRect(x, 0, x + 2, m_GI->m_gridHeight));
}

// A release without a shown target was a plain click: nothing to ask. The moved
// notification follows only a move that changed the order.
void CVekTopHdg::DropColumn()
{
    const int from = m_swapCol;
    const int target = m_swapTarget;
    if (target < 0) {
        Invalidate(TRUE);
        return;
    }
    const int to = from < target ? target - 1 : target;
    m_swapTarget = -1;
    if (m_ctrl->OnColDragDrop(from, to)) {
        m_ctrl->MoveColPosition(from, target, TRUE);
        if (to != from)
            m_ctrl->OnColSwapped(from, to);
    }
    m_ctrl->RedrawAll();
}
