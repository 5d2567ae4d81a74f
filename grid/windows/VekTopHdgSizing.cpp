// CVekTopHdg: resizing columns and heading rows with the mouse. The mouse resting
// within 3 pixels of an edge arms sizing; a press starts it; moves resize either
// live (everything repaints) or with a marker line in the cell area; the release
// reports the final size. A double click on a column edge best-fits the column.
#include <algorithm>

#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHdgMarker.h"
#include "grid/windows/VekLayoutWalk.h"
#include "grid/windows/VekTopHdg.h"
#include "platform/window/WindowApi.h"

namespace {
constexpr int kEdgeZone = 3;  // pixels either side of an edge
constexpr int kBestFitRows = 20;

bool NearEdge(int pos, int edge)
{
    return edge - kEdgeZone < pos && pos < edge + kEdgeZone;
}
}  // namespace

void CVekTopHdg::CheckSizeZone(POINT* pt)
{
    if (!m_GI || m_GI->m_userSizingMode == 0)
        return;
    if (ColEdgeAt(*pt) || RowEdgeAt(*pt))
        return;
    if (m_canSize) {
        m_canSize = 0;
        ::SetCursor(m_GI->m_arrowCursor);
    }
}

// A hidden column right of the edge is the one the edge resizes, so it can be
// pulled open again.
bool CVekTopHdg::ColEdgeAt(const POINT& pt)
{
    const CVekGridInfo* gi = m_GI;
    int edge = 0;
    int hit = -1;
    for (int c = VekFirstInLayout(gi->m_numLockCols, gi->m_leftCol); c < gi->m_numberCols;
         c = VekNextInLayout(c, gi->m_numLockCols, gi->m_leftCol)) {
        edge += ColWidth(c);
        if (NearEdge(pt.x, edge)) {
            hit = c;
            const int next = VekNextInLayout(c, gi->m_numLockCols, gi->m_leftCol);
            if (next < gi->m_numberCols && ColWidth(next) == 0)
                hit = next;
            break;
        }
        if (edge > gi->m_gridWidth)
            break;
    }
    if (hit < 0 || !m_ctrl->OnCanSizeCol(hit))
        return false;
    m_canSize = 1;
    m_sizingHdgRow = 0;
    m_sizeIndex = hit;
    m_sizeOrigSize = ColWidth(hit);
    m_sizeStartPos = pt.x;
    ::SetCursor(m_GI->m_WEResizeCursor);
    return true;
}

bool CVekTopHdg::RowEdgeAt(const POINT& pt)
{
    const CVekGridInfo* gi = m_GI;
    int edge = TotalHeight();
    int hit = -1;
    for (int i = 0; i < gi->m_numberTopHdgRows; ++i) {
        if (NearEdge(pt.y, edge)) {
            hit = i;
            break;
        }
        edge -= GetTHRowHeight(-(i + 1));
    }
    if (hit < 0 || !m_ctrl->OnCanSizeTopHdg())
        return false;
    m_canSize = 1;
    m_sizingHdgRow = 1;
    m_sizeIndex = hit;
    m_sizeOrigSize = GetTHRowHeight(-(hit + 1));
    m_sizeStartPos = pt.y;
    m_sizeOrigTotal = TotalHeight();
    ::SetCursor(m_GI->m_NSResizeCursor);
    return true;
}

BOOL CVekTopHdg::OnSetCursor(CWnd*, UINT, UINT)
{
    if (!m_GI)
        return FALSE;
    if (m_canSize)
        ::SetCursor(m_sizingHdgRow ? m_GI->m_NSResizeCursor : m_GI->m_WEResizeCursor);
    else
        ::SetCursor(m_GI->m_arrowCursor);
    return TRUE;
}

// The heading follows only when the application accepts the new total; a refused
// step leaves the row as it was.
void CVekTopHdg::SizeHeadingRow(const POINT& pt)
{
    const int d = pt.y - m_sizeStartPos;
    int total = std::max(0, m_sizeOrigTotal + d);
    if (m_ctrl->OnTopHdgSizing(&total) != 1)
        return;
    const size_t index = static_cast<size_t>(m_sizeIndex);
    if (index < m_GI->m_topHdgHeights.size())
        m_GI->m_topHdgHeights[index] = std::max(0, m_sizeOrigSize + d);
    m_GI->m_topHdgHeight = total;
    m_ctrl->AdjustComponentSizes();
}

void CVekTopHdg::SizeColumn(const POINT& pt)
{
    const int col = m_sizeIndex;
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
    const int before = ColWidth(col);
    int width = before;
    for (long row = m_GI->m_topRow; row < m_GI->m_bottomRow; ++row)
        m_ctrl->GetCellTypeAt(col, row)->OnColSized(col, row, &width);
    m_ctrl->OnColSized(col, &width);
    if (width != before)
        m_ctrl->SetColWidth(col, width);
}

void CVekTopHdg::FinishSizing()
{
    if (m_sizingHdgRow) {
        int total = TotalHeight();
        m_ctrl->OnTopHdgSized(&total);
    } else {
        ReportColSized(m_sizeIndex);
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
    if (m_sizingHdgRow || !m_GI->m_bestFitDblClk)
        return;
    const int col = m_sizeIndex;
    m_ctrl->BestFit(col, col, kBestFitRows, 1);
    CheckSizeZone(&point);
    ReportColSized(col);
    m_isSizing = 0;
}
