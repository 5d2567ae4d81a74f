// CVekCell: appearance and behaviour properties, joins, the extra memory block
// and the backup copy. Each setter stores its value and sets the property's bit;
// each getter returns its fallback while the bit is clear.
#include "grid/model/VekCell.h"

#include "platform/base/SysColors.h"

namespace {

constexpr long kThemeCell = 0x10;

// The bit is raised whatever the value, so zero and null count as set: after SetFont(nullptr) the
// record carries a font property that happens to be null. Returning 0 lets a setter pass the
// result straight on.
template <class T, class V>
int Store(long& flags, T& field, V value, long bit)
{
    field = value;
    flags |= bit;
    return 0;
}

} // namespace

int CVekCell::SetTextColor(COLORREF color) { return Store(m_propertyFlags, m_textColor, color, CELLPROP_TEXTCOLOR); }

COLORREF CVekCell::GetTextColor() const
{
    // The system colour is asked for on each call and not stored, so an unset record follows a
    // change of the system colours.
    return HasFlag(CELLPROP_TEXTCOLOR) ? m_textColor : GetSysColor(COLOR_WINDOWTEXT);
}

int CVekCell::SetBackColor(COLORREF color) { return Store(m_propertyFlags, m_backColor, color, CELLPROP_BACKCOLOR); }

COLORREF CVekCell::GetBackColor() const
{
    return HasFlag(CELLPROP_BACKCOLOR) ? m_backColor : GetSysColor(COLOR_WINDOW);
}

int CVekCell::SetHTextColor(COLORREF color)
{
    return Store(m_propertyFlags, m_hTextColor, color, CELLPROP_HTEXTCOLOR);
}

COLORREF CVekCell::GetHTextColor() const
{
    return HasFlag(CELLPROP_HTEXTCOLOR) ? m_hTextColor : GetSysColor(COLOR_HIGHLIGHTTEXT);
}

int CVekCell::SetHBackColor(COLORREF color)
{
    return Store(m_propertyFlags, m_hBackColor, color, CELLPROP_HBACKCOLOR);
}

COLORREF CVekCell::GetHBackColor() const
{
    return HasFlag(CELLPROP_HBACKCOLOR) ? m_hBackColor : GetSysColor(COLOR_HIGHLIGHT);
}

int CVekCell::SetAlignment(short alignment)
{
    return Store(m_propertyFlags, m_alignment, alignment, CELLPROP_ALIGNMENT);
}

// A result of 0 can mean unset or set to 0; the property bit alone tells the two apart.
short CVekCell::GetAlignment() const { return HasFlag(CELLPROP_ALIGNMENT) ? m_alignment : 0; }

int CVekCell::SetBorder(short border) { return Store(m_propertyFlags, m_border, border, CELLPROP_BORDER); }

short CVekCell::GetBorder() const { return HasFlag(CELLPROP_BORDER) ? m_border : 0; }

// The pen is kept as a bare pointer that ClearMemory does not free, so it must stay alive as long
// as a record refers to it.
int CVekCell::SetBorderColor(CPen* pen) { return Store(m_propertyFlags, m_borderPen, pen, CELLPROP_BORDERCOLOR); }

CPen* CVekCell::GetBorderColor() const { return HasFlag(CELLPROP_BORDERCOLOR) ? m_borderPen : nullptr; }

int CVekCell::SetFont(CFont* font) { return Store(m_propertyFlags, m_font, font, CELLPROP_FONT); }

CFont* CVekCell::GetFont() const { return HasFlag(CELLPROP_FONT) ? m_font : nullptr; }

// Unlike the other pointer setters, null here clears the bit, so the record then counts as having
// no bitmap at all.
int CVekCell::SetBitmap(CBitmap* bitmap)
{
    m_bitmap = bitmap;
    if (bitmap)
        SetFlag(CELLPROP_BITMAP);
    else
        m_propertyFlags &= ~CELLPROP_BITMAP;
    return 0;
}

CBitmap* CVekCell::GetBitmap() const { return HasFlag(CELLPROP_BITMAP) ? m_bitmap : nullptr; }

// The theme switch has no property bit. Its getter therefore has no fallback and reports the
// stored value, and code that walks the bits has to carry this flag separately.
int CVekCell::SetUseThemes(bool use)
{
    m_useThemes = use;
    return 0;
}

bool CVekCell::GetUseThemes() const { return m_useThemes; }

int CVekCell::SetThemePart(long part) { return Store(m_propertyFlags, m_themePart, part, CELLPROP_THEMEPART); }

// An unset part reads as kThemeCell and not 0, so a part explicitly set to 0 stays
// distinguishable.
long CVekCell::GetThemePart() const { return HasFlag(CELLPROP_THEMEPART) ? m_themePart : kThemeCell; }

