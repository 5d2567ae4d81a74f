// The "Checkbox" section of the demonstration sheet:
// check boxes in every style, and the one whose font follows its value.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 16;

} // namespace

void CCellTypeDemoGrid::SetupCheckboxSection()
{
    StartSection(kHeadingRow, "Checkbox");
    SetSectionTitle(1, kHeadingRow, "Basic Styles", 4);
    SetSectionTitle(6, kHeadingRow, "More Styles", 7);
    SetRowHeight(20, 30);
    SetRowHeight(23, 30);
    SetRowHeight(24, 30);
}

int CCellTypeDemoGrid::NotifyCheckBox(int /*col*/, long /*row*/, long /*msg*/, long /*param*/)
{
    return 1;
}
