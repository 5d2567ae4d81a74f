// The "Ellipsis Button" section of the demonstration sheet:
// cells with an ellipsis button.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 42;

} // namespace

void CCellTypeDemoGrid::SetupEllipsisSection()
{
    StartSection(kHeadingRow, "Ellipsis Button");
    SetSectionTitle(1, kHeadingRow, "Basic");
    SetSectionTitle(3, kHeadingRow, "More Styles", 4);
    SetRowHeight(45, 30);
}

int CCellTypeDemoGrid::NotifyEllipsis(int /*col*/, long /*row*/, long /*msg*/, long /*param*/)
{
    return 1;
}
