// CVekCell: the one record through which every property of a grid cell travels.
// A 32-bit property-set mask says which properties are specified; getters of an
// unset property return a fallback, and merging adds only the set properties of
// one record onto another. The record owns its strings only: pens, fonts and
// bitmaps belong to the application, and the backup copy and the extra memory
// block belong to the record the data source keeps (ClearMemory frees them).
#pragma once

#include "platform/base/CString.h"
#include "platform/base/Types.h"

class CPen;
class CFont;
class CBitmap;
class CVekCellFormat;

// ---- Property-set mask bits ---------------------------------------------------------
constexpr long CELLPROP_TEXT = 0x00000001;
constexpr long CELLPROP_MASK = 0x00000002;
constexpr long CELLPROP_LABEL = 0x00000004;
constexpr long CELLPROP_DATATYPE = 0x00000008;
constexpr long CELLPROP_PARAM = 0x00000010;
constexpr long CELLPROP_CELLTYPE = 0x00000020;
constexpr long CELLPROP_CELLTYPEEX = 0x00000040;
constexpr long CELLPROP_TEXTCOLOR = 0x00000080;
constexpr long CELLPROP_BACKCOLOR = 0x00000100;
constexpr long CELLPROP_HTEXTCOLOR = 0x00000200;
constexpr long CELLPROP_HBACKCOLOR = 0x00000400;
constexpr long CELLPROP_BORDER = 0x00000800;
constexpr long CELLPROP_BORDERCOLOR = 0x00001000;
constexpr long CELLPROP_FONT = 0x00002000;
constexpr long CELLPROP_BITMAP = 0x00004000;
constexpr long CELLPROP_ALIGNMENT = 0x00008000;
constexpr long CELLPROP_EXTRAMEM = 0x00010000;
constexpr long CELLPROP_JOIN = 0x00020000;
constexpr long CELLPROP_FORMAT = 0x00200000;
constexpr long CELLPROP_STYLE = 0x00800000;
constexpr long CELLPROP_READONLY = 0x01000000;
constexpr long CELLPROP_DECIMALS = 0x02000000;
constexpr long CELLPROP_NOLOCALEFORMAT = 0x04000000;
constexpr long CELLPROP_THEMEPART = 0x08000000;

// The mask after ClearAll: data type, the four colours, alignment and theme part.
constexpr long CELLPROP_DEFAULTMASK = 0x08008788;

// ---- Value kinds (dataType) ---------------------------------------------------------
constexpr short CELLDATA_STRING = 1;
constexpr short CELLDATA_NUMBER = 2;
constexpr short CELLDATA_NUMERICTEXT = 3;
constexpr short CELLDATA_DATETIME = 4;
constexpr short CELLDATA_CURRENCY = 5;

class CVekCell : public CObject {
public:
    CVekCell();
    ~CVekCell() override;
    CVekCell(const CVekCell&) = delete;
    CVekCell& operator=(const CVekCell&) = delete;

    // ---- Copying and merging --------------------------------------------------------
    // "Copy" first replaces the target's mask with the source's; "Add" keeps the
    // bits the target already has.
    //
    int CopyInfoTo(CVekCell* dest);
    int CopyInfoFrom(CVekCell* src);
    int AddInfoTo(CVekCell* dest);
    int AddInfoFrom(CVekCell* src);
    int ClearAll();

    // ---- The property-set mask ------------------------------------------------------
    BOOL IsPropertySet(long mask) const;
    int SetPropertyFlags(long flags);
    long GetPropertyFlags() const;
    int ClearPropertySetFlag(long bits);

    // ---- Value ----------------------------------------------------------------------
    // Text or number, and its kind. An empty text clears the value.
    //
    int SetText(const char* text);
    // Null without a value. A number cell formats its number in the user's
    // locale and keeps that text as its own; the pointer lives until the next change.
    const char* GetText();
    int GetTextLength() const;
    int SetNumber(double number);
    // 0 without a value; numbers, dates and amounts give their value, texts are parsed.
    double GetNumber();
    // 1 without a value; else the value truncated (clamped to int).
    int GetNumber(int* number);
    // Changes the kind and converts a present value: text is parsed into a number,
    // a date serial or an amount; a number keeps its value whatever kind it
    // becomes (leaving its display text, or "%.2f" with the user's decimal
    // separator for an amount); dates and amounts keep theirs as numbers.
    int SetDataType(short type);
    short GetDataType() const;
    // Digits after the point when a number is shown (GetNumberDecimals: 0 when unset).
    int SetNumberDecimals(int decimals);
    int GetNumberDecimals() const;
    // FALSE sets CELLPROP_NOLOCALEFORMAT: numbers are then shown with '.' and no grouping.
    int UseLocaleFormat(BOOL use);
    // Text to number in the user's locale: thousands separators and the currency
    // symbol removed, the decimal separator read as a point. 0 when it is no number.
    static double ParseNumber(const CString& text);

