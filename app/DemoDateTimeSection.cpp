// The "Date Time" section of the demonstration sheet:
// date-time pickers showing today's date, editable ones and calendars with their own look.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 31;

} // namespace

void CCellTypeDemoGrid::SetupDateTimeSection()
{
    StartSection(kHeadingRow, "Date Time");
    SetSectionTitle(1, kHeadingRow, "Basic");
    SetSectionTitle(3, kHeadingRow, "Editable");
    SetSectionTitle(5, kHeadingRow, "Advanced");
}

int CCellTypeDemoGrid::NotifyDateTime(int /*col*/, long /*row*/, long /*msg*/, long /*param*/)
{
    return 1;
}
