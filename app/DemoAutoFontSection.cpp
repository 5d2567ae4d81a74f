// The "Auto Size Font" section of the demonstration sheet:
// text whose font grows to fill its cell.
#include "app/CCellTypeDemoGrid.h"

#include "platform/base/SysColors.h"

namespace {

// Row 83 is the spacer, and the examples fill rows 84 to 86.
constexpr long kHeadingRow = 82;

} // namespace

void CCellTypeDemoGrid::SetupAutoFontSection()
{
    StartSection(kHeadingRow, "Auto Size Font");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);

    QuickSetCellType(1, 84, m_autoFontIndex);
    QuickSetText(1, 84, "Automatic Font Sizing");
    // The joined cell takes its text and type from column 1, the left end of the join.
    JoinCells(1, 84, 2, 84);

    QuickSetCellType(1, 85, m_autoFontIndex);
    QuickSetText(1, 85, "Auto-Font");
    QuickSetTextColor(1, 85, RGB(0, 0, 255));
    QuickSetAlignment(1, 85, ALIGN_VCENTER);
    // Joins a block of two columns by two rows, from column 1, row 85 to column 2, row 86, which
    // gives the text more room to grow.
    JoinCells(1, 85, 2, 86);

    QuickSetCellType(3, 84, m_autoFontIndex);
    QuickSetText(3, 84, "Best-Fit Text");

    CVekCell raised;
    // Starts from the stored cell, so that whatever is not set below stays as it was.
    GetCell(3, 85, &raised);
    raised.SetCellType(m_autoFontIndex);
    raised.SetText("Size Me!");
    raised.SetBorder(BORDER_RAISED);
    raised.SetBackColor(GetSysColor(COLOR_BTNFACE));
    raised.SetAlignment(ALIGN_VCENTER);
    SetCell(3, 85, &raised);
}
