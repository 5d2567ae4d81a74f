/*
 * Turns input on a check box cell into a new value, and works out the box's place and the cell's
 * best size. A click, double click or space loads the merged record into the shared m_cell and
 * checks that the cell may change; Advance then stores the next value, repaints and notifies.
 * Clicks must also hit the box from PlaceBox, which the drawing uses too, so picture and hit area
 * agree.
 */
#include "grid/celltype/VekCheckBoxType.h"

#include <algorithm>
#include <cmath>
#include <climits>

#include "grid/celltype/VekSelectedObject.h"
#include "grid/control/VekCtrl.h"
#include "platform/base/SysColors.h"
#include "platform/gdi/CBitmap.h"
#include "platform/gdi/CDC.h"

namespace {

constexpr UINT kSpace = 32;
constexpr short kAlignTop = 8;

// Rows of the 8 x 8 checkerboard, one 16-bit word per row.
constexpr WORD kDitherRows[8] = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

// The value as the box reads it: truncated toward zero, kept inside int.
long long TruncatedValue(double value)
{
    // std::clamp would let NaN through, and converting NaN to an integer is undefined.
    if (std::isnan(value))
        return 0;
    // The clamp comes before the cast because an out-of-range conversion is undefined; 1e20
    // becomes INT_MAX. The wider result leaves NextValue room to add 1.
    return static_cast<long long>(std::clamp(value, static_cast<double>(INT_MIN), static_cast<double>(INT_MAX)));
}

}  // namespace

CVekCheckBoxType::CVekCheckBoxType()
{
    m_canTextEdit = FALSE;
    m_canOverlap = FALSE;
    m_shadowPen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNSHADOW));
    m_lightPen.CreatePen(PS_SOLID, 1, RGB(225, 225, 225));
    m_facePen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_BTNFACE));
    // The bitmap only seeds the brush, which keeps its own copy of the pattern.
    CBitmap pattern;
    // If this fails the brush has no handle, and FillDither falls back to a plain window fill.
    if (pattern.CreateBitmap(8, 8, 1, 1, kDitherRows))
        m_ditherBrush.CreatePatternBrush(&pattern);
}

CVekCheckBoxType::~CVekCheckBoxType() = default;

const char* CVekCheckBoxType::GetName() { return "CheckBox"; }

const UUID* CVekCheckBoxType::GetUUID()
{
    static const UUID id{0x5a0e1c02, 0x3b7f, 0x4e21, {0x8d, 0x44, 0x17, 0xc2, 0x60, 0x9a, 0x0b, 0x3e}};
    return &id;
}

// Height 20 gives 12, height 16 gives 10, and height 11 gives 5, which is too small to draw or
// click.
int CVekCheckBoxType::BoxSide(int height, double scale)
{
    return std::min(height - static_cast<int>(6 * scale), static_cast<int>(12 * scale));
}

// With CHECKBOX_USEALIGN, a box of side 12 in a cell from 0 to 60 starts at 24 centred, 42 at the
// right and 3 at the left. Without it the alignment is ignored and the box starts 3 from the left.
CRect CVekCheckBoxType::CalcBoxRect(const RECT& rect, short alignment, long style, int off, int h)
{
    if (style & CHECKBOX_USEALIGN) {
        int x = rect.left + 3;
        if (alignment & ALIGN_CENTER)
            x = rect.left + (rect.right - rect.left) / 2 - h / 2;
        else if (alignment & ALIGN_RIGHT)
            x = rect.right - h - 6;
        int y = rect.top + off;
        if (alignment & kAlignTop)
            y = rect.top + 3;
        else if (alignment & ALIGN_BOTTOM)
            y = rect.bottom - h - 6;
        return CRect(x, y, x + h, y + h);
    }
    // The round box is one pixel wider than high.
    const int extra = (style & CHECKBOX_ROUND) ? 1 : 0;
    return CRect(rect.left + 3, rect.top + off, rect.left + h + 3 + extra, rect.top + off + h);
}

// With two states 1 goes to 0; with three, 1 goes to 2 and 2 to 0. A value of -3 is first raised
// to 0, so it becomes 1 and the remainder is never negative.
int CVekCheckBoxType::NextValue(double value, long style)
{
    const long long states = (style & CHECKBOX_TRISTATE) ? 3 : 2;
    const long long current = std::max(0LL, TruncatedValue(value));
    return static_cast<int>((current + 1) % states);
}

CVekCheckBoxType::BoxPlace CVekCheckBoxType::PlaceBox(CDC* dc, const RECT& rect, CVekCell* cell) const
{
    double scale = 1.0;
    if (dc && dc->IsPrinting() && m_ctrl && m_ctrl->m_print)
        scale = m_ctrl->m_print->m_scaleY;
    const int height = rect.bottom - rect.top;
    const int h = BoxSide(height, scale);
    const int off = (height - h) / 2;
    const long style = cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
    const short align = cell->IsPropertySet(CELLPROP_ALIGNMENT) ? cell->GetAlignment() : 0;
    return {CalcBoxRect(rect, align, style, off, h), h};
}

