// The "Marquee" section of the demonstration sheet:
// scrolling text.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 99;

} // namespace

void CCellTypeDemoGrid::SetupMarqueeSection()
{
    StartSection(kHeadingRow, "Marquee");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(3, kHeadingRow, "Advanced");
}
