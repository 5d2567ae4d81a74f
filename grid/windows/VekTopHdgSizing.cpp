// CVekTopHdg: resizing columns and heading rows with the mouse. Moves resize a
// column either live (everything repaints) or with a marker line in the cell
// area, and a heading row only when the application accepts the new total; the
// release reports the final size. A double click on a column edge best-fits the
// column.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHdgMarker.h"
#include "grid/windows/VekTopHdg.h"

namespace {
constexpr int kBestFitRows = 20;
}  // namespace

bool CVekTopHdg::ArmEdgeAt(const POINT& pt)
{
    return ArmCellEdge(pt) || ArmBandEdge(pt);
}

BOOL CVekTopHdg::MayResizeCell(long cell)
{
    return m_ctrl->OnCanSizeCol(static_cast<int>(cell));
}

BOOL CVekTopHdg::MayResizeBands()
{
    return m_ctrl->OnCanSizeTopHdg();
}

// The heading follows only when the application accepts the new total; a refused
// step leaves the row as it was.
void CVekTopHdg::SizeBandEdge(const POINT& pt)
{
    const int d = pt.y - m_sizeStartPos;
    int total = std::max(0, m_sizeOrigTotal + d);
    if (m_ctrl->OnTopHdgSizing(&total) != 1)
        return;
    const size_t index = static_cast<size_t>(m_sizeIndex);
    if (index < BandSizes().size())
        BandSizes()[index] = std::max(0, m_sizeOrigSize + d);
    m_GI->m_topHdgHeight = total;
    m_ctrl->AdjustComponentSizes();
}

void CVekTopHdg::SizeCellEdge(const POINT& pt)
{
    const int col = static_cast<int>(m_sizeIndex);
    const int left = m_sizeStartPos - m_sizeOrigSize;
    const int x = std::max(static_cast<int>(pt.x), left);
    int width = x - left;
    for (long row = m_GI->m_topRow; row < m_GI->m_bottomRow; ++row)
        m_ctrl->GetCellTypeAt(col, row)->OnColSizing(col, row, &width);
    m_ctrl->OnColSizing(col, &width);
    m_ctrl->SetColWidth(col, width);
    if (m_GI->m_userSizingMode == 1) {
        Update();
        VekMoveMarker(CellArea(), &m_focusRect, CRect(x - 1, 0, x + 1, m_GI->m_gridHeight));
    } else {
        m_ctrl->RedrawAll();
    }
}

// The visible cells' types and the control may change the final width.
void CVekTopHdg::ReportColSized(int col)
{
    const int before = CellSize(col);
    int width = before;
    for (long row = m_GI->m_topRow; row < m_GI->m_bottomRow; ++row)
        m_ctrl->GetCellTypeAt(col, row)->OnColSized(col, row, &width);
    m_ctrl->OnColSized(col, &width);
    if (width != before)
        m_ctrl->SetColWidth(col, width);
}

void CVekTopHdg::FinishSizing()
{
    if (m_sizingBand) {
        int total = BandsTotal();
        m_ctrl->OnTopHdgSized(&total);
    } else {
        ReportColSized(static_cast<int>(m_sizeIndex));
    }
    m_isSizing = 0;
    m_focusRect = RECT{-1, -1, -1, -1};
    if (CWnd* grid = CellArea())
        grid->Invalidate(TRUE);
    m_ctrl->AdjustComponentSizes();
}

// Only a column edge best-fits; a double click on a heading row edge does nothing.
void CVekTopHdg::BestFitAt(CPoint point)
{
    if (m_sizingBand || !m_GI->m_bestFitDblClk)
        return;
    const int col = static_cast<int>(m_sizeIndex);
    m_ctrl->BestFit(col, col, kBestFitRows, 1);
    CheckSizeZone(&point);
    ReportColSized(col);
    m_isSizing = 0;
}
