// The "Checkbox" section of the demonstration sheet: the three frames (flat,
// sunken, raised) across, the styles (plain, multi-line caption, tick, three
// states, placed by alignment) down, three more styles beside them, and the check
// box whose font follows its clicks.
#include "app/CCellTypeDemoGrid.h"

#include "platform/base/SysColors.h"

namespace {

constexpr long kHeadingRow = 16;
constexpr long kTitleRow = 18;
constexpr int kCheckBoxType = 2;
constexpr long kFontToggleParam = 130;

struct StyleColumn {
    int col;
    const char* title;
    long style;
    short alignment;  // of the two "Alignment" rows
};

struct StyleRow {
    long row;
    const char* title;
    long style;
    const char* label;
};

constexpr StyleColumn kColumns[] = {
    {2, "Flat", 0, 9},
    {3, "3D Recess", CHECKBOX_3DRECESSED, 36},
    {4, "3D Raised", CHECKBOX_3DRAISED, 18},
};

constexpr StyleRow kRows[] = {
    {19, "Normal", 0, "Checkbox"},
    {20, "MultiLine", EXSTYLE_MULTILINE, "Checkbox\nText"},
    {21, "Checkmark", CHECKBOX_CHECKMARK, "Checkbox"},
    {22, "Tri-State", CHECKBOX_TRISTATE, "Checkbox"},
    {23, "Alignment", CHECKBOX_USEALIGN, "Text"},
    {24, "", 0, "Text"},
};

} // namespace

void CCellTypeDemoGrid::SetupCheckboxSection()
{
    StartSection(kHeadingRow, "Checkbox");
    SetSectionTitle(1, kHeadingRow, "Basic Styles", 4);
    SetSectionTitle(6, kHeadingRow, "More Styles", 7);
    SetRowHeight(20, 30);
    SetRowHeight(23, 30);
    SetRowHeight(24, 30);
    SetupCheckboxStyles();
    SetupCheckboxMoreStyles();
}

// Columns 2 to 4, rows 19 to 24: every frame with every style.
void CCellTypeDemoGrid::SetupCheckboxStyles()
{
    for (const StyleColumn& column : kColumns) {
        QuickSetText(column.col, kTitleRow, column.title);
        QuickSetFont(column.col, kTitleRow, &m_boldFont);
    }
    for (const StyleRow& row : kRows) {
        QuickSetText(1, row.row, row.title);
        QuickSetFont(1, row.row, &m_boldFont);
        for (const StyleColumn& column : kColumns) {
            QuickSetCellType(column.col, row.row, kCheckBoxType);
            QuickSetCellTypeEx(column.col, row.row, column.style | row.style);
            QuickSetLabelText(column.col, row.row, row.label);
            if (row.row >= 23)
                QuickSetAlignment(column.col, row.row, column.alignment);
        }
    }
}

// Column 6: three states on a raised frame with a tick, a caption in a large
// green font that changes with each click, and a caption after a bitmap.
void CCellTypeDemoGrid::SetupCheckboxMoreStyles()
{
    QuickSetCellType(6, 18, kCheckBoxType);
    QuickSetLabelText(6, 18, "Checkbox");
    QuickSetCellTypeEx(6, 18, CHECKBOX_TRISTATE | CHECKBOX_3DRAISED | CHECKBOX_CHECKMARK);
    QuickSetBackColor(6, 18, GetSysColor(COLOR_BTNFACE));

    QuickSetCellType(6, 19, kCheckBoxType);
    QuickSetLabelText(6, 19, "Fonts");
    QuickSetCellTypeEx(6, 19, CHECKBOX_3DRECESSED);
    QuickSetFont(6, 19, &m_largeFont);
    QuickSetTextColor(6, 19, RGB(0, 255, 0));
    QuickSetAlignment(6, 19, 4);
    CVekCell cell;
    GetCell(6, 19, &cell);
    cell.SetParam(kFontToggleParam);
    SetCell(6, 19, &cell);

    QuickSetCellType(6, 20, kCheckBoxType);
    QuickSetText(6, 20, "1");
    QuickSetLabelText(6, 20, "Image");
    QuickSetCellTypeEx(6, 20, EXSTYLE_ELLIPSIS);
    QuickSetAlignment(6, 20, 32);
    QuickSetBitmap(6, 20, &m_cellBitmap);
}

// Every notification of the font-toggling box swaps its caption between the
// large green font and the Arial red one.
int CCellTypeDemoGrid::NotifyCheckBox(int col, long row, long /*msg*/, long /*param*/)
{
    CVekCell cell;
    if (GetCell(col, row, &cell) != 0 || cell.GetParam() != kFontToggleParam)
        return 1;
    const bool large = cell.IsPropertySet(CELLPROP_FONT) && cell.GetFont() == &m_largeFont;
    cell.SetFont(large ? &m_arialFont : &m_largeFont);
    cell.SetTextColor(large ? RGB(255, 0, 0) : RGB(0, 255, 0));
    SetCell(col, row, &cell);
    RedrawCell(col, row);
    return 1;
}
