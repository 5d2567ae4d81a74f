// CVekTopHdg: what the top heading adds to the mouse handling. A press on a cell
// may pick its column up for a drag (the heading keeps the mouse until the
// release, which drops the column); a double click on a column edge best-fits.
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekTopHdg.h"
#include "platform/window/WindowApi.h"

int CVekTopHdg::Section() const
{
    return VEK_SECTION_TOPHDG;
}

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

bool CVekTopHdg::Dragging() const
{
    return m_swapCol >= 0;
}

void CVekTopHdg::DragTo(CPoint point)
{
    if (m_GI->m_enableColSwapping && m_swapCol >= 0)
        DragColumn(point);
}

void CVekTopHdg::CellPressed()
{
    SetCapture();
}

void CVekTopHdg::Released()
{
    if (m_GI->m_enableColSwapping && m_swapCol >= 0)
        DropColumn();
    m_swapCol = -1;
    m_swapTarget = -1;
    m_focusRect = RECT{-1, -1, -1, -1};
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
}

bool CVekTopHdg::EdgeDoubleClicked(CPoint point)
{
    BestFitAt(point);
    return true;
}
