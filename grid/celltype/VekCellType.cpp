/*
 * Supplies the neutral answers of the standard cell type and its measuring code. Input handlers
 * return FALSE and the focus, sizing and scroll callbacks are empty, so a derived type overrides
 * just what it needs. CanOverlap and GetBestSize work together for text overflow: the first
 * decides whether a cell's text may spill over, the second how wide its content is, and the
 * drawing code compares that width with the column.
 */
#include "grid/celltype/VekCellType.h"

#include "grid/celltype/VekSelectedObject.h"

#include "grid/control/VekCtrl.h"
#include "grid/model/VekCell.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"
#include "platform/gdi/CFont.h"

CVekCellType::CVekCellType() = default;
CVekCellType::~CVekCellType() = default;

const char* CVekCellType::GetName() { return "Normal Cell Type (default)"; }

const UUID* CVekCellType::GetUUID()
{
    static const UUID id{0x5a0e1c01, 0x7d21, 0x4c3b, {0x9e, 0x10, 0x2f, 0x61, 0x88, 0x03, 0xa4, 0x51}};
    return &id;
}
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
    // A type that has no control yet answers 0 here instead of failing.
    return m_ctrl ? m_ctrl->OnCellTypeNotify(ID, col, row, msg, param) : 0;
}

BOOL CVekCellType::CanOverlap(CVekCell* cell)
{
    // Any extended style, even the single-line bit alone, rules overflow out, and so does
    // membership in a joined block.
    if (!cell || cell->GetCellTypeEx() != 0 || cell->IsPropertySet(CELLPROP_JOIN))
        return FALSE;
    // ALIGN_LEFT must be set explicitly: an alignment of 0 or of ALIGN_VCENTER alone does not
    // qualify.
    if (!cell->IsPropertySet(CELLPROP_ALIGNMENT) || !(cell->GetAlignment() & ALIGN_LEFT))
        return FALSE;
    return m_canOverlap;
}

int CVekCellType::SetCanTextEdit(BOOL allow)
{
    m_canTextEdit = allow != 0;
    return 0;
}

void CVekCellType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    if (!size || !cell)
        return;
    CFont* font = cell->IsPropertySet(CELLPROP_FONT) ? cell->GetFont() : nullptr;
    if (!font && m_ctrl && m_ctrl->m_GI)
        font = m_ctrl->m_GI->m_defFont;
    const CVekSelectedObject<CFont> selection(dc, font);
    int bitmapWidth = 0;
    BITMAP info{};
    CBitmap* bitmap = cell->IsPropertySet(CELLPROP_BITMAP) ? cell->GetBitmap() : nullptr;
    // size->cy still holds the row height here, so this must run before cy is overwritten below. A
    // 60 x 40 bitmap in a row 20 high counts as 20 / 40 * 60 = 30 wide.
    if (bitmap && bitmap->GetBitmap(&info) && info.bmHeight > 0)
        bitmapWidth = static_cast<int>(static_cast<double>(size->cy) / info.bmHeight * info.bmWidth);
    CRect text(0, 0, 0, 0);
    if (dc && cell->IsPropertySet(CELLPROP_TEXT)) {
        // DT_CALCRECT makes DrawText measure into text without painting.
        UINT format = DT_CALCRECT;
        const long style = cell->GetCellTypeEx();
        if (style == 0 || (style & EXSTYLE_SINGLELINE))
            format |= DT_SINGLELINE;
        if (style & EXSTYLE_ELLIPSIS)
            format |= DT_END_ELLIPSIS;
        dc->DrawText(cell->GetText(), -1, &text, format);
    }
    // Text of 40 x 13 beside a bitmap 30 wide gives 76 x 15. The bitmap adds nothing to the
    // height, and an empty cell gives 6 x 2.
    size->cx = text.Width() + bitmapWidth + 6;
    size->cy = text.Height() + 2;
}
