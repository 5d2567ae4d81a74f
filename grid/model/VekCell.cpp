// CVekCell: construction and clearing, merging, value and property accessors,
// joins and memory, backup. Number display and data-type conversion live in
// VekCellNumber.cpp.
#include "grid/model/VekCell.h"

#include "platform/base/SysColors.h"

// Both constructor and destructor go through ClearAll, so a new record starts with the same values
// and mask as a cleared one.
CVekCell::CVekCell() { ClearAll(); }

// Frees nothing: merged records share the backup and memory block pointers, so deleting them here
// would leave the other holders with dangling pointers.
CVekCell::~CVekCell() { ClearAll(); }

// Pointers are dropped, not freed, so a record that owns a backup must have it released through
// ClearMemory first. The memory block pointer, its length and the theme flag keep their values.
int CVekCell::ClearAll()
{
    m_backup = nullptr;
    // The bits set here count as specified, so adding a freshly cleared record to another
    // overwrites that record's type, colours, alignment and theme part. For a sparse overlay, set
    // the mask to 0 first.
    m_propertyFlags = CELLPROP_DEFAULTMASK;
    m_formatObject = nullptr;
    m_styleCell = nullptr;
    m_number = 0.0;
    m_text.Empty();
    m_label.Empty();
    m_mask.Empty();
    m_dataType = CELLDATA_STRING;
    m_readOnly = 0;
    m_param = -1;
    m_decimals = 0;
    m_cellType = -1;
    m_cellTypeEx = -1;
    // The system colours are read at this moment; a later change of them does not reach the
    // record.
    m_textColor = GetSysColor(COLOR_WINDOWTEXT);
    m_backColor = GetSysColor(COLOR_WINDOW);
    m_hTextColor = GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_hBackColor = GetSysColor(COLOR_HIGHLIGHT);
    m_border = 0;
    m_borderPen = nullptr;
    m_font = nullptr;
    m_bitmap = nullptr;
    m_alignment = 1;
    m_joinOrigin = 0;
    m_joinRow = -1;
    m_joinCol = -1;
    m_themePart = 0x10;
    return 0;
}

// ---- copying and merging ----------------------------------------------------

void CVekCell::CopySetProperties(CVekCell* d) const
{
    // One bit covers both forms of the value, while the kind has its own bit. A source with a
    // value but no kind leaves the target's m_dataType as it was.
    if (HasFlag(CELLPROP_TEXT)) {
        d->m_text = m_text;
        d->m_number = m_number;
    }
    if (HasFlag(CELLPROP_MASK))
        d->m_mask = m_mask;
    if (HasFlag(CELLPROP_LABEL))
        d->m_label = m_label;
    if (HasFlag(CELLPROP_DATATYPE))
        d->m_dataType = m_dataType;
    if (HasFlag(CELLPROP_PARAM))
        d->m_param = m_param;
    if (HasFlag(CELLPROP_CELLTYPE))
        d->m_cellType = m_cellType;
    if (HasFlag(CELLPROP_CELLTYPEEX))
        d->m_cellTypeEx = m_cellTypeEx;
    if (HasFlag(CELLPROP_TEXTCOLOR))
        d->m_textColor = m_textColor;
    if (HasFlag(CELLPROP_BACKCOLOR))
        d->m_backColor = m_backColor;
    if (HasFlag(CELLPROP_HTEXTCOLOR))
        d->m_hTextColor = m_hTextColor;
    if (HasFlag(CELLPROP_HBACKCOLOR))
        d->m_hBackColor = m_hBackColor;
    if (HasFlag(CELLPROP_BORDER))
        d->m_border = m_border;
    if (HasFlag(CELLPROP_BORDERCOLOR))
        d->m_borderPen = m_borderPen;
    if (HasFlag(CELLPROP_FONT))
        d->m_font = m_font;
    if (HasFlag(CELLPROP_BITMAP))
        d->m_bitmap = m_bitmap;
    if (HasFlag(CELLPROP_ALIGNMENT))
        d->m_alignment = m_alignment;
    // The exception to the rule that unset properties leave the target alone: without the bit, the
    // target's block pointer and length are wiped, though the block is not freed.
    if (HasFlag(CELLPROP_EXTRAMEM)) {
        d->m_extraMem = m_extraMem;
        d->m_extraMemLen = m_extraMemLen;
    } else {
        d->m_extraMem = nullptr;
        d->m_extraMemLen = 0;
    }
    if (HasFlag(CELLPROP_JOIN)) {
        d->m_joinOrigin = m_joinOrigin;
        d->m_joinRow = m_joinRow;
        d->m_joinCol = m_joinCol;
    }
    if (HasFlag(CELLPROP_FORMAT))
        d->m_formatObject = m_formatObject;
    if (HasFlag(CELLPROP_STYLE))
        d->m_styleCell = m_styleCell;
    if (HasFlag(CELLPROP_READONLY))
        d->m_readOnly = m_readOnly;
    if (HasFlag(CELLPROP_DECIMALS))
        d->m_decimals = m_decimals;
    if (HasFlag(CELLPROP_THEMEPART))
        d->m_themePart = m_themePart;
}

