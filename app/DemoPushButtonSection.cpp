// The "Push Button" section of the demonstration sheet: push buttons that show a
// message box or start a program.
#include "app/CCellTypeDemoGrid.h"
#include "app/DemoCell.h"
#include "app/DemoPrograms.h"
#include "platform/base/SysColors.h"

namespace {

constexpr long kHeadingRow = 36;
constexpr long kStartsCalculator = 140;
constexpr long kStartsNotepad = 141;
constexpr long kBoxOnPress = 142;

} // namespace

void CCellTypeDemoGrid::SetupPushButtonSection()
{
    StartSection(kHeadingRow, "Push Button");
    SetSectionTitle(1, kHeadingRow, "Basic");
    SetSectionTitle(3, kHeadingRow, "More Styles", 4);
    SetRowHeight(39, 30);

    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    const long type = m_buttonIndex;
    CDemoCell(*this, 1, 38, type).Text("Button").Style(BUTTON_NOFOCUSRECT).BackColor(face).Store();
    CDemoCell(*this, 1, 39, type)
        .Text("Button")
        .Style(BUTTON_NOFOCUSRECT)
        .Align(ALIGN_CENTER | ALIGN_VCENTER)
        .Font(&m_boldFont)
        .TextColor(RGB(0, 0, 128))
        .BackColor(face)
        .Store();
    CDemoCell(*this, 1, 40, type).Text("Button").Align(ALIGN_RIGHT).BackColor(RGB(100, 100, 220)).Store();
    CDemoCell(*this, 3, 38, type)
        .Text("Click Here For The Calculator")
        .Style(BUTTON_NOFOCUSRECT | EXSTYLE_ELLIPSIS)
        .BackColor(face)
        .Param(kStartsCalculator)
        .Store();
    CDemoCell(*this, 3, 39, type)
        .Text("Multi\nLine")
        .Style(BUTTON_NOFOCUSRECT | EXSTYLE_MULTILINE)
        .Align(ALIGN_CENTER | ALIGN_VCENTER)
        .BackColor(face)
        .Param(kStartsNotepad)
        .Store();
}

// A click starts the calculator or the notepad, or says it happened; a press on a
// button marked for it says so at once.
int CCellTypeDemoGrid::NotifyButton(int col, long row, long msg, long /*param*/)
{
    CVekCell cell;
    GetCell(col, row, &cell);
    const long p = cell.GetParam();
    if (msg == CTN_BUTTON_CLICK) {
        ActOnButtonClick(this, p, kStartsCalculator, kStartsNotepad);
    } else if (msg == CTN_BUTTON_DOWN && p == kBoxOnPress) {
        ShowNotification(this, "The button pressed");
    }
    return 1;
}
