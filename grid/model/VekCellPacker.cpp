/*
 * Splits a cell record into a profile, a value and an optional rare part, and merges these back
 * onto a record. The property mask travels in the profile and decides on the way back which fields
 * are written, by nearly the same rules as the merge in CVekCell. NeedsRare tells whether a cell
 * has anything that the profile and value cannot carry. Pointers are copied as they are, so the
 * parts and the records share the objects behind them until FreeOwned releases the backup and the
 * memory block.
 */
#include "grid/model/VekCellPacker.h"

#include <cstring>

#include "grid/model/VekCell.h"

// Only fields whose bit is set are taken over. The rest keep the values a new VekCellProfile
// starts with, so leftovers behind a cleared bit do not get into the profile.
VekCellProfile CVekCellPacker::ProfileOf(const CVekCell& cell)
{
    VekCellProfile p;
    const long f = cell.m_propertyFlags;
    // The whole mask is kept, including the bits of properties held elsewhere; MergeInto relies on
    // them even when there is no rare part.
    p.flags = f;
    p.useThemes = cell.m_useThemes;
    if (f & CELLPROP_DATATYPE)
        p.dataType = cell.m_dataType;
    if (f & CELLPROP_CELLTYPE)
        p.cellType = cell.m_cellType;
    if (f & CELLPROP_CELLTYPEEX)
        p.cellTypeEx = cell.m_cellTypeEx;
    if (f & CELLPROP_TEXTCOLOR)
        p.textColor = cell.m_textColor;
    if (f & CELLPROP_BACKCOLOR)
        p.backColor = cell.m_backColor;
    if (f & CELLPROP_HTEXTCOLOR)
        p.hTextColor = cell.m_hTextColor;
    if (f & CELLPROP_HBACKCOLOR)
        p.hBackColor = cell.m_hBackColor;
    if (f & CELLPROP_BORDER)
        p.border = cell.m_border;
    if (f & CELLPROP_BORDERCOLOR)
        p.borderPen = cell.m_borderPen;
    if (f & CELLPROP_FONT)
        p.font = cell.m_font;
    if (f & CELLPROP_BITMAP)
        p.bitmap = cell.m_bitmap;
    if (f & CELLPROP_ALIGNMENT)
        p.alignment = cell.m_alignment;
    if (f & CELLPROP_FORMAT)
        p.format = cell.m_formatObject;
    if (f & CELLPROP_STYLE)
        p.style = cell.m_styleCell;
    if (f & CELLPROP_READONLY)
        p.readOnly = cell.m_readOnly;
    if (f & CELLPROP_DECIMALS)
        p.decimals = cell.m_decimals;
    if (f & CELLPROP_THEMEPART)
        p.themePart = cell.m_themePart;
    return p;
}

// Returns a view, not a copy: the text pointer holds only while the cell lives and its text is
// unchanged. A number cell may have an empty text here, since nothing is formatted.
VekValue CVekCellPacker::ValueOf(const CVekCell& cell)
{
    const std::string& text = cell.m_text.str();
    return {text.data(), text.size(), cell.m_number};
}

bool CVekCellPacker::NeedsRare(const CVekCell& cell)
{
    const long f = cell.m_propertyFlags;
    // An empty label or mask needs no rare part, because MergeInto recreates it from the bit
    // alone. A parameter or join needs one whatever its value, and the backup is tested directly
    // as it has no bit.
    return cell.m_backup || (f & (CELLPROP_PARAM | CELLPROP_JOIN)) ||
           ((f & CELLPROP_LABEL) && !cell.m_label.IsEmpty()) || ((f & CELLPROP_MASK) && !cell.m_mask.IsEmpty()) ||
           ((f & CELLPROP_EXTRAMEM) && (cell.m_extraMem || cell.m_extraMemLen));
}

