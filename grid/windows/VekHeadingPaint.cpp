// CVekHeading: painting pieces both headings use — one heading cell through its
// cell type (a join drawn once, through its origin), the empty part, and the last
// band taking up the rest of the heading's depth.
#include <algorithm>

#include "grid/celltype/VekSavedDC.h"
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekHeading.h"
#include "platform/gdi/CBrush.h"

void CVekHeading::DrawCell(CDC* dc, CRect rect, int col, long row, int selected)
{
    int c = col;
    long r = row;
    CVekCell cell;
    m_ctrl->GetCellIndirect(c, r, &cell);
    if (cell.IsPropertySet(CELLPROP_JOIN)) {
        GetCellRect(col, row, &rect);
        if (m_ctrl->GetJoinStartCell(&c, &r, &cell) == 0) {
            if (m_drawHint.IsJoinDrawn(c, r))
                return;
            m_drawHint.SetJoinDrawn(c, r);
        }
    }
    const CVekSavedDC saved(dc);
    const long index = cell.IsPropertySet(CELLPROP_CELLTYPE) ? cell.GetCellType() : 0;
    m_ctrl->GetCellType(static_cast<int>(index))->OnDraw(dc, &rect, c, r, &cell, selected, 0);
}

void CVekHeading::FillEmpty(CDC* dc, const CRect& empty)
{
    CBrush brush(m_ctrl->OnGetDefBackColor(Section()));
    dc->FillRect(&empty, &brush);
}

void CVekHeading::Update()
{
    if (!m_GI || !m_ctrl)
        return;
    const int n = BandCount();
    int sum = 0;
    for (int i = 0; i < n - 1; ++i)
        sum += BandSize(-(i + 1));
    SetBandSize(-n, std::max(0, BandsTotal() - sum));
    CVekChildWnd::Update();
}
