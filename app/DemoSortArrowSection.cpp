// The "Sort Arrow" section of the demonstration sheet: raised heading-like cells
// sorted up and down, then sort arrows on coloured, centred and right-aligned text.
#include "app/CCellTypeDemoGrid.h"

#include "platform/base/SysColors.h"

namespace {

constexpr long kHeadingRow = 63;
constexpr long kSortRow = 65;

} // namespace

void CCellTypeDemoGrid::SetupSortArrowSection()
{
    StartSection(kHeadingRow, "Sort Arrow");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(4, kHeadingRow, "More Styles", 6);

    const COLORREF buttonFace = GetSysColor(COLOR_BTNFACE);
    const struct {
        int col;
        const char* text;
        long style;
        COLORREF back;
        short border;        // 0: none
        COLORREF textColor;  // 0xFFFFFFFF: the default
        short alignment;     // 0: the default
    } cells[] = {
        {1, "Sort Up", SORTARROW_UP, buttonFace, BORDER_RAISED, 0xFFFFFFFF, 0},
        {2, "Sort Down", 0, buttonFace, BORDER_RAISED, 0xFFFFFFFF, 0},
        {4, "Text", SORTARROW_UP, RGB(0, 0, 220), 0, RGB(255, 255, 255), ALIGN_CENTER},
        {5, "Text", SORTARROW_UP, RGB(0, 220, 220), BORDER_RECESSED, 0xFFFFFFFF, ALIGN_RIGHT},
    };
    for (const auto& c : cells) {
        CVekCell cell;
        GetCell(c.col, kSortRow, &cell);
        cell.SetCellType(m_sortArrowIndex);
        cell.SetText(c.text);
        cell.SetCellTypeEx(c.style);
        cell.SetBackColor(c.back);
        if (c.border != 0)
            cell.SetBorder(c.border);
        if (c.textColor != 0xFFFFFFFF)
            cell.SetTextColor(c.textColor);
        if (c.alignment != 0)
            cell.SetAlignment(c.alignment);
        SetCell(c.col, kSortRow, &cell);
    }
}
