// The "Auto Size Font" section of the demonstration sheet:
// text whose font grows to fill its cell.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 82;

} // namespace

void CCellTypeDemoGrid::SetupAutoFontSection()
{
    StartSection(kHeadingRow, "Auto Size Font");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
}
