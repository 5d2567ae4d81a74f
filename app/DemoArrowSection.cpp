// The "Arrow" section of the demonstration sheet:
// arrows in every direction and style.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 59;

} // namespace

void CCellTypeDemoGrid::SetupArrowSection()
{
    StartSection(kHeadingRow, "Arrow");
    SetSectionTitle(1, kHeadingRow, "Basic", 4);
    SetSectionTitle(6, kHeadingRow, "More Styles", 8);
}
