// CVekSideHdg: mouse messages. Each event on a side heading cell goes to the
// cell's type first and then, with the type's answer, to the control's
// notification; sizing comes after. Tooltips and help name the cell under the
// mouse.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekSideHdg.h"
#include "grid/windows/VekHdgClick.h"
#include "grid/windows/VekToolCell.h"

CWnd* CVekSideHdg::CellArea() const
{
    return m_ctrl ? m_ctrl->m_grid : nullptr;
}

int CVekSideHdg::VisibleRightCol() const
{
    return std::min(m_GI->m_rightCol, m_GI->m_numberCols);
}

void CVekSideHdg::OfferClick(VekClick kind, int updn, CPoint point)
{
    int col = -1;
    long row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) == 0)
        VekOfferHeadingClick(m_ctrl, VEK_SECTION_SIDEHDG, kind, col, row, updn, &rect, &point);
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
    VekFocusCellArea(m_ctrl);
    if (m_canSize) {
        m_isSizing = 1;
        SetCapture();
        return;
    }
    OfferClick(VekClick::Left, 1, point);
}

void CVekSideHdg::OnLButtonUp(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    if (m_isSizing)
        FinishSizing();
    else
        OfferClick(VekClick::Left, 0, point);
}

// There is no best fit on side heading edges.
void CVekSideHdg::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_GI && m_ctrl)
        OfferClick(VekClick::Double, 0, point);
}

void CVekSideHdg::OnRButtonDown(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    VekFocusCellArea(m_ctrl);
    OfferClick(VekClick::Right, 1, point);
    int col = -1;
    long row = -1;
    CRect rect;
    if (GetCellFromPoint(&point, &col, &row, &rect) != 0)
        col = row = -1;
    m_ctrl->StartMenuAt(this, col, row, point, VEK_SECTION_SIDEHDG);
}

void CVekSideHdg::OnRButtonUp(UINT, CPoint point)
{
    if (m_GI && m_ctrl)
        OfferClick(VekClick::Right, 0, point);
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