void CVekCellPacker::RareOf(const CVekCell& cell, VekCellRare* rare)
{
    const long f = cell.m_propertyFlags;
    rare->text = cell.m_text.str();
    rare->number = cell.m_number;
    rare->label = (f & CELLPROP_LABEL) ? cell.m_label : CString();
    rare->mask = (f & CELLPROP_MASK) ? cell.m_mask : CString();
    // The parameter and join fields are copied without a check of their bits, as MergeInto reads
    // them only when the bit is set.
    rare->param = cell.m_param;
    rare->joinOrigin = cell.m_joinOrigin;
    rare->joinRow = cell.m_joinRow;
    rare->joinCol = cell.m_joinCol;
    // The block is not duplicated, so the cell and the rare part name the same memory and only one
    // of them may free it.
    rare->extraMem = (f & CELLPROP_EXTRAMEM) ? cell.m_extraMem : nullptr;
    rare->extraMemLen = (f & CELLPROP_EXTRAMEM) ? cell.m_extraMemLen : 0;
    rare->backup = cell.m_backup;
}

void CVekCellPacker::MergeInto(CVekCell* d, const VekCellProfile& p, const VekValue& value, const VekCellRare* rare)
{
    const long f = p.flags;
    d->m_useThemes = p.useThemes;
    d->m_propertyFlags |= f;
    // The value must not point into d's own text, since resizing that buffer can move or overwrite
    // the bytes before they are copied.
    if (f & CELLPROP_TEXT) {
        // In the record's own buffer: no allocation for texts it had room for.
        std::memcpy(d->m_text.GetBufferSetLength(static_cast<int>(value.length)), value.text, value.length);
        d->m_number = value.number;
    }
    if (f & CELLPROP_MASK)
        d->m_mask = rare ? rare->mask : CString();
    if (f & CELLPROP_LABEL)
        d->m_label = rare ? rare->label : CString();
    if (f & CELLPROP_DATATYPE)
        d->m_dataType = p.dataType;
    if (f & CELLPROP_PARAM)
        d->m_param = rare ? rare->param : 0;
    if (f & CELLPROP_CELLTYPE)
        d->m_cellType = p.cellType;
    if (f & CELLPROP_CELLTYPEEX)
        d->m_cellTypeEx = p.cellTypeEx;
    if (f & CELLPROP_TEXTCOLOR)
        d->m_textColor = p.textColor;
    if (f & CELLPROP_BACKCOLOR)
        d->m_backColor = p.backColor;
    if (f & CELLPROP_HTEXTCOLOR)
        d->m_hTextColor = p.hTextColor;
    if (f & CELLPROP_HBACKCOLOR)
        d->m_hBackColor = p.hBackColor;
    if (f & CELLPROP_BORDER)
        d->m_border = p.border;
    if (f & CELLPROP_BORDERCOLOR)
        d->m_borderPen = p.borderPen;
    if (f & CELLPROP_FONT)
        d->m_font = p.font;
    if (f & CELLPROP_BITMAP)
        d->m_bitmap = p.bitmap;
    if (f & CELLPROP_ALIGNMENT)
        d->m_alignment = p.alignment;
    // Without the bit the target's block pointer is dropped (not freed).
    d->m_extraMem = (f & CELLPROP_EXTRAMEM) && rare ? rare->extraMem : nullptr;
    d->m_extraMemLen = (f & CELLPROP_EXTRAMEM) && rare ? rare->extraMemLen : 0;
    // Without a rare part the target keeps its old join fields although its bit is now set;
    // NeedsRare asks for one whenever the join bit is present.
    if ((f & CELLPROP_JOIN) && rare) {
        d->m_joinOrigin = rare->joinOrigin;
        d->m_joinRow = rare->joinRow;
        d->m_joinCol = rare->joinCol;
    }
    if (f & CELLPROP_FORMAT)
        d->m_formatObject = p.format;
    if (f & CELLPROP_STYLE)
        d->m_styleCell = p.style;
    if (f & CELLPROP_READONLY)
        d->m_readOnly = p.readOnly;
    if (f & CELLPROP_DECIMALS)
        d->m_decimals = p.decimals;
    if (f & CELLPROP_THEMEPART)
        d->m_themePart = p.themePart;
    // Having no bit, the backup is always replaced, so a missing rare part clears the target's
    // pointer.
    d->m_backup = rare ? rare->backup : nullptr;
}

// Call it only for the part that owns these objects; records filled from it by MergeInto still
// hold the old pointers afterwards. Resetting the fields makes a second call harmless, and the
// rare part itself is not deleted.
void CVekCellPacker::FreeOwned(VekCellRare* rare)
{
    delete rare->backup;
    rare->backup = nullptr;
    delete[] rare->extraMem;
    rare->extraMem = nullptr;
    rare->extraMemLen = 0;
}