int CVekCell::SetCellType(long index) { return Store(m_propertyFlags, m_cellType, index, CELLPROP_CELLTYPE); }

long CVekCell::GetCellType() const { return HasFlag(CELLPROP_CELLTYPE) ? m_cellType : 0; }

int CVekCell::SetCellTypeEx(long style) { return Store(m_propertyFlags, m_cellTypeEx, style, CELLPROP_CELLTYPEEX); }

long CVekCell::GetCellTypeEx() const { return HasFlag(CELLPROP_CELLTYPEEX) ? m_cellTypeEx : 0; }

int CVekCell::SetParam(long param) { return Store(m_propertyFlags, m_param, param, CELLPROP_PARAM); }

long CVekCell::GetParam() const { return HasFlag(CELLPROP_PARAM) ? m_param : 0; }

int CVekCell::SetReadOnly(long readOnly) { return Store(m_propertyFlags, m_readOnly, readOnly, CELLPROP_READONLY); }

long CVekCell::GetReadOnly() const { return HasFlag(CELLPROP_READONLY) ? m_readOnly : 0; }

int CVekCell::SetCellStyle(CVekCell* style) { return Store(m_propertyFlags, m_styleCell, style, CELLPROP_STYLE); }

CVekCell* CVekCell::GetCellStyle() const { return HasFlag(CELLPROP_STYLE) ? m_styleCell : nullptr; }

int CVekCell::SetFormatObject(CVekCellFormat* format)
{
    return Store(m_propertyFlags, m_formatObject, format, CELLPROP_FORMAT);
}

CVekCellFormat* CVekCell::GetFormatObject() const { return HasFlag(CELLPROP_FORMAT) ? m_formatObject : nullptr; }

// ---- joins --------------------------------------------------------------------

int CVekCell::SetJoinInfo(BOOL origin, int col, long row)
{
    // Any non-zero BOOL is stored as 1, so an origin passed as 5 reads back as TRUE.
    m_joinOrigin = origin ? 1 : 0;
    m_joinCol = col;
    m_joinRow = row;
    SetFlag(CELLPROP_JOIN);
    return 0;
}

int CVekCell::GetJoinInfo(BOOL* origin, int* col, long* row) const
{
    // Without join data the outputs are left untouched, so callers must check for the result 1
    // before using them.
    if (!HasFlag(CELLPROP_JOIN))
        return 1;
    // Each output is optional; a null pointer skips that value.
    if (origin)
        *origin = m_joinOrigin ? TRUE : FALSE;
    if (col)
        *col = m_joinCol;
    if (row)
        *row = m_joinRow;
    return 0;
}

// ---- memory -------------------------------------------------------------------

int CVekCell::SetExtraMem(BYTE* block, long length)
{
    // The record takes over the block: ClearExtraMem releases it with delete[], so it must come
    // from new[].
    m_extraMem = block;
    // The length never goes negative and is 0 for a null block: a block passed with length -4
    // reports 0.
    m_extraMemLen = block && length > 0 ? length : 0;
    SetFlag(CELLPROP_EXTRAMEM);
    return 0;
}

BYTE* CVekCell::GetExtraMem() const { return HasFlag(CELLPROP_EXTRAMEM) ? m_extraMem : nullptr; }

long CVekCell::GetExtraMemLength() const { return HasFlag(CELLPROP_EXTRAMEM) ? m_extraMemLen : 0; }

int CVekCell::ClearExtraMem()
{
    // The block is freed whether or not the bit was set. Resetting pointer and length afterwards
    // means a second call deletes null, which does nothing.
    m_propertyFlags &= ~CELLPROP_EXTRAMEM;
    delete[] m_extraMem;
    m_extraMem = nullptr;
    m_extraMemLen = 0;
    return 0;
}

// A backup copy points to itself; it never deletes itself.
int CVekCell::ClearMemory()
{
    if (m_backup != this)
        delete m_backup;
    m_backup = nullptr;
    return ClearExtraMem();
}

// ---- backup -------------------------------------------------------------------

int CVekCell::SaveBackup()
{
    if (m_backup != this)
        delete m_backup;
    // The old copy is gone by now, so a record holds one backup at most, the latest.
    m_backup = new CVekCell;
    m_backup->CopyInfoFrom(this);
    return 0;
}

int CVekCell::RestoreBackup()
{
    // A self-pointing record is itself the copy and has nothing to restore from. The result is 0
    // even when no backup exists, so it does not tell whether anything was restored.
    if (m_backup && m_backup != this)
        CopyInfoFrom(m_backup);
    return 0;
}

// The record still owns the returned copy; the next SaveBackup or ClearMemory deletes it, so the
// pointer must not be kept across those calls.
CVekCell* CVekCell::GetBackup() const { return m_backup; }
