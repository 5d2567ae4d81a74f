// CVekTopHdg: painting. Every hinted heading cell goes to its cell type's OnDraw;
// the part right of the last column gets the section's background colour.
#include <algorithm>

#include "grid/celltype/VekSavedDC.h"
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekLayoutWalk.h"
#include "grid/windows/VekTopHdg.h"
#include "platform/gdi/CBrush.h"
#include "platform/window/CPaintDC.h"

namespace {
CVekCellType* TypeOf(CVekCtrl* ctrl, CVekCell* cell)
{
    const long index = cell->IsPropertySet(CELLPROP_CELLTYPE) ? cell->GetCellType() : 0;
    return ctrl->GetCellType(static_cast<int>(index));
}
}  // namespace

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
    int maxRight = 0;
    CVekCell cell;
    for (int row = -m_GI->m_numberTopHdgRows; row <= -1; ++row) {
        const CVekGridInfo* gi = m_GI;
        for (int col = VekFirstInLayout(gi->m_numLockCols, gi->m_leftCol); col < gi->m_numberCols;
             col = VekNextInLayout(col, gi->m_numLockCols, gi->m_leftCol)) {
            CRect rect;
            GetCellRect(col, row, &rect);
            maxRight = std::max(maxRight, static_cast<int>(rect.right));
            if (m_drawHint.IsInvalid(col, row) && rect.Width() > 0) {
                int c = col;
                long r = row;
                cell.ClearAll();
                m_ctrl->GetCellIndirect(c, r, &cell);
                bool skip = false;
                if (cell.IsPropertySet(CELLPROP_JOIN) && m_ctrl->GetJoinStartCell(&c, &r, &cell) == 0) {
                    skip = m_drawHint.IsJoinDrawn(c, r);
                    if (!skip)
                        m_drawHint.SetJoinDrawn(c, r);
                }
                if (!skip) {
                    const CVekSavedDC saved(dc);
                    const int selected = m_swapTarget >= 0 && c == m_swapCol ? 1 : 0;
                    TypeOf(m_ctrl, &cell)->OnDraw(dc, &rect, c, r, &cell, selected, 0);
                }
            }
            if (rect.right > gi->m_gridWidth)
                break;
        }
    }
    if (maxRight < m_GI->m_gridWidth) {
        CBrush brush(m_ctrl->OnGetDefBackColor(VEK_SECTION_TOPHDG));
        const CRect empty(maxRight, 0, m_GI->m_gridWidth, TotalHeight());
        dc->FillRect(&empty, &brush);
    }
}

void CVekTopHdg::Update()
{
    if (!m_GI || !m_ctrl)
        return;
    const int n = m_GI->m_numberTopHdgRows;
    int sum = 0;
    for (int i = 0; i < n - 1; ++i)
        sum += GetTHRowHeight(-(i + 1));
    m_ctrl->SetTH_RowHeight(-n, std::max(0, TotalHeight() - sum));
    CVekChildWnd::Update();
}

void CVekTopHdg::Moved()
{
    if (m_GI && m_GI->m_leftCol != m_GI->m_lastLeftCol)
        CVekChildWnd::Update();
}
