// The "Ellipsis Button" section of the demonstration sheet: cells with an ellipsis
// button that starts a program or shows a message box.
#include "app/CCellTypeDemoGrid.h"
#include "app/DemoCell.h"
#include "app/DemoPrograms.h"
#include "platform/base/SysColors.h"

namespace {

constexpr long kHeadingRow = 42;
// These two parameters tell ActOnButtonClick which program to start, so they must differ from each
// other and from kEditable.
constexpr long kStartsCalculator = 150;
constexpr long kStartsNotepad = 151;
constexpr long kEditable = 120;

} // namespace

void CCellTypeDemoGrid::SetupEllipsisSection()
{
    StartSection(kHeadingRow, "Ellipsis Button");
    SetSectionTitle(1, kHeadingRow, "Basic");
    SetSectionTitle(3, kHeadingRow, "More Styles", 4);
    SetRowHeight(45, 30);

    const long type = m_ellipsisIndex;
    // Each chain describes one cell and finishes with Store, after its text, look and parameter
    // have been given.
    CDemoCell(*this, 1, 44, type).Text("Text").Store();
    CDemoCell(*this, 1, 45, type).Text("Text").Align(ALIGN_CENTER | ALIGN_VCENTER).TextColor(RGB(220, 0, 0)).Store();
    CDemoCell(*this, 1, 46, type)
        .Text("Text")
        .Align(ALIGN_RIGHT)
        .BackColor(RGB(220, 240, 240))
        .Font(&m_largeBoldFont)
        .Store();
    CDemoCell(*this, 3, 44, type).Text("Run The Calculator").Style(EXSTYLE_ELLIPSIS).Param(kStartsCalculator).Store();
    // The caption holds two lines, which is why it takes the multi-line style; its row was set to
    // a height of 30 above.
    CDemoCell(*this, 3, 45, type).Text("Note\nPad").Style(EXSTYLE_MULTILINE).Param(kStartsNotepad).Store();
    CDemoCell(*this, 3, 46, type).Text("Raised").BackColor(GetSysColor(COLOR_BTNFACE)).Border(BORDER_RAISED).Store();
    // The parameter marks the cell as editable for IsEditableCell in app/DemoEvents.cpp. It names
    // no program, so a click on its button shows the message box.
    CDemoCell(*this, 4, 44, type).Text("Editable").Param(kEditable).Store();
}

int CCellTypeDemoGrid::NotifyEllipsis(int col, long row, long msg, long /*param*/)
{
    // Other messages leave before the cell is read, so nothing starts or pops up for them.
    if (msg != CTN_ELLIPSIS_CLICK)
        return 1;
    CVekCell cell;
    GetCell(col, row, &cell);
    const long p = cell.GetParam();
    ActOnButtonClick(this, p, kStartsCalculator, kStartsNotepad);
    return 1;
}
