// The "Multi-Font" section of the demonstration sheet:
// text in several fonts and colours from markup.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 75;

} // namespace

void CCellTypeDemoGrid::SetupMultiFontSection()
{
    StartSection(kHeadingRow, "Multi-Font");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
}
