// CVekSideHdg: mouse messages. Each event on a side heading cell goes to the
// cell's type first and then, with the type's answer, to the control's
// notification; sizing comes after. Tooltips and help name the cell under the
// mouse.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekSideHdg.h"
#include "grid/windows/VekToolCell.h"

CWnd* CVekSideHdg::CellArea() const
{
    return m_ctrl ? m_ctrl->m_grid : nullptr;
}

int CVekSideHdg::VisibleRightCol() const
{
    return std::min(m_GI->m_rightCol, m_GI->m_numberCols);
}

void CVekSideHdg::FocusCellArea()
{
    CWnd* grid = CellArea();
    if (grid && grid->GetSafeHwnd() && CWnd::GetFocus() != grid)
        grid->SetFocus();
}

void CVekSideHdg::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    if (!m_isSizing) {
        if (!(flags & MK_LBUTTON) && m_GI->m_userSizingMode > 0)
            CheckSizeZone(&point);
        return;
    }
    if (m_sizingRow)
        SizeRow(point);
    else
        SizeHeadingCol(point);
}

void CVekSideHdg::OnLButtonDown(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    FocusCellArea();
    if (m_canSize) {
        m_isSizing = 1;
        SetCapture();
        return;
    }
    int col = -1;
    long row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) != 0)
        return;
    const BOOL handled = m_ctrl->GetCellTypeAt(col, row)->OnLClicked(col, row, 1, &rect, &point);
    m_ctrl->OnSH_LClicked(col, row, 1, &rect, &point, handled);
}

void CVekSideHdg::OnLButtonUp(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    if (m_isSizing) {
        FinishSizing();
        return;
    }
    int col = -1;
    long row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) != 0)
        return;
    const BOOL handled = m_ctrl->GetCellTypeAt(col, row)->OnLClicked(col, row, 0, &rect, &point);
    m_ctrl->OnSH_LClicked(col, row, 0, &rect, &point, handled);
}

// There is no best fit on side heading edges.
void CVekSideHdg::OnLButtonDblClk(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    int col = -1;
    long row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) != 0)
        return;
    const BOOL handled = m_ctrl->GetCellTypeAt(col, row)->OnDClicked(col, row, &rect, &point);
    m_ctrl->OnSH_DClicked(col, row, &rect, &point, handled);
}

void CVekSideHdg::OnRButtonDown(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    FocusCellArea();
    int col = -1;
    long row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) != 0)
        return;
    const BOOL handled = m_ctrl->GetCellTypeAt(col, row)->OnRClicked(col, row, 1, &rect, &point);
    m_ctrl->OnSH_RClicked(col, row, 1, &rect, &point, handled);
}

void CVekSideHdg::OnRButtonUp(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    int col = -1;
    long row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) != 0)
        return;
    const BOOL handled = m_ctrl->GetCellTypeAt(col, row)->OnRClicked(col, row, 0, &rect, &point);
    m_ctrl->OnSH_RClicked(col, row, 0, &rect, &point, handled);
}

// ---------------------------------------------------------------------------
// Tooltips and help

INT_PTR CVekSideHdg::ToolHitTest(CPoint point, TOOLINFO* info) const
{
    if (!m_GI || !m_ctrl)
        return -1;
    int col = -1;
    long row = -1;
    if (const_cast<CVekSideHdg*>(this)->GetCellFromPoint(&point, &col, &row, nullptr) != 0)
        return -1;
    return VekToolHit(this, col, row, info);
}

bool CVekSideHdg::GetToolText(CPoint point, CString* text) const
{
    if (!m_GI || !m_ctrl || !text)
        return false;
    int col = -1;
    long row = -1;
    if (const_cast<CVekSideHdg*>(this)->GetCellFromPoint(&point, &col, &row, nullptr) != 0)
        return false;
    return m_ctrl->OnHint(col, row, VEK_SECTION_SIDEHDG, text) == 1;
}

INT_PTR CVekSideHdg::OnToolHitTest(CPoint point, TOOLINFO* info) const
{
    return ToolHitTest(point, info);
}

int CVekSideHdg::HelpHitTest(CPoint point)
{
    if (!m_GI || !m_ctrl)
        return 0;
    int col = -1;
    long row = -1;
    GetCellFromPoint(&point, &col, &row, nullptr);
    return m_ctrl->OnGetContextHelpID(col, row, VEK_SECTION_SIDEHDG);
}

BOOL CVekSideHdg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    if (!VekIsToolTextRequest(lParam))
        return CVekChildWnd::OnNotify(wParam, lParam, result);
    CString text;
    const bool show = GetToolText(VekCursorIn(this), &text);
    VekAnswerToolText(lParam, text, show);
    *result = 0;
    return TRUE;
}
