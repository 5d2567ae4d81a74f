// The "Sort Arrow" section of the demonstration sheet:
// sort arrows.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 63;

} // namespace

void CCellTypeDemoGrid::SetupSortArrowSection()
{
    StartSection(kHeadingRow, "Sort Arrow");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(4, kHeadingRow, "More Styles", 6);
}
