// CVekTopHdg: painting. Every hinted heading cell goes to its cell type's OnDraw
// (a column picked up for a drag is drawn selected); the part right of the last
// column gets the section's background colour.
#include <algorithm>

#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekLayoutWalk.h"
#include "grid/windows/VekTopHdg.h"
#include "platform/window/CPaintDC.h"

void CVekTopHdg::OnPaint()
{
    if (!m_GI || !m_ctrl || !m_GI->m_paintEnabled)
        return;
    CPaintDC dc(this);
    m_drawHint.AddHint(0, -m_GI->m_numberTopHdgRows, m_GI->m_numberCols, 0);
    PaintCells(&dc);
    m_drawHint.ClearHints();
}

void CVekTopHdg::PaintCells(CDC* dc)
{
    m_ctrl->OnScreenDCSetup(dc, nullptr, VEK_SECTION_TOPHDG);
    const CVekSelectedObject<CFont> font(dc, m_GI->m_defFont);
    const CVekGridInfo* gi = m_GI;
    int maxRight = 0;
    for (int row = -gi->m_numberTopHdgRows; row <= -1; ++row) {
        for (int col = VekFirstInLayout(gi->m_numLockCols, gi->m_leftCol); col < gi->m_numberCols;
             col = VekNextInLayout(col, gi->m_numLockCols, gi->m_leftCol)) {
            CRect rect;
            int c = col, r = row;
            GetCellRect(&c, &r, &rect);
            maxRight = std::max(maxRight, static_cast<int>(rect.right));
            if (m_drawHint.IsInvalid(col, row) && rect.Width() > 0)
                DrawCell(dc, rect, col, row, m_swapTarget >= 0 && c == m_swapCol ? 1 : 0);
            if (rect.right > gi->m_gridWidth)
                break;
        }
    }
    if (maxRight < gi->m_gridWidth)
        FillEmpty(dc, CRect(maxRight, 0, gi->m_gridWidth, BandsTotal()));
}

void CVekTopHdg::Moved()
{
    if (m_GI && m_GI->m_leftCol != m_GI->m_lastLeftCol)
        CVekChildWnd::Update();
}
