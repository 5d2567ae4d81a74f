// CVekGrid: mouse moves and the drag loop. While the left button is held, each pass
// moves the current cell toward the pointer and scrolls when the pointer is beyond
// an edge (one cell per pass, or a power of the distance with the sheet's exponent).
// Between passes the loop dispatches other messages; a new move or the release ends
// it and is then handled normally. With nothing queued it waits a few milliseconds
// so that holding the pointer still does not burn a core.
#include <algorithm>
#include <cmath>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekGrid.h"
#include "platform/base/Time.h"
#include "platform/window/MessageApi.h"

namespace {
constexpr int kPrevious = 0;
constexpr int kNext = 1;
constexpr DWORD kIdleWaitMs = 5;

// The drag-scroll step for a distance given in cells (at least 1 for a distance of 0).
long PowerStep(double cells, int exponent)
{
    const double step = std::pow(cells, exponent);
    return step >= 1e9 ? 1000000000L : static_cast<long>(step);
}

int SizeOrOne(int size)
{
    return size > 0 ? size : 1;
}

// The drag-scroll step along one axis for a pointer at pos: negative before the
// area, positive past its extent or on the partly shown last cell, 0 inside. With
// an exponent the step is the power of the distance in cells (the distance before
// the area in whole cells; past it in whole or fractional cells); without, ±1.
long EdgeStep(int pos, int extent, int cellSize, int exponent, bool atLastCell, bool fractional)
{
    if (pos < 0)
        return exponent == 0 ? -1 : -PowerStep(1 - pos / cellSize, exponent);
    if (pos <= extent && !atLastCell)
        return 0;
    if (exponent == 0)
        return 1;
    const double beyond = fractional ? static_cast<double>(pos - extent) / cellSize : (pos - extent) / cellSize;
    return PowerStep(beyond + 1, exponent);
}

// Single steps wait, so that slow scrolling stays controllable.
void SleepOnSingleStep(long step, int delay)
{
    if ((step == 1 || step == -1) && delay > 0)
        Sleep(static_cast<DWORD>(delay));
}
}  // namespace

void CVekGrid::OnMouseMove(UINT flags, CPoint point)
{
    if (m_ctrl->m_editInProgress)
        return;
    if (m_cellTypeCapture) {
        const BOOL answer =
            m_ctrl->GetCellTypeAt(m_captureCol, m_captureRow)->OnMouseMove(m_captureCol, m_captureRow, &point, flags);
        m_ctrl->OnMouseMove(m_captureCol, m_captureRow, &point, flags, answer);
        return;
    }
    m_GI->m_moveType = 3;
    m_GI->m_moveFlags = flags;
    const CellHit hit = HitCell(point);
    if (hit.hit) {
        // Types see moves only while no button is held: a drag that merely passes
        // over a button or a slider must not work it.
        const bool buttonHeld = (flags & (MK_LBUTTON | MK_RBUTTON | MK_MBUTTON)) != 0;
        const BOOL answer =
            buttonHeld ? FALSE : m_ctrl->GetCellTypeAt(hit.col, hit.row)->OnMouseMove(hit.col, hit.row, &point, flags);
        m_ctrl->OnMouseMove(hit.col, hit.row, &point, flags, answer);
    }
    if (flags & MK_LBUTTON)
        RunDragLoop(point);
    m_GI->m_moveType = 0;
}

void CVekGrid::RunDragLoop(CPoint point)
{
    while (DragPass(point)) {
        if (!DragPumpMessages())
            return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kIdleWaitMs, QS_ALLINPUT);
        if (!DragPumpMessages())
            return;
    }
}

// One pass; false when the drag does not apply (partial cells refused, no press of
// this window, or the capture went elsewhere).
bool CVekGrid::DragPass(CPoint point)
{
    if (m_mouseState != 1 || GetCapture() != this)
        return false;
    const CellHit hit = HitCell(point);
    const bool atBottomRow = hit.hit && hit.row == m_GI->m_bottomRow;
    const bool atRightCol = hit.hit && hit.col == m_GI->m_rightCol;
    if (!m_GI->m_dragIntoPartial && (atBottomRow || atRightCol))
        return false;
    if (hit.hit)
        DragTowardCell(hit);
    DragScrollCols(point, atRightCol);
    DragScrollRows(point, atBottomRow);
    return true;
}

// Into a locked column or row from the scrolled part, one step at a time, so the
// view scrolls back instead of jumping.
void CVekGrid::DragTowardCell(const CellHit& hit)
{
    const CVekGridInfo* gi = m_GI;
    if (gi->m_numLockCols == 0 && gi->m_numLockRows == 0) {
        m_ctrl->GotoCell(hit.col, hit.row);
        return;
    }
    if (gi->m_dragCol >= gi->m_numLockCols && hit.col < gi->m_numLockCols)
        m_ctrl->MoveCurrentCol(kPrevious);
    else
        m_ctrl->GotoCol(hit.col);
    gi = m_GI;
    if (gi->m_dragRow >= gi->m_numLockRows && hit.row < gi->m_numLockRows)
        m_ctrl->MoveCurrentRow(kPrevious);
    else
        m_ctrl->GotoRow(hit.row);
}

void CVekGrid::DragScrollCols(CPoint point, bool atRightCol)
{
    const CVekGridInfo* gi = m_GI;
    const int exponent = gi->m_dragScrollExp;
    const long step =
        EdgeStep(point.x, gi->m_gridWidth, SizeOrOne(gi->m_defColWidth), exponent, atRightCol, true);
    if (step == 0)
        return;
    if (exponent == 0) {
        m_ctrl->MoveCurrentCol(step < 0 ? kPrevious : kNext);
        return;
    }
    m_ctrl->GotoCol(static_cast<int>(std::clamp<long>(m_GI->m_dragCol + step, -1, 0x7FFFFFFF)));
    SleepOnSingleStep(step, m_GI->m_dragScrollDelay);
}

void CVekGrid::DragScrollRows(CPoint point, bool atBottomRow)
{
    const CVekGridInfo* gi = m_GI;
    const int exponent = gi->m_dragScrollExp;
    const long step =
        EdgeStep(point.y, gi->m_gridHeight, SizeOrOne(gi->m_defRowHeight), exponent, atBottomRow, false);
    if (step == 0)
        return;
    if (exponent == 0) {
        m_ctrl->MoveCurrentRow(step < 0 ? kPrevious : kNext);
        return;
    }
    m_ctrl->GotoRow(std::max(m_GI->m_dragRow + step, -1L));
    SleepOnSingleStep(step, m_GI->m_dragScrollDelay);
}

// Dispatches what is queued; false when a mouse move or the left release is next
// (it stays queued for the normal loop).
bool CVekGrid::DragPumpMessages()
{
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_NOREMOVE)) {
        if (msg.message == WM_MOUSEMOVE || msg.message == WM_LBUTTONUP || msg.message == WM_QUIT)
            return false;
        if (!PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            break;
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
    return m_mouseState == 1 && GetCapture() == this;
}
