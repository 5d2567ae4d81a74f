// The "Radio Button" section of the demonstration sheet: radio buttons with two to
// four options, left, centred and right of their buttons, in other fonts and colours.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 26;

} // namespace

void CCellTypeDemoGrid::SetupRadioSection()
{
    StartSection(kHeadingRow, "Radio Button");
    SetSectionTitle(1, kHeadingRow, "Basic");
    SetRowHeight(28, 48);
    SetRowHeight(29, 63);

    QuickSetCellType(1, 28, m_radioIndex);
    QuickSetText(1, 28, "1");
    QuickSetLabelText(1, 28, "One\nTwo\nThree\n");

    QuickSetCellType(1, 29, m_radioIndex);
    QuickSetText(1, 29, "1");
    QuickSetLabelText(1, 29, "Mr.\nMrs.\nMs.\nDr.\n");
    QuickSetAlignment(1, 29, 4);

    QuickSetCellType(2, 28, m_radioIndex);
    QuickSetText(2, 28, "1");
    QuickSetLabelText(2, 28, "Apple\nOrange\n");
    QuickSetAlignment(2, 28, 2);
    QuickSetFont(2, 28, &m_timesFont);

    QuickSetCellType(2, 29, m_radioIndex);
    QuickSetText(2, 29, "1");
    QuickSetLabelText(2, 29, "Toronto\nNew York\nLosAngles\nSeatle\n");
    QuickSetAlignment(2, 29, 2);
    QuickSetBackColor(2, 29, RGB(222, 222, 222));
    QuickSetTextColor(2, 29, RGB(0, 0, 222));
}
