// CVekSideHdg: resizing rows and heading columns with the mouse. The mouse resting
// within 3 pixels of an edge arms sizing; a press starts it; moves resize either
// live (everything repaints) or with a marker line in the cell area; the release
// reports the final size. With one height for all rows, the dragged edge follows
// the mouse: the common height is the mouse y over the rows down to the edge.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHdgMarker.h"
#include "grid/windows/VekLayoutWalk.h"
#include "grid/windows/VekSideHdg.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr int kEdgeZone = 3;  // pixels either side of an edge

bool NearEdge(long pos, long edge)
{
    return edge - kEdgeZone < pos && pos < edge + kEdgeZone;
}
}  // namespace

void CVekSideHdg::CheckSizeZone(POINT* pt)
{
    if (!m_GI || m_GI->m_userSizingMode == 0)
        return;
    const int was = m_canSize;
    m_canSize = 0;
    if (HeadingColEdgeAt(*pt) || RowEdgeAt(*pt))
        return;
    if (was)
        ::SetCursor(m_GI->m_arrowCursor);
}

bool CVekSideHdg::HeadingColEdgeAt(const POINT& pt)
{
    int edge = TotalWidth();
    int hit = -1;
    for (int i = 0; i < m_GI->m_numberSideHdgCols; ++i) {
        if (NearEdge(pt.x, edge)) {
            hit = i;
            break;
        }
        edge -= GetSHColWidth(-(i + 1));
    }
    if (hit < 0 || !m_ctrl->OnCanSizeSideHdg())
        return false;
    m_canSize = 1;
    m_sizingRow = 0;
    m_sizeIndex = hit;
    m_sizeOrigSize = GetSHColWidth(-(hit + 1));
    m_sizeStartPos = pt.x;
    m_sizeOrigTotal = TotalWidth();
    ::SetCursor(m_GI->m_WEResizeCursor);
    return true;
}

// A hidden row below the edge is the one the edge resizes, so it can be pulled
// open again. The rows above the edge are counted down to the hit row itself.
bool CVekSideHdg::RowEdgeAt(const POINT& pt)
{
    const CVekGridInfo* gi = m_GI;
    long bottom = 0;
    long hit = -1;
    long rowsAbove = 0;
    for (long r = VekFirstInLayout(gi->m_numLockRows, gi->m_topRow); r < gi->m_numberRows;
         r = VekNextInLayout(r, gi->m_numLockRows, gi->m_topRow)) {
        bottom += RowHeight(r);
        ++rowsAbove;
        if (NearEdge(pt.y, bottom)) {
            hit = r;
            const long next = VekNextInLayout(r, gi->m_numLockRows, gi->m_topRow);
            if (next < gi->m_numberRows && RowHeight(next) == 0) {
                hit = next;
                ++rowsAbove;
            }
            break;
        }
        if (bottom > gi->m_gridHeight)
            break;
    }
    if (hit < 0 || !m_ctrl->OnCanSizeRow(hit))
        return false;
    m_canSize = 1;
    m_sizingRow = 1;
    m_sizeIndex = hit;
    m_sizeOrigSize = RowHeight(hit);
    m_sizeStartPos = pt.y;
    m_rowsAbove = gi->m_uniformRowHeight ? rowsAbove : 0;
    ::SetCursor(m_GI->m_NSResizeCursor);
    return true;
}

BOOL CVekSideHdg::OnSetCursor(CWnd*, UINT, UINT)
{
    if (!m_GI)
        return FALSE;
    if (m_canSize)
        ::SetCursor(m_sizingRow ? m_GI->m_NSResizeCursor : m_GI->m_WEResizeCursor);
    else
        ::SetCursor(m_GI->m_arrowCursor);
    return TRUE;
}

// The side heading follows the drag whatever the notification answers.
void CVekSideHdg::SizeHeadingCol(const POINT& pt)
{
    const int d = pt.x - m_sizeStartPos;
    const size_t index = static_cast<size_t>(m_sizeIndex);
    if (index < m_GI->m_sideHdgWidths.size())
        m_GI->m_sideHdgWidths[index] = std::max(0, m_sizeOrigSize + d);
    int total = std::max(0, m_sizeOrigTotal + d);
    m_ctrl->OnSideHdgSizing(&total);
    m_GI->m_sideHdgWidth = total;
    m_ctrl->AdjustComponentSizes();
}

void CVekSideHdg::SizeRow(const POINT& pt)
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
    m_focusRect.top = m_focusRect.bottom = -1;
    if (CWnd::GetCapture() == this)
        ::ReleaseCapture();
    if (m_sizingRow) {
        const long row = m_sizeIndex;
        int h = RowHeight(row);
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
