// The "Note" section of the demonstration sheet:
// cells with a pop-up note.
// Until its kind of cell is built, the section shows its heading, titles and
// row sizes only.
#include "app/CCellTypeDemoGrid.h"

namespace {

constexpr long kHeadingRow = 88;

} // namespace

void CCellTypeDemoGrid::SetupNoteSection()
{
    StartSection(kHeadingRow, "Note");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(3, kHeadingRow, "More Styles", 4);
}
