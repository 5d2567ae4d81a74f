// The "Note" section of the demonstration sheet: cells with a pop-up note (the
// cell's label), shown while the pointer rests over the cell.
#include "app/CCellTypeDemoGrid.h"

#include "platform/base/SysColors.h"

namespace {

constexpr long kHeadingRow = 88;

const char kFirstNote[] = "Create a detailed note\r\nfor a cell that requires\r\nmore detailed information.";
const char kSizeNote[] = "The size of the note window is adjusted to fit the text within it.\r\n\r\n"
                         "Therefore all of the details required can be fit inside of this note!!";
const char kStylesNote[] = "The note cell type can use all of the display styles supported by the Standard cell "
                           "type.";

} // namespace

void CCellTypeDemoGrid::SetupNoteSection()
{
    StartSection(kHeadingRow, "Note");
    SetSectionTitle(1, kHeadingRow, "Basic", 2);
    SetSectionTitle(3, kHeadingRow, "More Styles", 4);

    // Each cell: its text, its note and the note type; the styles follow.
    auto noteCell = [this](int col, long row, const char* text, const char* note) {
        QuickSetText(col, row, text);
        QuickSetLabelText(col, row, note);
        QuickSetCellType(col, row, m_noteIndex);
    };
    noteCell(1, 90, "A Note", kFirstNote);
    noteCell(1, 91, "More Info", kSizeNote);
    QuickSetAlignment(1, 91, ALIGN_CENTER);

    noteCell(3, 90, "Aother Note With Details", kStylesNote);
    QuickSetCellTypeEx(3, 90, EXSTYLE_ELLIPSIS);
    QuickSetTextColor(3, 90, RGB(255, 0, 0));
    noteCell(3, 91, "Aother\nNote", kStylesNote);
    QuickSetFont(3, 91, &m_largeFont);
    QuickSetCellTypeEx(3, 91, EXSTYLE_MULTILINE);
    JoinCells(3, 91, 3, 92);
    noteCell(4, 90, "ABC 123", kStylesNote);
    QuickSetCellTypeEx(4, 90, EXSTYLE_ELLIPSIS);
    QuickSetTextColor(4, 90, RGB(255, 255, 255));
    CVekCell cell;
    GetCell(4, 90, &cell);
    cell.SetBorder(BORDER_RAISED);
    cell.SetBackColor(GetSysColor(COLOR_BTNFACE));
    cell.SetAlignment(ALIGN_VCENTER);
    SetCell(4, 90, &cell);
}