// The one merge step of all four directions: the set properties of this record
// onto dest. The theme flag and the backup pointer always travel.
void CVekCell::MergeOnto(CVekCell* dest) const
{
    // More than a shortcut: a self-merge without CELLPROP_EXTRAMEM would wipe the record's own
    // block pointer.
    if (dest == this)
        return;
    dest->m_useThemes = m_useThemes;
    // A target with mask 0x01 merged with a source of 0x80 ends at 0x81: its text stays and only
    // the text colour is replaced.
    dest->m_propertyFlags |= m_propertyFlags;
    CopySetProperties(dest);
    // Both records now point to the same backup, and a source without one erases the target's
    // pointer.
    dest->m_backup = m_backup;
}

int CVekCell::CopyInfoTo(CVekCell* dest)
{
    if (!dest)
        return 1;
    // Replacing the mask first unsets whatever the source lacks. The old values stay in their
    // fields, hidden behind the cleared bits.
    dest->m_propertyFlags = m_propertyFlags;
    MergeOnto(dest);
    return 0;
}

int CVekCell::CopyInfoFrom(CVekCell* src) { return src ? src->CopyInfoTo(this) : 1; }

// Where both records set a property, this one wins, so layers must be added from the weakest to
// the strongest.
int CVekCell::AddInfoTo(CVekCell* dest)
{
    if (!dest)
        return 1;
    MergeOnto(dest);
    return 0;
}

int CVekCell::AddInfoFrom(CVekCell* src) { return src ? src->AddInfoTo(this) : 1; }

// ---- the mask -----------------------------------------------------------------

BOOL CVekCell::IsPropertySet(long mask) const { return (m_propertyFlags & mask) != 0; }

// Changes the mask alone. Setting a bit by hand exposes whatever its field holds at that time.
int CVekCell::SetPropertyFlags(long flags)
{
    m_propertyFlags = flags;
    return 0;
}

long CVekCell::GetPropertyFlags() const { return m_propertyFlags; }

// Clears the given bits when any of them is set; bits that were clear stay clear.
int CVekCell::ClearPropertySetFlag(long bits)
{
    if (m_propertyFlags & bits)
        m_propertyFlags &= ~bits;
    return 0;
}

// ---- value --------------------------------------------------------------------

int CVekCell::SetText(const char* text)
{
    // A null text is taken as empty and so ends in the branch that unsets the value.
    m_text = text ? text : "";
    m_dataType = CELLDATA_STRING;
    if (m_text.IsEmpty()) {
        m_propertyFlags &= ~CELLPROP_TEXT;
    } else {
        SetFlag(CELLPROP_TEXT);
        SetFlag(CELLPROP_DATATYPE);
    }
    return 0;
}

