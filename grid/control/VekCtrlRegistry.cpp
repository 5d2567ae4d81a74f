// CVekCtrl: the cell type registry. A cell holds an index; the registry turns it
// into the object that draws the cell and answers its events.
#include "grid/control/VekCtrl.h"

int CVekCtrl::AddCellType(CVekCellType* type)
{
    if (!type || !m_cellTypeList)
        return -1;
    const int index = m_cellTypeList->AddPointer(type);
    if (index < 0)
        return -1;
    type->m_ctrl = this;
    type->m_ID = index;
    return index;
}

CVekCellType* CVekCtrl::GetCellType(int index)
{
    if (index > 0 && m_cellTypeList) {
        if (auto* type = static_cast<CVekCellType*>(m_cellTypeList->GetPointer(index)))
            return type;
    }
    return &m_normalType;
}

CVekCellType* CVekCtrl::GetCellTypeAt(int col, long row)
{
    m_cell.ClearAll();
    if (GetCellIndirect(col, row, &m_cell) != 0 || !m_cell.IsPropertySet(CELLPROP_CELLTYPE))
        return &m_normalType;
    return GetCellType(static_cast<int>(m_cell.GetCellType()));
}
