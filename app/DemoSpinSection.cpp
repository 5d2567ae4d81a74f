// The "Spin Button" section of the demonstration sheet:
// spin buttons stepping through numbers, words and colours.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 49;

} // namespace

void CCellTypeDemoGrid::SetupSpinSection()
{
    StartSection(kHeadingRow, "Spin Button");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(4, kHeadingRow, "More Styles", 5);
}

int CCellTypeDemoGrid::NotifySpin(int /*col*/, long /*row*/, long /*msg*/, long /*param*/)
{
    return 1;
}
