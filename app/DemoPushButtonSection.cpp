// The "Push Button" section of the demonstration sheet:
// push buttons that show a message box or start a program.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 36;

} // namespace

void CCellTypeDemoGrid::SetupPushButtonSection()
{
    StartSection(kHeadingRow, "Push Button");
    SetSectionTitle(1, kHeadingRow, "Basic");
    SetSectionTitle(3, kHeadingRow, "More Styles", 4);
    SetRowHeight(39, 30);
}

int CCellTypeDemoGrid::NotifyButton(int /*col*/, long /*row*/, long /*msg*/, long /*param*/)
{
    return 1;
}
