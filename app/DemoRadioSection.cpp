// The "Radio Button" section of the demonstration sheet:
// radio buttons with two to four options.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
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
}
