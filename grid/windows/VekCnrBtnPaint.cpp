// CVekCnrBtn: painting the corner button — the heading cell (-1, -1) drawn by its
// cell type over the whole button.
#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "grid/windows/VekCnrBtn.h"
#include "platform/window/CPaintDC.h"

void CVekCnrBtn::OnPaint()
{
    if (!m_GI || !m_ctrl || !m_GI->m_paintEnabled)
        return;
    CPaintDC dc(this);
    m_ctrl->OnScreenDCSetup(&dc, nullptr, VEK_SECTION_CNRBTN);
    CVekCell cell;
    m_ctrl->GetCellIndirect(-1, -1, &cell);
    const int index = cell.IsPropertySet(CELLPROP_CELLTYPE) ? static_cast<int>(cell.GetCellType()) : 0;
    CVekCellType* type = m_ctrl->GetCellType(index);
    const CVekSelectedObject<CFont> font(&dc, m_GI->m_defFont);
    CRect client;
    GetClientRect(&client);
    type->OnDraw(&dc, &client, -1, -1, &cell, 0, 0);
}
