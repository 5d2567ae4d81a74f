// The "Labeled" section of the demonstration sheet:
// text under a small caption.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 94;

} // namespace

void CCellTypeDemoGrid::SetupLabeledSection()
{
    StartSection(kHeadingRow, "Labeled");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(4, kHeadingRow, "More Styles", 5);
    SetRowHeight(96, 30);
    SetRowHeight(97, 30);
}
