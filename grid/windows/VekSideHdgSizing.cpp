// CVekSideHdg: resizing rows and heading columns with the mouse. Moves resize a
// row either live (everything repaints) or with a marker line in the cell area;
// a heading column follows the drag whatever the application answers; the
// release reports the final size. With one height for all rows, the dragged edge
// follows the mouse: the common height is the mouse y over the rows down to the
// edge, the hit row itself counted.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHdgMarker.h"
#include "grid/windows/VekSideHdg.h"
#include "platform/window/WindowApi.h"

bool CVekSideHdg::ArmEdgeAt(const POINT& pt)
{
    return ArmBandEdge(pt) || ArmCellEdge(pt);
}

BOOL CVekSideHdg::MayResizeCell(long cell)
{
    return m_ctrl->OnCanSizeRow(cell);
}

BOOL CVekSideHdg::MayResizeBands()
{
    return m_ctrl->OnCanSizeSideHdg();
}

void CVekSideHdg::CellEdgeArmed(long cellsBefore)
{
    m_rowsAbove = m_GI->m_uniformRowHeight ? cellsBefore : 0;
}

// The side heading follows the drag whatever the notification answers.
void CVekSideHdg::SizeBandEdge(const POINT& pt)
{
    const int d = pt.x - m_sizeStartPos;
    const size_t index = static_cast<size_t>(m_sizeIndex);
    if (index < BandSizes().size())
        BandSizes()[index] = std::max(0, m_sizeOrigSize + d);
    int total = std::max(0, m_sizeOrigTotal + d);
    m_ctrl->OnSideHdgSizing(&total);
    m_GI->m_sideHdgWidth = total;
    m_ctrl->AdjustComponentSizes();
}

void CVekSideHdg::SizeCellEdge(const POINT& pt)
{
    const long row = m_sizeIndex;
    int h = 0;
    if (m_GI->m_uniformRowHeight && m_rowsAbove > 0)
        h = std::max(1, static_cast<int>(std::max<long>(pt.y, 1) / m_rowsAbove));
    else
        h = std::max(0, m_sizeOrigSize + static_cast<int>(pt.y) - m_sizeStartPos);
    for (int col = m_GI->m_leftCol; col < VisibleRightCol(); ++col)
        m_ctrl->GetCellTypeAt(col, row)->OnRowSizing(col, row, &h);
    m_ctrl->OnRowSizing(row, &h);
    m_ctrl->SetRowHeight(row, h);
    if (m_GI->m_userSizingMode == 1) {
        Update();
        VekMoveMarker(CellArea(), &m_focusRect, CRect(0, pt.y - 1, m_GI->m_gridWidth, pt.y + 1));
    } else {
        m_ctrl->RedrawAll();
    }
}

// The cell area was not repainted while a marker line showed the new size:
// it repaints now, which also removes the marker.
void CVekSideHdg::FinishSizing()
{
    m_isSizing = 0;
    m_focusRect = RECT{-1, -1, -1, -1};
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
    if (!m_sizingBand) {
        const long row = m_sizeIndex;
        int h = CellSize(row);
        for (int col = m_GI->m_leftCol; col < VisibleRightCol(); ++col)
            m_ctrl->GetCellTypeAt(col, row)->OnRowSized(col, row, &h);
        m_ctrl->OnRowSized(row, &h);
        m_ctrl->SetRowHeight(row, h);
    } else {
        m_ctrl->OnSideHdgSized(&m_GI->m_sideHdgWidth);
    }
    if (CWnd* grid = CellArea())
        grid->Invalidate(TRUE);
    m_ctrl->AdjustComponentSizes();
}
