#include "grid/celltype/VekCellType.h"

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"

CVekCellType::CVekCellType() = default;
CVekCellType::~CVekCellType() = default;

const char* CVekCellType::GetName() { return "Normal Cell Type (default)"; }
int CVekCellType::GetEditArea(RECT*) { return 0; }
int CVekCellType::ReservedOpA(long, long) { return -1; }
int CVekCellType::ReservedOpB(long, long) { return -1; }

BOOL CVekCellType::OnLClicked(int, long, int, RECT*, POINT*) { return FALSE; }
BOOL CVekCellType::OnRClicked(int, long, int, RECT*, POINT*) { return FALSE; }
BOOL CVekCellType::OnDClicked(int, long, RECT*, POINT*) { return FALSE; }
BOOL CVekCellType::OnKeyDown(int, long, UINT*) { return FALSE; }
BOOL CVekCellType::OnKeyUp(int, long, UINT*) { return FALSE; }
BOOL CVekCellType::OnCharDown(int, long, UINT*) { return FALSE; }
BOOL CVekCellType::OnMouseMove(int, long, POINT*, UINT) { return FALSE; }
BOOL CVekCellType::OnDrawFocusRect(CDC*, RECT*, int, long) { return FALSE; }

void CVekCellType::OnSetFocus(int, long, CVekCell*) {}
void CVekCellType::OnKillFocus(int, long, CVekCell*) {}
void CVekCellType::OnColSized(int, long, int*) {}
void CVekCellType::OnColSizing(int, long, int*) {}
void CVekCellType::OnRowSized(int, long, int*) {}
void CVekCellType::OnRowSizing(int, long, int*) {}
void CVekCellType::OnScrolled(int, long, CVekCell*) {}
void CVekCellType::OnSystemChange() {}
LRESULT CVekCellType::OnCtrlMessage(LPARAM) { return 0; }

int CVekCellType::OnCellTypeNotify(long ID, int col, long row, long msg, long param)
{
    return m_ctrl ? m_ctrl->OnCellTypeNotify(ID, col, row, msg, param) : 0;
}

BOOL CVekCellType::CanOverlap(CVekCell* cell)
{
    if (!cell || cell->GetCellTypeEx() != 0 || cell->IsPropertySet(CELLPROP_JOIN))
        return FALSE;
    if (!cell->IsPropertySet(CELLPROP_ALIGNMENT) || !(cell->GetAlignment() & ALIGN_LEFT))
        return FALSE;
    return m_canOverlap;
}

int CVekCellType::SetCanTextEdit(BOOL allow)
{
    m_canTextEdit = allow != 0;
    return 0;
}
