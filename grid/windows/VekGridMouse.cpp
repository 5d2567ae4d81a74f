// CVekGrid: clicks, the wheel and the small window messages of the cell area. A
// click moves the current cell, is offered to the cell type under it, and is then
// reported to the control with the type's answer; a miss reports column and row -1.
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekGrid.h"
#include "platform/base/VirtualKeys.h"
#include "platform/window/MessageApi.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr int kRowsPerNotch = 3;
constexpr UINT kDlgWantArrowsAndAllKeys = DLGC_WANTARROWS | DLGC_WANTALLKEYS;
}  // namespace

CVekGrid::CellHit CVekGrid::HitCell(CPoint point) const
{
    CellHit hit;
    RECT rect{};
    if (m_ctrl->GetCellFromPoint(point.x, point.y, &hit.col, &hit.row, &rect) == 0) {
        hit.hit = true;
        hit.rect = rect;
    } else {
        hit.col = -1;
        hit.row = -1;
    }
    return hit;
}

BOOL CVekGrid::OfferClick(bool left, CellHit& hit, int updn, CPoint& point)
{
    if (!hit.hit)
        return FALSE;
    CVekCellType* type = m_ctrl->GetCellTypeAt(hit.col, hit.row);
    return left ? type->OnLClicked(hit.col, hit.row, updn, &hit.rect, &point)
                : type->OnRClicked(hit.col, hit.row, updn, &hit.rect, &point);
}

// After a release the moving end of the selection is the current cell again.
void CVekGrid::EndPress()
{
    m_GI->m_dragCol = m_GI->m_currentCol;
    m_GI->m_dragRow = m_GI->m_currentRow;
    m_mouseState = 0;
}

void CVekGrid::OnLButtonDown(UINT flags, CPoint point)
{
    if (GetFocus() != this)
        SetFocus();
    if (m_ctrl->m_editInProgress)
        return;
    SetCapture();
    m_GI->m_moveType = 1;
    m_GI->m_moveFlags = flags;
    CellHit hit = HitCell(point);
    BOOL answer = FALSE;
    if (hit.hit) {
        m_ctrl->GotoCell(hit.col, hit.row);
        answer = OfferClick(true, hit, 1, point);
        if (answer) {
            m_cellTypeCapture = 1;
            m_captureCol = hit.col;
            m_captureRow = hit.row;
        }
    }
    m_ctrl->OnLClicked(hit.col, hit.row, 1, &hit.rect, &point, answer);
    m_GI->m_moveType = 0;
    m_mouseState = 1;
}

// The release goes to the type that claimed the press, wherever the pointer is
// now; otherwise to the type under the pointer.
void CVekGrid::OnLButtonUp(UINT, CPoint point)
{
    if (m_mouseState != 1)
        return;
    CellHit hit = HitCell(point);
    if (m_cellTypeCapture) {
        hit.col = m_captureCol;
        hit.row = m_captureRow;
        RECT rect{};
        m_ctrl->GetCellRect(m_captureCol, m_captureRow, &rect);
        hit.rect = rect;
        hit.hit = true;
    }
    const BOOL answer = OfferClick(true, hit, 0, point);
    m_ctrl->OnLClicked(hit.col, hit.row, 0, &hit.rect, &point, answer);
    if (GetCapture() == this)
        ReleaseCapture();
    m_cellTypeCapture = 0;
    EndPress();
}

// A double click that the cell's type claims is a second press it owns: the
// release that ends it goes back to that type, as a claimed press's release does
// (a button or spin button would otherwise stay pressed). A notification that ran
// a modal box may have seen the release already.
void CVekGrid::OnLButtonDblClk(UINT, CPoint point)
{
    CellHit hit = HitCell(point);
    BOOL answer = FALSE;
    if (hit.hit)
        answer = m_ctrl->GetCellTypeAt(hit.col, hit.row)->OnDClicked(hit.col, hit.row, &hit.rect, &point);
    m_ctrl->OnDClicked(hit.col, hit.row, &hit.rect, &point, answer);
    if (answer && !m_ctrl->m_editInProgress && m_mouseState == 0 && GetKeyState(static_cast<int>(VK_LBUTTON)) < 0) {
        SetCapture();
        m_cellTypeCapture = 1;
        m_captureCol = hit.col;
        m_captureRow = hit.row;
        m_mouseState = 1;
    }
}

// The right button neither takes the focus nor captures the mouse.
void CVekGrid::OnRButtonDown(UINT flags, CPoint point)
{
    if (m_ctrl->m_editInProgress)
        return;
    m_GI->m_moveType = 2;
    m_GI->m_moveFlags = flags;
    CellHit hit = HitCell(point);
    if (hit.hit)
        m_ctrl->GotoCell(hit.col, hit.row);
    const BOOL answer = OfferClick(false, hit, 1, point);
    m_ctrl->OnRClicked(hit.col, hit.row, 1, &hit.rect, &point, answer);
    m_GI->m_moveType = 0;
    m_ctrl->StartMenuAt(this, hit.col, hit.row, point, VEK_SECTION_GRID);
    m_mouseState = 1;
}

void CVekGrid::OnRButtonUp(UINT, CPoint point)
{
    if (m_mouseState != 1)
        return;
    CellHit hit = HitCell(point);
    const BOOL answer = OfferClick(false, hit, 0, point);
    m_ctrl->OnRClicked(hit.col, hit.row, 0, &hit.rect, &point, answer);
    EndPress();
}

// Three rows per notch of 120. Smaller deltas from high-resolution wheels add up
// until they make a whole notch.
BOOL CVekGrid::OnMouseWheel(UINT flags, short delta, CPoint point)
{
    if (!m_ctrl->m_editInProgress) {
        m_GI->m_moveType = 4;
        m_wheelRemainder += delta;
        const int notches = m_wheelRemainder / WHEEL_DELTA;
        m_wheelRemainder -= notches * WHEEL_DELTA;
        if (notches != 0) {
            m_ctrl->SetTopRow(m_GI->m_topRow - static_cast<long>(notches) * kRowsPerNotch);
            m_ctrl->m_sideHdg->Invalidate(TRUE);
        }
        m_GI->m_moveType = 0;
    }
    return CWnd::OnMouseWheel(flags, delta, point);
}

int CVekGrid::OnMouseActivate(CWnd* topLevel, UINT hitTest, UINT message)
{
    CWnd::OnMouseActivate(topLevel, hitTest, message);
    return MA_ACTIVATE;
}

// Arrow keys and all other keys; unless the focus is in one of the cell area's own
// children (an editor), the default answer is added.
UINT CVekGrid::OnGetDlgCode()
{
    CWnd* focus = GetFocus();
    if (focus && focus != this && IsChild(focus))
        return kDlgWantArrowsAndAllKeys;
    return kDlgWantArrowsAndAllKeys | CWnd::OnGetDlgCode();
}

BOOL CVekGrid::OnSetCursor(CWnd*, UINT, UINT)
{
    SetCursor(m_GI->m_arrowCursor);
    return TRUE;
}

void CVekGrid::OnHScroll(UINT code, UINT pos, CScrollBar* bar)
{
    m_ctrl->SendMessage(WM_HSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(bar ? bar->GetSafeHwnd() : nullptr));
}

void CVekGrid::OnVScroll(UINT code, UINT pos, CScrollBar* bar)
{
    m_ctrl->SendMessage(WM_VSCROLL, MAKEWPARAM(code, pos), reinterpret_cast<LPARAM>(bar ? bar->GetSafeHwnd() : nullptr));
}