// The drawing places the box inside the cell's border: a click must find it there
// too, or a box too small to be drawn would still take clicks.
CRect CVekCheckBoxType::InsideBorder(const RECT& rect, CVekCell* cell)
{
    // The border goes to a throwaway memory DC, only so that DrawBorder can adjust inner. If no DC
    // can be made, the whole rectangle counts.
    RECT inner = rect;
    CDC scratch;
    if (scratch.CreateCompatibleDC(nullptr)) {
        // OnDraw makes the same choice before its border; m_useThemes may still hold another
        // cell's setting.
        if (!m_themeOverride)
            m_useThemes = cell->GetUseThemes();
        DrawBorder(&scratch, &inner, &inner, cell);
    }
    return CRect(inner);
}

bool CVekCheckBoxType::CanChange(CVekCell* cell) const
{
    const long style = cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
    return !(style & EXSTYLE_DISABLED) && cell->GetReadOnly() == 0;
}

BOOL CVekCheckBoxType::OnLClicked(int col, long row, int updn, RECT* rect, POINT* point)
{
    if (!m_ctrl || updn == 0 || !rect || !point)
        return FALSE;
    m_ctrl->GetCellIndirect(col, row, &m_cell);
    if (!CanChange(&m_cell))
        return FALSE;
    const BoxPlace place = PlaceBox(nullptr, InsideBorder(*rect, &m_cell), &m_cell);
    // PtInRect leaves out the right and bottom edges: a box from 3 to 15 takes x from 3 to 14.
    if (place.side < 6 || !place.box.PtInRect(*point))
        return FALSE;
    return Advance(col, row, true);
}

BOOL CVekCheckBoxType::OnDClicked(int col, long row, RECT* rect, POINT* point)
{
    return OnLClicked(col, row, 1, rect, point);
}

BOOL CVekCheckBoxType::OnCharDown(int col, long row, UINT* vcKey)
{
    if (!m_ctrl || !vcKey || *vcKey != kSpace)
        return FALSE;
    m_ctrl->GetCellIndirect(col, row, &m_cell);
    if (!CanChange(&m_cell))
        return FALSE;
    return Advance(col, row, false);
}

// Only the value is written back: the merged record also holds the column's
// defaults, which must stay defaults.
BOOL CVekCheckBoxType::Advance(int col, long row, bool notifyFirst)
{
    // Style and number must be read before GetCell below overwrites the merged record in m_cell.
    const long style = m_cell.IsPropertySet(CELLPROP_CELLTYPEEX) ? m_cell.GetCellTypeEx() : 0;
    const int value = NextValue(m_cell.GetNumber(), style);
    m_ctrl->GetCell(col, row, &m_cell);
    m_cell.SetNumber(value);
    m_ctrl->SetCell(col, row, &m_cell);
    // The value is stored before either order, so a handler runs after the write. A click notifies
    // before the repaint, the key after it.
    if (notifyFirst) {
        OnCellTypeNotify(m_ID, col, row, CTN_CHECKBOX_SET, value);
        m_ctrl->RedrawCell(col, row);
    } else {
        m_ctrl->RedrawCell(col, row);
        OnCellTypeNotify(m_ID, col, row, CTN_CHECKBOX_SET, value);
    }
    return TRUE;
}

void CVekCheckBoxType::GetBestSize(CDC* dc, SIZE* size, CVekCell* cell)
{
    if (!size || !cell)
        return;
    int w = 0;
    int t = 0;
    const long style = cell->IsPropertySet(CELLPROP_CELLTYPEEX) ? cell->GetCellTypeEx() : 0;
    const char* label = cell->IsPropertySet(CELLPROP_LABEL) ? cell->GetLabelText() : nullptr;
    if (!(style & CHECKBOX_USEALIGN) && dc && label) {
        CFont* font = cell->IsPropertySet(CELLPROP_FONT) ? cell->GetFont() : nullptr;
        if (!font && m_ctrl && m_ctrl->m_GI)
            font = m_ctrl->m_GI->m_defFont;
        const CVekSelectedObject<CFont> selection(dc, font);
        UINT format = DT_CALCRECT;
        if (style == 0 || (style & EXSTYLE_SINGLELINE))
            format |= DT_SINGLELINE;
        if (style & EXSTYLE_ELLIPSIS)
            format |= DT_END_ELLIPSIS;
        CRect text(0, 0, 0, 0);
        dc->DrawText(label, -1, &text, format);
        w = text.Width() + 6;
        t = text.Height();
    }
    // A label measuring 40 by 13 gives 64 by 15; without a measured label the size is 18 by 2. The
    // 18 equals the caption's start, h + 6, for a box of side 12.
    size->cx = w + 18;
    size->cy = t + 2;
}
