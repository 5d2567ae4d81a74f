// CVekHeading: the mouse on a heading. Clicks on heading cells go to the cell's
// type first and then, with the type's answer, to the heading's notification of
// the same name; the right button also opens the pop-up menu for the cell under
// it. The left button on an armed edge sizes instead.
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHeading.h"

void CVekHeading::OfferClick(VekClick kind, int updn, CPoint point)
{
    int col = -1;
    long row = -1;
    CRect rect;
    if (HitCell(point, &col, &row, &rect) == 0)
        VekOfferHeadingClick(m_ctrl, Section(), kind, col, row, updn, &rect, &point);
}

void CVekHeading::OnMouseMove(UINT flags, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    if (!m_isSizing && !Dragging()) {
        if (!(flags & MK_LBUTTON) && m_GI->m_userSizingMode > 0)
            CheckSizeZone(&point);
        return;
    }
    if (m_isSizing && m_sizingBand)
        SizeBandEdge(point);
    else if (m_isSizing)
        SizeCellEdge(point);
    else
        DragTo(point);
}

void CVekHeading::OnLButtonDown(UINT, CPoint point)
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
    CellPressed();
}

void CVekHeading::OnLButtonUp(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    if (m_isSizing)
        FinishSizing();
    else
        OfferClick(VekClick::Left, 0, point);
    Released();
}

void CVekHeading::OnLButtonDblClk(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    if (m_canSize && EdgeDoubleClicked(point))
        return;
    OfferClick(VekClick::Double, 0, point);
}

void CVekHeading::OnRButtonDown(UINT, CPoint point)
{
    if (!m_GI || !m_ctrl)
        return;
    VekFocusCellArea(m_ctrl);
    OfferClick(VekClick::Right, 1, point);
    int col = -1;
    long row = -1;
    CRect rect;
    if (HitCell(point, &col, &row, &rect) != 0)
        col = row = -1;
    m_ctrl->StartMenuAt(this, col, row, point, Section());
}

void CVekHeading::OnRButtonUp(UINT, CPoint point)
{
    if (m_GI && m_ctrl)
        OfferClick(VekClick::Right, 0, point);
}
