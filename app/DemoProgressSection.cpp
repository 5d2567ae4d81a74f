// The "Progress Bars" section of the demonstration sheet:
// progress bars and advanced progress bars that step when clicked.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 67;

} // namespace

void CCellTypeDemoGrid::SetupProgressSection()
{
    StartSection(kHeadingRow, "Progress Bars");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(4, kHeadingRow, "More Styles", 5);
}
