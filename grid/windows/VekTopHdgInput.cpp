// CVekTopHdg: mouse messages. Each event on a heading cell goes to the cell's
// type first and then, with the type's answer, to the control's notification;
// sizing and column dragging come after. Tooltips and help name the cell under
// the mouse.
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHdgClick.h"
#include "grid/windows/VekToolCell.h"
#include "grid/windows/VekTopHdg.h"
#include "platform/window/WindowApi.h"


CWnd* CVekTopHdg::CellArea() const
{
    return m_ctrl ? m_ctrl->m_grid : nullptr;
}

// A press of the left button on a cell may also pick the column up for a drag.
void CVekTopHdg::OfferClick(VekClick kind, int updn, CPoint point)
{
    int col = -1, row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) != 0)
        return;
    if (kind == VekClick::Left && updn == 1 && m_ctrl->OnColDragStart(col))
        m_swapCol = col;
    VekOfferHeadingClick(m_ctrl, VEK_SECTION_TOPHDG, kind, col, row, updn, &rect, &point);
}

void CVekTopHdg::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    const bool dragging = m_isSizing || m_swapCol >= 0;
    if (!dragging && !(flags & MK_LBUTTON)) {
        if (m_GI->m_userSizingMode > 0)
            CheckSizeZone(&point);
        return;
    }
    if (m_isSizing && m_sizingHdgRow)
        SizeHeadingRow(point);
    else if (m_isSizing)
        SizeColumn(point);
    else if (m_GI->m_enableColSwapping && m_swapCol >= 0)
        DragColumn(point);
}

void CVekTopHdg::OnLButtonDown(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    VekFocusCellArea(m_ctrl);
    if (m_canSize)
        m_isSizing = 1;
    else
        OfferClick(VekClick::Left, 1, point);
    SetCapture();
}

void CVekTopHdg::OnLButtonUp(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    if (m_isSizing)
        FinishSizing();
    else
        OfferClick(VekClick::Left, 0, point);
    if (m_GI->m_enableColSwapping && m_swapCol >= 0)
        DropColumn();
    m_swapCol = -1;
    m_swapTarget = -1;
    m_focusRect = RECT{-1, -1, -1, -1};
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
}

void CVekTopHdg::OnLButtonDblClk(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    if (m_canSize)
        BestFitAt(point);
    else
        OfferClick(VekClick::Double, 0, point);
}

void CVekTopHdg::OnRButtonDown(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    VekFocusCellArea(m_ctrl);
    OfferClick(VekClick::Right, 1, point);
    int col = -1, row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) != 0)
        col = row = -1;
    m_ctrl->StartMenuAt(this, col, row, point, VEK_SECTION_TOPHDG);
}

void CVekTopHdg::OnRButtonUp(UINT, CPoint point)
{
    if (m_GI && m_ctrl)
        OfferClick(VekClick::Right, 0, point);
}

// ---------------------------------------------------------------------------
// Tooltips and help

INT_PTR CVekTopHdg::ToolHitTest(CPoint point, TOOLINFO* info) const
{
    if (!m_GI || !m_ctrl)
        return -1;
    int col = -1, row = -1;
    if (const_cast<CVekTopHdg*>(this)->GetCellFromPoint(&point, &col, &row, nullptr) != 0)
        return -1;
    return VekToolHit(this, col, row, info);
}

bool CVekTopHdg::GetToolText(CPoint point, CString* text) const
{
    if (!m_GI || !m_ctrl || !text)
        return false;
    int col = -1, row = -1;
    if (const_cast<CVekTopHdg*>(this)->GetCellFromPoint(&point, &col, &row, nullptr) != 0)
        return false;
    return m_ctrl->OnHint(col, row, VEK_SECTION_TOPHDG, text) == 1;
}

INT_PTR CVekTopHdg::OnToolHitTest(CPoint point, TOOLINFO* info) const
{
    return ToolHitTest(point, info);
}

int CVekTopHdg::HelpHitTest(CPoint point)
{
    if (!m_GI || !m_ctrl)
        return 0;
    int col = -1, row = -1;
    GetCellFromPoint(&point, &col, &row, nullptr);
    return m_ctrl->OnGetContextHelpID(col, row, VEK_SECTION_TOPHDG);
}

BOOL CVekTopHdg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (!VekIsToolTextRequest(lParam))
        return CVekChildWnd::OnNotify(wParam, lParam, result);
    CString text;
    const bool show = GetToolText(VekCursorIn(this), &text);
    VekAnswerToolText(lParam, text, show);
    *result = 0;
    return TRUE;
}
