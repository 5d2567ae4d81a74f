// CVekSideHdg: painting and the repaint after a move. Every hinted heading cell
// goes to its cell type's OnDraw; the part below the last row gets the section's
// background colour. After a move the rows still shown are scrolled and only the
// rows that came into view and the previous and current row are painted.
#include <algorithm>
#include <cstdlib>

#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekCoverage.h"
#include "grid/windows/VekLayoutWalk.h"
#include "grid/windows/VekSideHdg.h"
#include "platform/window/CClientDC.h"
#include "platform/window/CPaintDC.h"

// The side heading paints whether or not painting is enabled.
void CVekSideHdg::OnPaint()
{
    if (!m_GI || !m_ctrl)
        return;
    CPaintDC dc(this);
    m_drawHint.AddHint(-m_GI->m_numberSideHdgCols, 0, 0, m_GI->m_numberRows);
    PaintCells(&dc);
    m_drawHint.ClearHints();
}

void CVekSideHdg::PaintRow(CDC* dc, long row, int top, int bottom)
{
    int x = 0;
    for (int col = -m_GI->m_numberSideHdgCols; col <= -1; ++col) {
        const CRect rect(x, top, x + BandSize(col), bottom);
        x = rect.right;
        if (m_drawHint.IsInvalid(col, row))
            DrawCell(dc, rect, col, row, 0);
    }
}

void CVekSideHdg::PaintCells(CDC* dc)
{
    m_ctrl->OnScreenDCSetup(dc, nullptr, VEK_SECTION_SIDEHDG);
    const CVekSelectedObject<CFont> font(dc, m_GI->m_defFont);
    const CVekGridInfo* gi = m_GI;
    int bottom = 0;
    long last = gi->m_topRow;
    for (long row = VekFirstInLayout(gi->m_numLockRows, gi->m_topRow); row < gi->m_numberRows;
         row = VekNextInLayout(row, gi->m_numLockRows, gi->m_topRow)) {
        const int top = bottom;
        bottom = top + CellSize(row);
        last = row;
        if (bottom > top)
            PaintRow(dc, row, top, bottom);
        if (bottom > gi->m_gridHeight)
            break;
    }
    m_lastPaintedRow = last;
    if (bottom < gi->m_gridHeight)
        FillEmpty(dc, CRect(0, bottom, BandsTotal(), gi->m_gridHeight));
}

// Pixel distance from the previous to the new top row, positive when scrolling
// down; it stops counting once it passes the cell area height.
int CVekSideHdg::ScrollDelta() const
{
    const CVekGridInfo* gi = m_GI;
    const long from = std::min(gi->m_lastTopRow, gi->m_topRow);
    const long to = std::max(gi->m_lastTopRow, gi->m_topRow);
    long sum = 0;
    for (long r = from; r < to && sum <= gi->m_gridHeight; ++r)
        sum += CellSize(r);
    const int d = static_cast<int>(std::min<long>(sum, gi->m_gridHeight + 1L));
    return gi->m_topRow >= gi->m_lastTopRow ? d : -d;
}

void CVekSideHdg::Moved()
{
    CVekGridInfo* gi = m_GI;
    if (!gi || !m_ctrl || !GetSafeHwnd())
        return;
    const bool scrolled = gi->m_topRow != gi->m_lastTopRow;
    if (!scrolled && gi->m_currentRow == gi->m_lastRow)
        return;
    const int m = gi->m_numberSideHdgCols;
    // A pending paint or covered pixels: repaint everything rather than scroll
    // pixels that are stale or hidden.
    if (GetUpdateRect(nullptr) || (scrolled && VekIsCovered(this))) {
        CVekChildWnd::Update();
        return;
    }
    int dy = ScrollDelta();
    if (std::abs(dy) > gi->m_gridHeight) {
        m_drawHint.MergeHint(-m, 0, 0, gi->m_numberRows);
        dy = 0;
    }
    CClientDC dc(this);
    if (dy != 0) {
        CRect area;
        GetClientRect(&area);
        area.top += gi->m_lockRowHeight;
        ScrollWindow(0, -dy, &area, &area);
        if (dy > 0)
            m_drawHint.MergeHint(-m, m_lastPaintedRow, 0, gi->m_numberRows);
        else
            m_drawHint.MergeHint(-m, 0, 0, gi->m_lastTopRow);
    }
    m_drawHint.AddHint(-m, gi->m_lastRow, 0, gi->m_lastRow);
    m_drawHint.AddHint(-m, gi->m_currentRow, 0, gi->m_currentRow);
    PaintCells(&dc);
    m_drawHint.ClearHints();
    ValidateRect(nullptr);
}
