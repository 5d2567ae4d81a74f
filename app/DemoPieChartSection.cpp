// The "Pie Chart" section of the demonstration sheet:
// pie charts over ranges of cells, with editable values.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 104;

} // namespace

void CCellTypeDemoGrid::SetupPieChartSection()
{
    StartSection(kHeadingRow, "Pie Chart");
    SetSectionTitle(1, kHeadingRow, "Basic", 3);
    SetSectionTitle(5, kHeadingRow, "Editable Values", 7);
}
