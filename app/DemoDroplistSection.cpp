// The "Droplist" section of the demonstration sheet:
// drop lists: fixed, hidden-button, dynamically filled, rewriting and editable lists.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 9;

} // namespace

void CCellTypeDemoGrid::SetupDroplistSection()
{
    StartSection(kHeadingRow, "Droplist");
    SetSectionTitle(1, kHeadingRow, "Basic");
    SetSectionTitle(3, kHeadingRow, "Hide");
    SetSectionTitle(5, kHeadingRow, "Dynamic");
    SetSectionTitle(7, kHeadingRow, "Change");
    SetSectionTitle(9, kHeadingRow, "Editable");
    SetRowHeight(14, 24);
}

int CCellTypeDemoGrid::NotifyDropList(int /*col*/, long /*row*/, long /*msg*/, long /*param*/)
{
    return 1;
}