const char* CVekCell::GetText()
{
    if (!HasFlag(CELLPROP_TEXT))
        return nullptr;
    // The text is rebuilt from the number on each call, so a change of decimals or locale format
    // made after SetNumber shows up. This is why the method is not const.
    if (GetDataType() == CELLDATA_NUMBER)
        FormatNumberText();
    return m_text;
}

int CVekCell::GetTextLength() const { return HasFlag(CELLPROP_TEXT) ? m_text.GetLength() : 0; }

int CVekCell::SetNumber(double number)
{
    // The old text no longer matches the new number; GetText builds a fresh one when asked.
    m_text.Empty();
    m_number = number;
    m_dataType = CELLDATA_NUMBER;
    SetFlag(CELLPROP_TEXT);
    SetFlag(CELLPROP_DATATYPE);
    return 0;
}

double CVekCell::GetNumber()
{
    if (!HasFlag(CELLPROP_TEXT))
        return 0.0;
    // The first three kinds keep their value in m_number, a date as its serial. Strings and
    // numeric texts are parsed anew on each call.
    switch (GetDataType()) {
    case CELLDATA_NUMBER:
    case CELLDATA_DATETIME:
    case CELLDATA_CURRENCY: return m_number;
    default: return ParseNumber(m_text);
    }
}

int CVekCell::GetNumber(int* number)
{
    if (!HasFlag(CELLPROP_TEXT) || !number)
        return 1;
    // 2.9 gives 2, -2.9 gives -2 and 3e9 gives 2147483647. NaN, the one value unequal to itself,
    // gives 0.
    const double value = GetNumber();
    // Truncation of a value outside int is undefined: clamp it instead.
    if (!(value == value))
        *number = 0;
    else if (value >= 2147483647.0)
        *number = 2147483647;
    else if (value <= -2147483648.0)
        *number = -2147483647 - 1;
    else
        *number = static_cast<int>(value);
    return 0;
}

short CVekCell::GetDataType() const { return HasFlag(CELLPROP_DATATYPE) ? m_dataType : CELLDATA_STRING; }

int CVekCell::SetNumberDecimals(int decimals)
{
    // Stored unchecked; formatting limits it to 0 through 340. Zero is not the same as unset: 2.75
    // shows as 3 with zero decimals, but in full when the property is unset.
    m_decimals = decimals;
    SetFlag(CELLPROP_DECIMALS);
    return 0;
}

int CVekCell::GetNumberDecimals() const { return HasFlag(CELLPROP_DECIMALS) ? m_decimals : 0; }

// The bit is inverted and has no field behind it. As merging ORs the masks, AddInfoTo can turn
// locale formatting off in the target but not back on.
int CVekCell::UseLocaleFormat(BOOL use)
{
    if (use)
        m_propertyFlags &= ~CELLPROP_NOLOCALEFORMAT;
    else
        SetFlag(CELLPROP_NOLOCALEFORMAT);
    return 0;
}

int CVekCell::SetLabelText(const char* text)
{
    m_label = text;
    // Set even for an empty label, unlike SetText, so an empty label still counts as specified and
    // overwrites the target's in a merge.
    SetFlag(CELLPROP_LABEL);
    return 0;
}

const char* CVekCell::GetLabelText() const { return HasFlag(CELLPROP_LABEL) ? m_label.GetString() : nullptr; }

int CVekCell::GetLabelText(CString* text) const
{
    // On failure the caller's string is left untouched.
    if (!HasFlag(CELLPROP_LABEL) || !text)
        return 1;
    *text = m_label;
    return 0;
}

int CVekCell::SetMask(const char* mask)
{
    m_mask = mask;
    SetFlag(CELLPROP_MASK);
    return 0;
}

const char* CVekCell::GetMask() const { return HasFlag(CELLPROP_MASK) ? m_mask.GetString() : nullptr; }