    int SetLabelText(const char* text);
    const char* GetLabelText() const;
    int GetLabelText(CString* text) const;
    int SetMask(const char* mask);
    const char* GetMask() const;

    // ---- Appearance -----------------------------------------------------------------
    int SetTextColor(COLORREF color);
    COLORREF GetTextColor() const;
    int SetBackColor(COLORREF color);
    COLORREF GetBackColor() const;
    int SetHTextColor(COLORREF color);
    COLORREF GetHTextColor() const;
    int SetHBackColor(COLORREF color);
    COLORREF GetHBackColor() const;
    int SetAlignment(short alignment);
    short GetAlignment() const;
    int SetBorder(short border);
    short GetBorder() const;
    int SetBorderColor(CPen* pen);
    CPen* GetBorderColor() const;
    int SetFont(CFont* font);
    CFont* GetFont() const;
    // Setting no bitmap clears the property instead of setting it.
    int SetBitmap(CBitmap* bitmap);
    CBitmap* GetBitmap() const;
    int SetUseThemes(bool use);
    bool GetUseThemes() const;
    int SetThemePart(long part);
    long GetThemePart() const;

    // ---- Behaviour ------------------------------------------------------------------
    int SetCellType(long index);
    long GetCellType() const;
    int SetCellTypeEx(long style);
    long GetCellTypeEx() const;
    int SetParam(long param);
    long GetParam() const;
    int SetReadOnly(long readOnly);
    long GetReadOnly() const;
    int SetCellStyle(CVekCell* style);
    CVekCell* GetCellStyle() const;
    int SetFormatObject(CVekCellFormat* format);
    CVekCellFormat* GetFormatObject() const;

    // ---- Joined ranges --------------------------------------------------------------
    // The origin holds the span minus one, other cells the (zero or negative)
    // offset to the origin.
    //
    int SetJoinInfo(BOOL origin, int col, long row);
    int GetJoinInfo(BOOL* origin, int* col, long* row) const;

    // ---- Application memory block ---------------------------------------------------
    // SetExtraMem takes ownership of a block allocated with new[] (ClearExtraMem
    // and ClearMemory free it with delete[]).
    //
    int SetExtraMem(BYTE* block, long length);
    BYTE* GetExtraMem() const;
    long GetExtraMemLength() const;
    int ClearExtraMem();
    int ClearMemory();

    // ---- Backup ---------------------------------------------------------------------
    // A full copy kept for resetting the sheet.
    //
    int SaveBackup();
    int RestoreBackup();
    CVekCell* GetBackup() const;

private:
    void MergeOnto(CVekCell* dest) const;
    void CopySetProperties(CVekCell* dest) const;
    void SetFlag(long bit) { m_propertyFlags |= bit; }
    bool HasFlag(long bit) const { return (m_propertyFlags & bit) != 0; }
    void FormatNumberText();
    void ConvertToType(short type);

    CVekCell* m_backup = nullptr;
    long m_propertyFlags = CELLPROP_DEFAULTMASK;
    bool m_useThemes = true;
    CVekCellFormat* m_formatObject = nullptr;
    CVekCell* m_styleCell = nullptr;
    double m_number = 0.0;
    CString m_text;
    CString m_label;
    CString m_mask;
    short m_dataType = CELLDATA_STRING;
    long m_readOnly = 0;
    long m_param = -1;
    int m_decimals = 0;
    long m_cellType = -1;
    long m_cellTypeEx = -1;
    COLORREF m_textColor = 0;
    COLORREF m_backColor = 0;
    COLORREF m_hTextColor = 0;
    COLORREF m_hBackColor = 0;
    short m_border = 0;
    CPen* m_borderPen = nullptr;
    CFont* m_font = nullptr;
    CBitmap* m_bitmap = nullptr;
    short m_alignment = 1;
    BYTE* m_extraMem = nullptr;
    long m_extraMemLen = 0;
    long m_joinOrigin = 0;
    long m_joinRow = -1;
    int m_joinCol = -1;
    long m_themePart = 0x10;
};
